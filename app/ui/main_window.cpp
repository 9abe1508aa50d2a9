#include "app/ui/main_window.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include <QAbstractTableModel>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include "app/daemon_client/daemon_connection.h"
#include "app/daemon_client/helper_install.h"
#include "app/online/cloud_report.h"
#include "app/online/report_consent.h"
#include "app/online/update_check.h"
#include "app/ui/admin_password_dialog.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/catalogue_sizes.h"
#include "app/ui/file_table_model.h"
#include "app/ui/first_start_dialog.h"
#include "app/ui/form_style.h"
#include "app/ui/former_apps_dialog.h"
#include "app/ui/help_dialog.h"
#include "app/ui/hover_image_button.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/outcome_text.h"
#include "app/ui/reset_dialog.h"
#include "app/ui/trash_notice.h"
#include "common/daemon_messages.h"
#include "common/files.h"
#include "common/system_info.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/strings.h"
#include "ui_analysis_page.h"
#include "ui_catalogue_page.h"
#include "ui_history_page.h"
#include "ui_main_window.h"
#include "ui_result_page.h"

// The images live in a static library; its resource initializer must be pulled in by name.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace vendrel::ui {

const QString MainWindow::kNoSelectionMessage =
    QStringLiteral("Please select the app you want to remove first.");
const QString MainWindow::kNoSelectionInformative = QStringLiteral(
    "Click the Run Analysis button to check on the installation of target app and start the "
    "uninstall in setp 2.");
const QString MainWindow::kHelperToolMessage = QStringLiteral("Helper Tool");
const QString MainWindow::kHelperToolInformative = QStringLiteral(
    "The remove-engine is installed successfully.\r\nPlease reboot your macOS to complete its "
    "configurations.");

namespace {

// The system's fixed waits in milliseconds, scaled like every other wait of the layer.
int scaledMs(double seconds) {
    return static_cast<int>(seconds * platform::timeScale() * 1000.0);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::MainWindow>()) {
    initResources();
    form_->setupUi(this);
    // The pages in the order of the steps; they are found by their object names.
    cataloguePage_ = new CataloguePage(form_->steps);
    analysisPage_ = new AnalysisPage(form_->steps);
    resultPage_ = new ResultPage(form_->steps);
    historyPage_ = new HistoryPage(form_->steps);
    for (QWidget* page :
         std::initializer_list<QWidget*>{cataloguePage_, analysisPage_, resultPage_, historyPage_})
        form_->steps->addWidget(page);
    mainQueue_.setWakeUp([this] {
        QMetaObject::invokeMethod(
            this, [this] { mainQueue_.drain(); }, Qt::QueuedConnection);
    });
    AnalysisView& view = *this;
    job_ = std::make_unique<AnalysisJob>(workers_, mainQueue_, view);
    catalogueModel_ = new CatalogueModel(this);
    catalogueFilter_ = new CatalogueFilter(this);
    catalogueFilter_->setSourceModel(catalogueModel_);
    catalogueForm().catalogueGrid->setModel(catalogueFilter_);
    sizes_ = std::make_unique<CatalogueSizes>(mainQueue_);
    connect(sizes_.get(), &CatalogueSizes::measured, catalogueModel_, &CatalogueModel::setSize);
    fileModel_ = new FileTableModel(job_.get(), this);
    // The table shows the analysis's order until the user clicks a column's header.
    fileFilter_ = new QSortFilterProxyModel(this);
    fileFilter_->setSourceModel(fileModel_);
    fileFilter_->setSortRole(Qt::UserRole);
    fileFilter_->setFilterKeyColumn(-1);
    fileFilter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    analysisForm().filesTable->setModel(fileFilter_);
    analysisForm().filesTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    analysisForm().filesTable->setSortingEnabled(true);
    setAcceptDrops(true);
    setWindowIcon(QIcon(HoverImageButton::resourcePath(QStringLiteral("Vendrel"))));
    // A fill takes the kept list alone; the server is asked on online_.
    malwareList_.setTransfersInRebuild(false);
}

MainWindow::~MainWindow() {
    rememberSession();
    // Work still running on the workers may queue changes; nothing may wake a dead window.
    mainQueue_.setWakeUp(nullptr);
    // The views outlive the job (they go with the window's children, after its members) and
    // still ask the table for rows while they close.
    fileModel_->detach();
}

QString MainWindow::currentPage() const {
    return form_->steps->currentWidget()->objectName();
}

QMessageBox* MainWindow::openAlert() const {
    return alert_ && alert_->isVisible() ? alert_.data() : nullptr;
}

void MainWindow::start() {
    // 1. State.
    osVersion_ = system::osVersion();
    RemovalServices services;
    services.sendDeleteRequest = daemon_client::sendRemovalRequest;
    services.stopSystemJobs = daemon_client::sendStopJobsRequest;
    services.postUninstall = [](const std::string& name, const std::string& osVersion) {
        CloudReport().postUninstall(name, osVersion, std::nullopt);
    };
    // The catalogue is rebuilt on this thread once the removal has ended (removalFinished).
    flow_ = std::make_unique<RemovalFlow>(mainQueue_, std::move(services), osVersion_);
    catalogue_.clearSelection();
    tipUntrustedApps_ = false;

    // 2. The selection and self-removal signals.
    connect(catalogueForm().catalogueGrid, &CatalogueGrid::appChosen, this,
            &MainWindow::appSelected);
    connect(this, &MainWindow::appSelected, this, &MainWindow::showSelectedApp);
    connect(this, &MainWindow::selfRemovalRequested, this, &MainWindow::removeSelf);

    // 3. The auxiliary windows, once.
    if (!reviews_)
        reviews_ = new ReviewsDialog(this);
    if (!about_)
        about_ = new AboutDialog(this);
    if (!progress_)
        progress_ = new AnalysisProgressDialog(this);
    if (!difficultyTip_)
        difficultyTip_ = new DifficultyTipDialog(this);
    if (!selfRemoval_) {
        selfRemoval_ = new SelfRemovalDialog(this);
        connect(selfRemoval_, &SelfRemovalDialog::removalRequested, this,
                &MainWindow::selfRemovalRequested);
    }
    if (!untrustedTip_)
        untrustedTip_ = new UntrustedAppsDialog(this);
    if (!malwareNote_) {
        malwareNote_ = new QLabel(cataloguePage_);
        malwareNote_->setObjectName(QStringLiteral("malwareListNote"));
        malwareNote_->hide();
        catalogueForm().step1Header->insertWidget(
            catalogueForm().step1Header->indexOf(catalogueForm().catalogueCount) + 1, malwareNote_);
    }
    startTrashWatch();
    if (!analysisPage_->findChild<QPushButton*>(QStringLiteral("resetButton"))) {
        auto* reset = new QPushButton(tr("Reset…"), analysisPage_);
        reset->setObjectName(QStringLiteral("resetButton"));
        reset->setToolTip(
            tr("Remove this application's settings, caches and support files, "
               "and keep the application"));
        // Reset sits with Complete Uninstall at the right edge, whatever the status says.
        analysisForm().step2Buttons->insertWidget(
            analysisForm().step2Buttons->indexOf(analysisForm().completeUninstallButton), reset);
        // Tab goes as the eye does: Back, Reset…, Complete Uninstall (a widget made in code
        // would otherwise come last).
        QWidget::setTabOrder(analysisForm().backToStep1Button, reset);
        QWidget::setTabOrder(reset, analysisForm().completeUninstallButton);
        connect(reset, &QPushButton::clicked, this, &MainWindow::openReset);
    }

    language_ = rememberedLanguage();
    if (!firstStart_)
        firstStart_ = new FirstStartDialog(this);
    if (!help_)
        help_ = new HelpDialog(this);

    // The menus: About, the report setting and the self-removal; Help.
    if (menuBar()->actions().isEmpty())
        buildMenus();

    // 4.-6. Hover controls, links, the top box.
    configureControls();
    styleWindow();

    // 7. Step 1: the detail panel hidden until a selection, the check box off.
    catalogueForm().detailPanel->hide();
    catalogueForm().selectionHint->show();
    catalogueForm().showAppleCheck->setChecked(false);
    selectPage(QStringLiteral("Step_1"));

    // 8. Step 2's table.
    analysisForm().filesTable->horizontalHeader()->setSectionResizeMode(0,
                                                                        QHeaderView::Interactive);
    analysisForm().filesTable->horizontalHeader()->setSectionResizeMode(
        1, QHeaderView::ResizeToContents);
    analysisForm().filesTable->horizontalHeader()->setStretchLastSection(true);
    analysisForm().filesTable->setColumnWidth(0, 260);
    analysisForm().filesTable->verticalHeader()->hide();
    analysisForm().filesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    analysisForm().filesTable->setShowGrid(false);
    analysisForm().filesTable->setAlternatingRowColors(true);
    analysisForm().filesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTreeWidget* tree = analysisForm().planTree;
    tree->setAlternatingRowColors(true);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setTextElideMode(Qt::ElideRight);
    tree->header()->setStretchLastSection(true);
    tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    for (int column : {1, 2, 3})
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    tree->setColumnWidth(0, 280);
    connect(tree, &QTreeWidget::itemChanged, this, &MainWindow::planItemChanged);
    // A header click sorts the items within their groups (sortPlan), not the groups; a third
    // click on the same header gives the plan's order back.
    tree->header()->setSectionsClickable(true);
    tree->header()->setSortIndicatorShown(true);
    tree->header()->setSortIndicatorClearable(true);
    tree->header()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(tree->header(), &QHeaderView::sortIndicatorChanged, this, &MainWindow::sortPlan);
    // Tab leaves a list for the next control; the arrow keys move inside it.
    for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{
             analysisForm().filesTable, tree, resultForm().stayedList, historyForm().historyList})
        list->setTabKeyNavigation(false);
    QTreeWidget* stayed = resultForm().stayedList;
    stayed->setRootIsDecorated(false);
    stayed->setAlternatingRowColors(true);
    stayed->setSelectionMode(QAbstractItemView::NoSelection);
    // Reasons and advice are sentences: they wrap.
    stayed->setWordWrap(true);
    stayed->setTextElideMode(Qt::ElideMiddle);
    stayed->header()->setStretchLastSection(true);
    stayed->setColumnWidth(0, 330);
    stayed->setColumnWidth(1, 300);
    connect(resultForm().restoreButton, &QPushButton::clicked, this, &MainWindow::restoreRemoval);

    // 9a. The update check, off this thread.
    workers_.async([this] {
        if (UpdateCheck::isUpdateAvailable(UpdateCheck::fetchNewInfo()))
            mainQueue_.async([this] { form_->updateLink->show(); });
    });
    // 9b. The first-start guide when the report question was never answered, then the helper
    // and the first fill, after start() has returned.
    QTimer::singleShot(0, this, [this] {
        const auto afterGuide = [this] {
            {
                const QSignalBlocker quiet(reportAction_);
                reportAction_->setChecked(report_consent::allowed());
            }
            if (installHelper())
                QTimer::singleShot(0, this, &MainWindow::firstFill);
        };
        if (report_consent::answer() != report_consent::Answer::NotAsked) {
            afterGuide();
            return;
        }
        firstStart_->restart(/*ask=*/true);
        connect(firstStart_, &QDialog::finished, this, afterGuide, Qt::SingleShotConnection);
        firstStart_->open();
    });
}

void MainWindow::buildMenus() {
    QMenu* app = menuBar()->addMenu(tr("Vendrel"));
    app->addAction(tr("About Vendrel"), this, &MainWindow::openAbout);
    app->addSeparator();
    reportAction_ = app->addAction(tr("Report Removals to the Maker"));
    reportAction_->setCheckable(true);
    reportAction_->setChecked(report_consent::allowed());
    reportAction_->setToolTip(
        tr("Send the name of each removed application and the macOS version to the maker"));
    connect(reportAction_, &QAction::toggled, this, [this](bool on) {
        if (!report_consent::setAllowed(on)) {
            const QSignalBlocker quiet(reportAction_);
            reportAction_->setChecked(report_consent::allowed());
            showAlert(tr("The setting could not be saved."),
                      tr("%1 cannot be written, or it is not a readable property list. It was "
                         "left as it was; nothing is sent until the setting is saved.")
                          .arg(qs(report_consent::preferencesPath())),
                      {tr("OK")}, imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        }
    });
    app->addSeparator();
    app->addAction(tr("Remove Vendrel…"), this, &MainWindow::askSelfRemoval);
    app->addSeparator();
    app->addAction(tr("Quit"), QKeySequence::Quit, this, &MainWindow::close);

    QMenu* view = menuBar()->addMenu(tr("View"));
    view->addAction(tr("History"), QKeySequence(Qt::CTRL | Qt::Key_Y), this,
                    &MainWindow::showHistory);
    view->addAction(tr("Find"), QKeySequence::Find, this, [this] {
        QLineEdit* field = currentPage() == QStringLiteral("Step_2")
                               ? analysisForm().planSearch
                               : catalogueForm().catalogueSearch;
        if (field->isVisible()) {
            field->setFocus();
            field->selectAll();
        }
    });
    languageMenu_ = view->addMenu(tr("Language"));
    auto* languageGroup = new QActionGroup(languageMenu_);
    QAction* followSystem = languageMenu_->addAction(tr("As the System"));
    followSystem->setCheckable(true);
    followSystem->setChecked(language_.isEmpty());
    languageGroup->addAction(followSystem);
    connect(followSystem, &QAction::triggered, this, [this] { setLanguage(QString()); });
    languageMenu_->addSeparator();
    for (const auto& [code, name] : languages()) {
        QAction* action = languageMenu_->addAction(name);
        action->setCheckable(true);
        action->setChecked(language_ == code);
        action->setData(code);
        languageGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, code = code] { setLanguage(code); });
    }

    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->addAction(tr("Vendrel Help"), QKeySequence::HelpContents, this, &MainWindow::openHelp);
    help->addAction(tr("Welcome Guide"), this, [this] {
        firstStart_->restart(report_consent::answer() == report_consent::Answer::NotAsked);
        firstStart_->open();
    });
}

void MainWindow::openHelp() {
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::configureControls() {
    for (QWidget* checks : {static_cast<QWidget*>(analysisForm().planTree),
                            static_cast<QWidget*>(catalogueForm().showAppleCheck)})
        outlineCheckBoxes(checks);
    struct ButtonSetup {
        HoverImageButton* button;
        void (MainWindow::*action)();
        const char* image;
    };
    const ButtonSetup buttons[] = {
        {form_->reviewsButton, &MainWindow::openReviews, "Bn_Reviews"},
        {form_->aboutButton, &MainWindow::openAbout, "Bn_About"},
        {catalogueForm().runAnalysisButton, &MainWindow::runAnalysis, "Bn_RunAnalysis"},
        {catalogueForm().refreshButton, &MainWindow::refreshCatalogue, "Bn_Refresh"},
        {analysisForm().backToStep1Button, &MainWindow::backFromAnalysis, "Bn_BacktoStep1"},
        {analysisForm().completeUninstallButton, &MainWindow::completeUninstall,
         "Bn_CompleteUninstall"},
        {resultForm().backToListButton, &MainWindow::backFromResult, "Bn_BacktoInterface"},
    };
    for (const ButtonSetup& b : buttons) {
        const QString normal = QString::fromLatin1(b.image);
        b.button->setImages(normal + QStringLiteral("_H"), normal);
        b.button->setAction([this, action = b.action] { (this->*action)(); });
    }
    connect(catalogueForm().catalogueGrid, &CatalogueGrid::analysisRequested, this,
            &MainWindow::runAnalysis);
    connect(catalogueForm().catalogueSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) {
                catalogueFilter_->setSearchText(text);
                updateCatalogueCount();
                // The chosen application stays chosen while a search hides it (the panel below
                // still names it), and its tile is selected again when the search shows it.
                if (catalogue_.selected && catalogueForm().catalogueGrid->selectedRow() < 0) {
                    const QModelIndex tile = catalogueFilter_->mapFromSource(
                        catalogueModel_->index(static_cast<int>(catalogue_.selectedIndex), 0));
                    if (tile.isValid())
                        catalogueForm().catalogueGrid->setCurrentIndex(tile);
                }
                measureShownSizes();
            });
    connect(catalogueForm().catalogueSort, &QComboBox::currentIndexChanged, this,
            [this](int index) {
                catalogueFilter_->setOrder(static_cast<CatalogueFilter::Order>(std::max(0, index)));
            });
    connect(analysisForm().planSearch, &QLineEdit::textChanged, this,
            [this] { applyPlanSearch(); });
    connect(historyForm().historyBackButton, &QPushButton::clicked, this, [this] {
        selectPage(pageBeforeHistory_.isEmpty() ? QStringLiteral("Step_1") : pageBeforeHistory_);
    });
    connect(historyForm().historyRestoreButton, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* row = historyForm().historyList->currentItem();
        if (row)
            restoreFromHistory(row->data(0, Qt::UserRole).toString().toStdString(),
                               row->text(0).toStdString());
    });
    connect(historyForm().historyList, &QTreeWidget::currentItemChanged, this,
            [this] { followHistoryRow(); });
    // The keyboard's order is the form's: the top box, then each page from top to bottom.
    retranslate();
    analysisForm().difficultyTipLink->setUp(std::nullopt, Colours(QApplication::palette()).link);
    analysisForm().difficultyTipLink->setAction([this] { showDifficultyTip(); });
    form_->updateLink->setUp(std::nullopt, QColor(0x9f, 0xd8, 0xff));
    // In a longer language, beside a longer step line, the notice takes two lines rather than
    // being cut.
    form_->updateLink->setWordWrap(true);
    form_->updateLink->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form_->updateLink->setAction([this] { openUpdateSite(); });
    form_->updateLink->hide();
    connect(catalogueForm().showAppleCheck, &QCheckBox::clicked, this,
            &MainWindow::showAppleToggled);
}

void MainWindow::styleWindow() {
    // The top box: the device colour 72/92/106.
    QPalette top = form_->topBox->palette();
    top.setColor(QPalette::Window, QColor(72, 92, 106));
    top.setColor(QPalette::WindowText, Qt::white);
    form_->topBox->setPalette(top);
    form_->topBox->setStyleSheet(
        QStringLiteral("#topBox { background: rgb(72, 92, 106); }"
                       "#topBox QLabel { color: white; }"
                       "#stepLabel { color: rgba(255, 255, 255, 170); }"));
    // The fonts grow from the form's own, once: this runs again at every palette change, and
    // scaling the label's current font there would enlarge the headings at each switch.
    if (!fontsSet_) {
        fontsSet_ = true;
        const auto bold = [](QLabel* label, double scale) {
            QFont f = label->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * scale);
            label->setFont(f);
        };
        bold(form_->titleLabel, 1.5);
        bold(catalogueForm().catalogueHeading, 1.15);
        bold(catalogueForm().selectedName, 1.1);
        bold(analysisForm().analysedName, 1.35);
        bold(resultForm().resultName, 1.45);
        bold(resultForm().stayedHeading, 1.0);
        bold(historyForm().historyHeading, 1.15);
    }
    form_->logoLabel->setPixmap(imagePixmap(QStringLiteral("Vendrel"), 48, devicePixelRatioF()));

    // Every colour below comes from the palette (Colours), so a dark desktop gives a dark
    // window; changeEvent() runs this again when the palette changes.
    const Colours c(QApplication::palette());
    const auto css = [](const QColor& colour) { return colour.name(QColor::HexArgb); };
    setStyleSheet(
        QStringLiteral(
            "QMainWindow, #steps > QWidget { background: %1; }"
            // A sheet stands out from the page it covers.
            "QMessageBox { background: %2; border: 1px solid %3; }"
            "#bottomBar, #summaryPanel, #stayedPanel { background: %2; border: 1px solid %3;"
            " border-radius: 10px; }"
            "#bottomBar QLabel, #summaryPanel QLabel, #stayedPanel QLabel { border: none;"
            " background: transparent; }"
            "#catalogueGrid { background: %2; border: 1px solid %3; border-radius: 10px; "
            "padding: 6px; }"
            "#catalogueCount, #selectionHint, #selectedPublisher, #selectedVersion, "
            "#selectedInstallDate,"
            " #analysedTotals, #resultNote, #removingLabel, #planEmpty, #keptLabel { color: %4; }"
            "#restartNote, #runningWarning { color: %5; font-weight: bold; }"
            "QTableView, QTreeWidget { background: %2; border: 1px solid %3; "
            "alternate-background-color: %6; }"
            "QTabWidget::pane { border: none; }"
            "#planTree::item, #stayedList::item { padding: 3px 0; }"
            "#restoreButton { background: %2; color: %7; font-weight: bold; border: 1px solid "
            "%3; border-radius: 21px; min-height: 40px; padding: 0 26px; }"
            "#restoreButton:hover { background: %8; }"
            "#restoreButton:focus { border: 2px solid %9; }"
            "#restoreButton:disabled { color: %4; }"
            // No colour of their own: a style sheet's colour makes the placeholder half of it.
            "QLineEdit#catalogueSearch, QLineEdit#planSearch { padding: 3px 6px; border: 1px solid "
            "%3; border-radius: 6px; background: %2; }"
            "QLineEdit#catalogueSearch:focus, QLineEdit#planSearch:focus { border: 2px solid %9; }"
            // The plain buttons too: the desktop style paints them white on a dark window.
            "#refreshButton, #backToStep1Button, #backToListButton, #historyBackButton, "
            "#historyRestoreButton, #formerAppsButton, #resetButton { background: %2; color: %7; "
            "border: 1px solid %3; border-radius: 6px; padding: 4px 14px; min-height: 22px; }"
            "#refreshButton:hover, #backToStep1Button:hover, #backToListButton:hover, "
            "#historyBackButton:hover, #historyRestoreButton:hover, #formerAppsButton:hover, "
            "#resetButton:hover { background: %8; }"
            "#refreshButton:focus, #backToStep1Button:focus, #backToListButton:focus, "
            "#historyBackButton:focus, #historyRestoreButton:focus, #formerAppsButton:focus, "
            "#resetButton:focus { border: 2px solid %9; }"
            "#historyRestoreButton:disabled { color: %4; }")
            .arg(css(c.window), css(c.panel), css(c.border), css(c.mutedText), css(c.warningText),
                 css(c.alternateRow), css(c.text), css(c.hoveredTile),
                 css(QApplication::palette().color(QPalette::Highlight))));
    for (QLineEdit* field : {catalogueForm().catalogueSearch, analysisForm().planSearch}) {
        QPalette hint = field->palette();
        hint.setColor(QPalette::PlaceholderText, c.mutedText);
        field->setPalette(hint);
    }
    followPalette(analysisForm().analysedDifficulty, c.window);
    QPalette link = analysisForm().difficultyTipLink->palette();
    link.setColor(QPalette::WindowText, c.mutedText);
    analysisForm().difficultyTipLink->setPalette(link);
    analysisForm().difficultyTipLink->setUp(std::nullopt, c.link);
    // The plan's group rows and reason lines carry colours of their own.
    if (planReady_)
        fillPlan();
    resultForm().resultIcon->setPixmap(
        imagePixmap(QStringLiteral("Vendrel"), 72, devicePixelRatioF()));
}

void MainWindow::selectPage(const QString& name) {
    QWidget* page = form_->steps->findChild<QWidget*>(name);
    if (page)
        form_->steps->setCurrentWidget(page);
    const QHash<QString, QString> steps = {
        {QStringLiteral("Step_1"), tr("Step 1 of 3 · Choose an application")},
        {QStringLiteral("Step_2"), tr("Step 2 of 3 · Review what will be removed")},
        {QStringLiteral("Step_US"), tr("Step 3 of 3 · Done")},
        {QStringLiteral("History"), tr("History · Past removals")},
    };
    form_->stepLabel->setText(steps.value(name));
}

// ---- Start-up ----

namespace {

// Whether the start-up installation will ask for authorization: the daemon is missing or
// carries another version. Reads only; the installer itself asks the old daemon to leave.
bool helperNeedsInstall() {
    if (!platform::fs::fileExists(daemon_messages::kInstalledLaunchdPlist))
        return true;
    return !platform::equals65(daemon_client::applicationDaemonVersion(),
                               daemon_client::installedDaemonVersion());
}

}  // namespace

bool MainWindow::installHelper() {
    // The platform's authorization takes its answer from VENDREL_AUTH when that is set (tests,
    // scripted runs); otherwise the password dialog stands in for the system's: Cancel cancels,
    // "Install Helper" leaves the decision to the platform's own administrator check.
    const bool ask = !qEnvironmentVariableIsSet("VENDREL_AUTH") && helperNeedsInstall();
    bool cancelled = false;
    if (ask) {
        AdminPasswordDialog dialog(this);
        cancelled = dialog.exec() != QDialog::Accepted;
    }
    if (cancelled)
        qputenv("VENDREL_AUTH", "cancel");
    HelperInstaller installer;
    const HelperInstaller::LaunchResult result = installer.installAtLaunch();
    if (cancelled)
        qunsetenv("VENDREL_AUTH");
    if (result.terminate) {
        emit terminateRequested();
        return false;
    }
    helperInstallFailed_ = result.outcome == HelperInstaller::Outcome::Failed;
    return true;
}

void MainWindow::firstFill() {
    restoreCatalogueView();
    rebuildCatalogue();
    QTimer::singleShot(scaledMs(0.5), this, &MainWindow::endStartUp);
}

void MainWindow::endStartUp() {
    if (helperInstallFailed_)
        showHelperToolAlert();
    else if (!untrustedTip_->apps().empty())
        untrustedTip_->open();
    tipWhenListArrives_ = !helperInstallFailed_ && malwareRequests_ > 0;
    // The session comes back whether or not a tip or alert was shown; they stay on top of it.
    restoreSession();
    emit startUpFinished();
}

void MainWindow::openFormerApps(const QString& identifier) {
    if (!formerApps_) {
        formerApps_ = new FormerAppsDialog(mainQueue_, workers_, this);
        formerApps_->setDaemonSender(daemon_client::sendRemovalRequest);
    }
    formerApps_->show();
    formerApps_->raise();
    formerApps_->reload(identifier);
}

void MainWindow::openReset() {
    const auto record = catalogue_.selected;
    if (!record || removing_)
        return;
    if (!reset_)
        reset_ = new ResetDialog(mainQueue_, workers_, this);
    reset_->show();
    reset_->raise();
    reset_->plan(record->installPath.get(), record->name.get(), record->bundleId.get());
}

void MainWindow::openAbout() {
    about_->move(geometry().center() - about_->rect().center());
    about_->open();
}

void MainWindow::openReviews() {
    reviews_->move(geometry().center() - reviews_->rect().center());
    reviews_->open();
}

void MainWindow::openUpdateSite() {
    QDesktopServices::openUrl(QUrl(qs(platform::http::serverBaseUrl())));
}

void MainWindow::showDifficultyTip() {
    difficultyTip_->open();
}

void MainWindow::askSelfRemoval() {
    selfRemoval_->open();
}

void MainWindow::removeSelf() {
    workers_.async([this] {
        daemon_client::sendProductRemovalRequest();
        platform::sleepSeconds(1.0);
        mainQueue_.async([this] { emit terminateRequested(); });
    });
}

}  // namespace vendrel::ui
