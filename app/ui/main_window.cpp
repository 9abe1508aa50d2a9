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
#include "app/ui/first_start_dialog.h"
#include "app/ui/form_style.h"
#include "app/ui/former_apps_dialog.h"
#include "app/ui/help_dialog.h"
#include "app/ui/hover_image_button.h"
#include "app/ui/reset_dialog.h"
#include "app/ui/trash_notice.h"
#include "common/daemon_messages.h"
#include "common/files.h"
#include "common/system_info.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "ui_main_window.h"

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

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The system's fixed waits in milliseconds, scaled like every other wait of the layer.
int scaledMs(double seconds) {
    return static_cast<int>(seconds * platform::timeScale() * 1000.0);
}

QString itemsText(size_t n) {
    return n == 1 ? MainWindow::tr("1 item") : MainWindow::tr("%1 items").arg(n);
}

// Who removes a plan item, in the user's words: the application moves what lies in the user's
// home to the user's own Trash; the helper removes the rest as root.
QString removerText(plan::Remover remover) {
    return remover == plan::Remover::Daemon ? MainWindow::tr("the helper, as administrator")
                                            : MainWindow::tr("you, to your Trash");
}

// The plan's kinds in the user's language.
QString kindText(plan::Kind kind) {
    switch (kind) {
        case plan::Kind::Bundle:
            return MainWindow::tr("bundle");
        case plan::Kind::ApplicationData:
            return MainWindow::tr("application data");
        case plan::Kind::UserData:
            return MainWindow::tr("user data");
        case plan::Kind::Shared:
            return MainWindow::tr("shared");
        case plan::Kind::SystemComponent:
            return MainWindow::tr("system component");
    }
    return {};
}

// At most `limit` lines of a restore report's section, then how many more there are.
QString reportSection(const QString& heading, const QStringList& lines, int limit = 8) {
    if (lines.isEmpty())
        return {};
    QString text = heading;
    for (int i = 0; i < lines.size() && i < limit; ++i)
        text += QStringLiteral("\n  ") + lines[i];
    if (lines.size() > limit)
        text += QStringLiteral("\n  … and %1 more").arg(lines.size() - limit);
    return text;
}

}  // namespace

namespace {

// The translation files know each window class by its own name ("MainWindow"): that is the
// context of the forms' texts, and lupdate records the same for tr() inside
// `namespace vendrel::ui {`, whose nested form it does not resolve. tr() at run time asks with
// the qualified name, so the prefix is taken off before the lookup.
class WindowTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        static constexpr std::string_view kPrefix = "vendrel::ui::";
        if (context && std::string_view(context).substr(0, kPrefix.size()) == kPrefix)
            context += kPrefix.size();
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The translator of the window's texts, when a language other than English is in use.
QTranslator* activeTranslator = nullptr;

// The remembered language: "" follows the system.
QString rememberedLanguage() {
    const auto prefs = report_consent::preferences();
    if (!prefs)
        return {};
    const std::string* code = platform::plist::stringForKey(*prefs, "Language");
    return code ? qs(*code) : QString();
}

// Installs the translation of `code` ("en" or "" for English); false when there is none.
bool installTranslation(const QString& code) {
    if (activeTranslator) {
        QCoreApplication::removeTranslator(activeTranslator);
        delete activeTranslator;
        activeTranslator = nullptr;
    }
    if (code.isEmpty() || code == QStringLiteral("en"))
        return true;
    auto* translator = new WindowTranslator(qApp);
    if (!translator->load(QStringLiteral(":/i18n/vendrel_%1.qm").arg(code))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    activeTranslator = translator;
    return true;
}

// The window's language for a system locale: its own when the window speaks it.
QString languageFor(const QLocale& locale) {
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("en")
                                                                    : QStringLiteral("zh_CN");
    const QString code = locale.name().section(QLatin1Char('_'), 0, 0);
    for (const auto& [known, name] : MainWindow::languages())
        if (known == code)
            return code;
    return QStringLiteral("en");
}

}  // namespace

// The Step 2 file table over the analysis job's handed-over list. Columns by identifier.
class FileTableModel : public QAbstractTableModel {
  public:
    static constexpr const char* kColumns[] = {"FileName", "FileSize", "FilePath"};
    FileTableModel(const AnalysisJob* job, QObject* parent)
        : QAbstractTableModel(parent), job_(job) {}
    void reload() {
        beginResetModel();
        endResetModel();
    }
    // The window's job goes before its views: from then on the table is empty.
    void detach() {
        beginResetModel();
        job_ = nullptr;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !job_ ? 0 : static_cast<int>(job_->numberOfRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || !job_ ||
            (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::UserRole))
            return {};
        const auto value =
            job_->objectValue(kColumns[index.column()], static_cast<size_t>(index.row()));
        if (!value)
            return {};
        // The sort key: sizes by their bytes, names and folders as text.
        if (role == Qt::UserRole && index.column() == 1)
            return sizeFromText(qs(*value));
        return qs(*value);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const QString titles[] = {MainWindow::tr("Name"), MainWindow::tr("Size"),
                                  MainWindow::tr("Folder")};
        return titles[section];
    }

  private:
    const AnalysisJob* job_;
};

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Ui::MainWindow>()) {
    initResources();
    form_->setupUi(this);
    mainQueue_.setWakeUp([this] {
        QMetaObject::invokeMethod(
            this, [this] { mainQueue_.drain(); }, Qt::QueuedConnection);
    });
    AnalysisView& view = *this;
    job_ = std::make_unique<AnalysisJob>(workers_, mainQueue_, view);
    catalogueModel_ = new CatalogueModel(this);
    catalogueFilter_ = new CatalogueFilter(this);
    catalogueFilter_->setSourceModel(catalogueModel_);
    form_->catalogueGrid->setModel(catalogueFilter_);
    fileModel_ = new FileTableModel(job_.get(), this);
    // The table shows the analysis's order until the user clicks a column's header.
    fileFilter_ = new QSortFilterProxyModel(this);
    fileFilter_->setSourceModel(fileModel_);
    fileFilter_->setSortRole(Qt::UserRole);
    fileFilter_->setFilterKeyColumn(-1);
    fileFilter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    form_->filesTable->setModel(fileFilter_);
    form_->filesTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    form_->filesTable->setSortingEnabled(true);
    setAcceptDrops(true);
    setWindowIcon(QIcon(HoverImageButton::resourcePath(QStringLiteral("Vendrel"))));
    // A fill takes the kept list alone; the server is asked on online_.
    malwareList_.setTransfersInRebuild(false);
}

MainWindow::~MainWindow() {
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
    connect(form_->catalogueGrid, &CatalogueGrid::appChosen, this, &MainWindow::appSelected);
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
        malwareNote_ = new QLabel(form_->Step_1);
        malwareNote_->setObjectName(QStringLiteral("malwareListNote"));
        malwareNote_->hide();
        form_->step1Header->insertWidget(form_->step1Header->indexOf(form_->catalogueCount) + 1,
                                         malwareNote_);
    }
    startTrashWatch();
    if (!form_->Step_2->findChild<QPushButton*>(QStringLiteral("resetButton"))) {
        auto* reset = new QPushButton(tr("Reset…"), form_->Step_2);
        reset->setObjectName(QStringLiteral("resetButton"));
        reset->setToolTip(
            tr("Remove this application's settings, caches and support files, "
               "and keep the application"));
        form_->step2Buttons->insertWidget(form_->step2Buttons->indexOf(form_->removingLabel),
                                          reset);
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
    form_->detailPanel->hide();
    form_->selectionHint->show();
    form_->showAppleCheck->setChecked(false);
    selectPage(QStringLiteral("Step_1"));

    // 8. Step 2's table.
    form_->filesTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    form_->filesTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    form_->filesTable->horizontalHeader()->setStretchLastSection(true);
    form_->filesTable->setColumnWidth(0, 260);
    form_->filesTable->verticalHeader()->hide();
    form_->filesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    form_->filesTable->setShowGrid(false);
    form_->filesTable->setAlternatingRowColors(true);
    form_->filesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTreeWidget* tree = form_->planTree;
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
    // Tab leaves a list for the next control; the arrow keys move inside it.
    for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{
             form_->filesTable, tree, form_->stayedList, form_->historyList})
        list->setTabKeyNavigation(false);
    QTreeWidget* stayed = form_->stayedList;
    stayed->setRootIsDecorated(false);
    stayed->setAlternatingRowColors(true);
    stayed->setSelectionMode(QAbstractItemView::NoSelection);
    // Reasons and advice are sentences: they wrap.
    stayed->setWordWrap(true);
    stayed->setTextElideMode(Qt::ElideMiddle);
    stayed->header()->setStretchLastSection(true);
    stayed->setColumnWidth(0, 330);
    stayed->setColumnWidth(1, 300);
    connect(form_->restoreButton, &QPushButton::clicked, this, &MainWindow::restoreRemoval);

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
                      {QStringLiteral("OK")},
                      imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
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
        QLineEdit* field =
            currentPage() == QStringLiteral("Step_2") ? form_->planSearch : form_->catalogueSearch;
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
    struct ButtonSetup {
        HoverImageButton* button;
        void (MainWindow::*action)();
        const char* image;
    };
    const ButtonSetup buttons[] = {
        {form_->reviewsButton, &MainWindow::openReviews, "Bn_Reviews"},
        {form_->aboutButton, &MainWindow::openAbout, "Bn_About"},
        {form_->runAnalysisButton, &MainWindow::runAnalysis, "Bn_RunAnalysis"},
        {form_->refreshButton, &MainWindow::refreshCatalogue, "Bn_Refresh"},
        {form_->backToStep1Button, &MainWindow::backFromAnalysis, "Bn_BacktoStep1"},
        {form_->completeUninstallButton, &MainWindow::completeUninstall, "Bn_CompleteUninstall"},
        {form_->backToListButton, &MainWindow::backFromResult, "Bn_BacktoInterface"},
    };
    for (const ButtonSetup& b : buttons) {
        const QString normal = QString::fromLatin1(b.image);
        b.button->setImages(normal + QStringLiteral("_H"), normal);
        b.button->setAction([this, action = b.action] { (this->*action)(); });
    }
    connect(form_->catalogueGrid, &CatalogueGrid::analysisRequested, this,
            &MainWindow::runAnalysis);
    connect(form_->catalogueSearch, &QLineEdit::textChanged, catalogueFilter_,
            &CatalogueFilter::setSearchText);
    connect(form_->catalogueSort, &QComboBox::currentIndexChanged, this, [this](int index) {
        catalogueFilter_->setOrder(static_cast<CatalogueFilter::Order>(std::max(0, index)));
    });
    connect(form_->planSearch, &QLineEdit::textChanged, this, [this] { applyPlanSearch(); });
    connect(form_->historyBackButton, &QPushButton::clicked, this, [this] {
        selectPage(pageBeforeHistory_.isEmpty() ? QStringLiteral("Step_1") : pageBeforeHistory_);
    });
    connect(form_->historyRestoreButton, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* row = form_->historyList->currentItem();
        if (row)
            restoreFromHistory(row->data(0, Qt::UserRole).toString().toStdString(),
                               row->text(0).toStdString());
    });
    connect(form_->historyList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* row) {
                form_->historyRestoreButton->setEnabled(row && !restoring_ && !removing_);
            });
    // The keyboard's order is the form's: the top box, then each page from top to bottom.
    retranslate();
    form_->difficultyTipLink->setUp(std::nullopt, Colours(QApplication::palette()).link);
    form_->difficultyTipLink->setAction([this] { showDifficultyTip(); });
    form_->updateLink->setUp(std::nullopt, QColor(0x9f, 0xd8, 0xff));
    form_->updateLink->setAction([this] { openUpdateSite(); });
    form_->updateLink->hide();
    connect(form_->showAppleCheck, &QCheckBox::clicked, this, &MainWindow::showAppleToggled);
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
    QFont title = form_->titleLabel->font();
    title.setPointSizeF(title.pointSizeF() * 1.5);
    title.setBold(true);
    form_->titleLabel->setFont(title);
    form_->logoLabel->setPixmap(imagePixmap(QStringLiteral("Vendrel"), 48, devicePixelRatioF()));

    // Every colour below comes from the palette (Colours), so a dark desktop gives a dark
    // window; changeEvent() runs this again when the palette changes.
    const Colours c(QApplication::palette());
    const auto css = [](const QColor& colour) { return colour.name(QColor::HexArgb); };
    setStyleSheet(
        QStringLiteral(
            "QMainWindow, #steps > QWidget { background: %1; }"
            "#bottomBar, #summaryPanel, #stayedPanel { background: %2; border: 1px solid %3;"
            " border-radius: 10px; }"
            "#bottomBar QLabel, #summaryPanel QLabel, #stayedPanel QLabel { border: none;"
            " background: transparent; }"
            "#catalogueGrid { background: %2; border: 1px solid %3; border-radius: 10px; "
            "padding: 6px; }"
            "#catalogueCount, #selectionHint, #selectedPublisher, #selectedVersion, "
            "#selectedInstallDate,"
            " #analysedTotals, #resultNote, #removingLabel, #planEmpty, #keptLabel { color: %4; }"
            "#restartNote { color: %5; font-weight: bold; }"
            "QTableView, QTreeWidget { background: %2; border: 1px solid %3; "
            "alternate-background-color: %6; }"
            "QTabWidget::pane { border: none; }"
            "#planTree::item, #stayedList::item { padding: 3px 0; }"
            "#restoreButton { background: %2; color: %7; font-weight: bold; border: 1px solid "
            "%3; border-radius: 21px; min-height: 40px; padding: 0 26px; }"
            "#restoreButton:hover { background: %8; }"
            "#restoreButton:focus { border: 2px solid %9; }"
            "#restoreButton:disabled { color: %4; }"
            "QLineEdit#catalogueSearch, QLineEdit#planSearch { padding: 3px 6px; border: 1px solid "
            "%3; border-radius: 6px; background: %2; color: %7; }"
            "QLineEdit#catalogueSearch:focus, QLineEdit#planSearch:focus { border: 2px solid %9; }")
            .arg(css(c.window), css(c.panel), css(c.border), css(c.mutedText), css(c.warningText),
                 css(c.alternateRow), css(c.text), css(c.hoveredTile),
                 css(QApplication::palette().color(QPalette::Highlight))));
    QPalette link = form_->difficultyTipLink->palette();
    link.setColor(QPalette::WindowText, c.mutedText);
    form_->difficultyTipLink->setPalette(link);
    form_->difficultyTipLink->setUp(std::nullopt, c.link);
    // The plan's group rows and reason lines carry colours of their own.
    if (planReady_)
        fillPlan();
    auto bold = [](QLabel* label, double scale) {
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * scale);
        label->setFont(f);
    };
    bold(form_->catalogueHeading, 1.15);
    bold(form_->selectedName, 1.1);
    bold(form_->analysedName, 1.35);
    bold(form_->resultName, 1.45);
    bold(form_->stayedHeading, 1.0);
    bold(form_->historyHeading, 1.15);
    form_->resultIcon->setPixmap(imagePixmap(QStringLiteral("Vendrel"), 72, devicePixelRatioF()));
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
    rebuildCatalogue();
    QTimer::singleShot(scaledMs(0.5), this, &MainWindow::endStartUp);
}

void MainWindow::endStartUp() {
    if (helperInstallFailed_)
        showHelperToolAlert();
    else if (!untrustedTip_->apps().empty())
        untrustedTip_->open();
    tipWhenListArrives_ = !helperInstallFailed_ && malwareRequests_ > 0;
    emit startUpFinished();
    // The last analysis comes back, unless a tip or alert waits for the user.
    if (!openAlert() && !untrustedTip_->isVisible())
        restoreLastAnalysis();
}

// ---- Step 1 ----

void MainWindow::rebuildCatalogue() {
    form_->detailPanel->hide();
    form_->selectionHint->show();
    catalogue_.clearSelection();
    catalogue_.rebuild(form_->showAppleCheck->isChecked());
    catalogueModel_->setApps(catalogue_.apps);
    form_->catalogueGrid->clearSelection();
    form_->catalogueCount->setText(
        catalogue_.apps.size() == 1 ? tr("1 item") : tr("%1 items").arg(catalogue_.apps.size()));
    untrustedTip_->setApps(malwareList_.untrustedApps());
    form_->catalogueGrid->verticalScrollBar()->setValue(0);
    form_->catalogueGrid->scrollToTop();
    if (tipUntrustedApps_)
        showUntrustedTipIfAny();
    revalidateMalwareList(std::exchange(revalidateOnRebuild_, false));
    tipWhenListArrives_ = tipUntrustedApps_ && malwareRequests_ > 0;
}

void MainWindow::revalidateMalwareList(bool force) {
    // Without an application there is nothing to compare; a fresh list needs no request, and
    // one already asked for needs no second, unless the user asked anew.
    if (!malwareList_.comparedAny() || (!force && (malwareList_.isFresh() || malwareRequests_)))
        return;
    ++malwareRequests_;
    online_.async([this, force] {
        const bool changed = malwareList_.load(force);
        mainQueue_.async([this, changed] { malwareListArrived(changed); });
    });
}

void MainWindow::malwareListArrived(bool changed) {
    --malwareRequests_;
    untrustedTip_->setApps(malwareList_.untrustedApps());
    showMalwareListNote();
    const bool tipWanted = tipWhenListArrives_;
    tipWhenListArrives_ = tipWanted && malwareRequests_ > 0;
    if (changed && tipWanted && !openAlert())
        showUntrustedTipIfAny();
}

void MainWindow::showMalwareListNote() {
    if (!malwareNote_)
        return;
    const MalwareList::Source source = malwareList_.source();
    QString note;
    if (!source.error.empty() && source.origin == platform::http::Origin::None) {
        note = tr("No malware list: the maker's server did not send it");
    } else if (!source.error.empty()) {
        const QDate day =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               source.fetched.time_since_epoch())
                                               .count())
                .date();
        const QString code = language_.isEmpty() ? languageFor(QLocale::system()) : language_;
        note = tr("Malware list of %1: the maker's server did not confirm it")
                   .arg(QLocale(code).toString(day, tr("d MMM yyyy", "the malware list's date")));
    }
    malwareNote_->setText(note);
    malwareNote_->setToolTip(QString::fromStdString(source.error));
    malwareNote_->setVisible(!note.isEmpty());
}

void MainWindow::showUntrustedTipIfAny() {
    if (!untrustedTip_->apps().empty() && !untrustedTip_->isVisible())
        untrustedTip_->open();
}

void MainWindow::showAppleToggled() {
    rebuildCatalogue();
}

void MainWindow::refreshCatalogue() {
    tipUntrustedApps_ = true;
    revalidateOnRebuild_ = true;
    showAppleToggled();
}

void MainWindow::showSelectedApp() {
    const int row = form_->catalogueGrid->selectedRow();
    if (row < 0 || static_cast<size_t>(row) >= catalogue_.apps.size())
        return;
    catalogue_.select(static_cast<size_t>(row));
    const InstalledApp& app = *catalogue_.selected;
    form_->selectedIcon->setPixmap(appIcon(app).pixmap(QSize(56, 56), devicePixelRatioF()));
    form_->selectedName->setText(qs(app.name.get()));
    form_->selectedPublisher->setText(tr("Publisher: %1").arg(qs(app.bundleId.get())));
    form_->selectedVersion->setText(tr("Version: %1").arg(qs(app.version.get())));
    form_->selectedInstallDate->setText(
        tr("Installation date: %1").arg(qs(app.installDate.get().value_or("N/A"))));
    form_->selectionHint->hide();
    form_->detailPanel->show();
}

QMessageBox* MainWindow::showAlert(const QString& message, const QString& informative,
                                   const QStringList& buttons, const QPixmap& icon) {
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QStringLiteral("Vendrel"));
    box->setText(message);
    box->setInformativeText(informative);
    if (icon.isNull())
        box->setIconPixmap(imagePixmap(QStringLiteral("Vendrel"), 64, devicePixelRatioF()));
    else
        box->setIconPixmap(icon);
    for (const QString& title : buttons)
        box->addButton(title, QMessageBox::AcceptRole);
    // The message reads as the alert's title, the informative text as its explanation.
    box->setStyleSheet(
        QStringLiteral("#qt_msgbox_label { font-weight: bold; min-width: 320px; }"
                       "#qt_msgbox_informativelabel { min-width: 320px; }"
                       "QPushButton { min-width: 72px; padding: 4px 12px; }"));
    alert_ = box;
    box->open();
    return box;
}

void MainWindow::showHelperToolAlert() {
    showAlert(kHelperToolMessage, kHelperToolInformative, {QStringLiteral("OK")});
}

void MainWindow::runAnalysis() {
    if (helperInstallFailed_) {
        showHelperToolAlert();
        return;
    }
    if (!catalogue_.selected) {
        showAlert(kNoSelectionMessage, kNoSelectionInformative, {QStringLiteral("OK")},
                  imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        return;
    }
    const InstalledAppRef record = catalogue_.selected;
    const AnalysisJob::Start started = job_->start(record, AnalysisJob::kStageLineSeconds);
    if (started == AnalysisJob::Start::Started)
        progress_->begin(qs(record->name.get()));
    // A second press while a job runs shows that job's window again.
    progress_->move(geometry().center() - progress_->rect().center());
    progress_->show();
    progress_->raise();
}

// ---- The analysis job's view ----

void MainWindow::showStageLine(std::string_view text) {
    progress_->showStageLine(text);
}

void MainWindow::showCountsLine(std::string_view text) {
    progress_->showCountsLine(text);
}

void MainWindow::resultListChanged() {
    fileModel_->reload();
}

void MainWindow::present(const AnalysisResult& result) {
    QIcon icon = appIcon(*result.record);
    form_->analysedIcon->setPixmap(icon.pixmap(QSize(72, 72), devicePixelRatioF()));
    form_->analysedName->setText(qs(result.name));
    form_->analysedTotals->setText(qs(result.totalsLine));
    form_->analysedDifficulty->setText(qs(result.difficultyLine));
    const RgbColour c = result.difficulty.colour;
    const QColor colour =
        c.systemRed ? QColor(0xd0, 0x49, 0x3d)
                    : QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                       static_cast<float>(c.blue));
    form_->analysedDifficulty->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    form_->resultTabs->setTabText(
        0, tr("Files inside the application (%1)").arg(job_->numberOfRows()));
    form_->resultTabs->setCurrentIndex(0);
    progress_->hide();
    selectPage(QStringLiteral("Step_2"));
    // Only now: the analysis has downloaded the command list whose lines are plan items.
    requestPlan(result.record);
    emit analysisPresented();
}

void MainWindow::requestPlan(const InstalledAppRef& record) {
    const unsigned request = ++planRequest_;
    plan_ = {};
    planReady_ = !planSource_;
    form_->completeUninstallButton->setEnabled(planReady_ && !removing_);
    form_->removingLabel->setText(planReady_ ? QString()
                                             : tr("Listing everything that goes with it…"));
    fillPlan();
    if (!planSource_)
        return;
    // The source walks the volume: a worker, never this thread.
    workers_.async([this, record, request, source = planSource_] {
        std::optional<plan::Plan> built;
        std::string failure;
        try {
            built = source(*record);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        mainQueue_.async([this, request, built = std::move(built), failure]() mutable {
            if (request != planRequest_)
                return;
            form_->removingLabel->clear();
            if (!built) {
                // Without a plan there is nothing the user has seen to confirm.
                form_->planEmpty->setText(
                    tr("The removal plan could not be made: %1").arg(qs(failure)));
                return;
            }
            plan_ = std::move(*built);
            planReady_ = true;
            if (pendingUnchecked_) {
                // The remembered choices of the last run, for the items that are still found.
                for (const auto& path : *pendingUnchecked_)
                    if (plan::Item* item = plan_.find(path);
                        item && item->kind != plan::Kind::Bundle)
                        item->checked = false;
                pendingUnchecked_.reset();
            }
            form_->completeUninstallButton->setEnabled(!removing_);
            fillPlan();
            rememberAnalysis();
            emit planPresented();
        });
    });
}

void MainWindow::fillPlan() {
    QTreeWidget* tree = form_->planTree;
    const QSignalBlocker filling(tree);
    tree->clear();
    const bool shown = planReady_ && !plan_.items.empty();
    tree->setVisible(shown);
    form_->planEmpty->setVisible(!shown);
    if (!planSource_)
        form_->planEmpty->setText(
            tr("The removal plan is made when the removal starts: the application, its support "
               "files, caches and preferences, and what the maker's removal list names."));
    else if (!planReady_)
        form_->planEmpty->setText(tr("Listing everything that goes with the application…"));
    updatePlanTitle();
    if (!shown)
        return;

    QFont groupFont = tree->font();
    groupFont.setBold(true);
    // The plan is ordered by location, the bundle first: a location's group is made when its
    // first item comes.
    QHash<QString, QTreeWidgetItem*> groups;
    QHash<QTreeWidgetItem*, uint64_t> groupSizes;
    QHash<QTreeWidgetItem*, size_t> groupCounts;
    for (size_t i = 0; i < plan_.items.size(); ++i) {
        const plan::Item& item = plan_.items[i];
        const QString location = qs(item.location.empty() ? std::string("/") : item.location);
        QTreeWidgetItem*& group = groups[location];
        if (!group) {
            group = new QTreeWidgetItem(tree);
            group->setText(0, location);
            group->setFont(0, groupFont);
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* row = new QTreeWidgetItem(group);
        row->setData(0, kPlanIndexRole, static_cast<qulonglong>(i));
        row->setData(0, kPlanPathRole, qs(item.path));
        row->setText(0,
                     item.isAction() ? qs(item.path) : qs(platform::lastPathComponent(item.path)));
        row->setText(1, item.isAction() ? QStringLiteral("—") : qs(files::sizeText(item.size)));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, kindText(item.kind));
        row->setText(3, removerText(item.remover));
        row->setText(4, qs(item.evidence));
        QString tip = qs(item.path) + QLatin1Char('\n') + qs(item.evidence);
        const QString reason =
            item.reason.empty() ? QString() : tr("Left unchecked: %1").arg(qs(item.reason));
        if (!reason.isEmpty())
            tip += QLatin1Char('\n') + reason;
        tip += tr("\nFound by: %1").arg(qs(item.source));
        for (int column = 0; column < tree->columnCount(); ++column)
            row->setToolTip(column, tip);
        row->setCheckState(0, item.checked ? Qt::Checked : Qt::Unchecked);
        if (item.kind == plan::Kind::Bundle) {
            // The application itself always goes: without it there is no removal.
            row->setFlags(Qt::ItemIsEnabled);
            row->setCheckState(0, Qt::Checked);
            for (int column = 0; column < tree->columnCount(); ++column)
                row->setToolTip(column, tip + tr("\nThe application itself always goes."));
        } else {
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        if (const QString warning = itemWarning(item); !warning.isEmpty()) {
            row->setData(0, Qt::AccessibleDescriptionRole, warning);
            auto* note = new QTreeWidgetItem(group);
            note->setFirstColumnSpanned(true);
            note->setFlags(Qt::ItemIsEnabled);
            note->setText(0, QStringLiteral("⚠ ") + warning);
            note->setForeground(0, Colours(QApplication::palette()).warningText);
            note->setToolTip(0, tip + QLatin1Char('\n') + warning);
            note->setData(0, kPlanWarningRole, qs(item.path));
        }
        if (!reason.isEmpty()) {
            // A line of its own under the item, across the whole width: a reason squeezed into
            // a column would lose its words.
            auto* note = new QTreeWidgetItem(group);
            note->setFirstColumnSpanned(true);
            note->setFlags(Qt::ItemIsEnabled);
            note->setText(0, QStringLiteral("↳ ") + reason);
            note->setForeground(0, Colours(QApplication::palette()).warningText);
            note->setToolTip(0, tip);
            note->setData(0, kPlanReasonRole, qs(item.path));
        }
        groupSizes[group] += item.size.value_or(0);
        ++groupCounts[group];
    }
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        group->setText(1, qs(files::sizeText(groupSizes.value(group))));
        group->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        group->setToolTip(
            0, group->text(0) + QStringLiteral(": ") + itemsText(groupCounts.value(group)));
        const QColor groupRow = Colours(QApplication::palette()).groupRow;
        for (int column = 0; column < tree->columnCount(); ++column)
            group->setBackground(column, groupRow);
        // A location's own box checks or unchecks all its items at once; not where the bundle
        // is, which cannot be unchecked.
        bool allCheckable = true;
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->data(0, kPlanIndexRole).isValid())
                allCheckable = allCheckable && (group->child(c)->flags() & Qt::ItemIsUserCheckable);
        if (allCheckable) {
            // Kept in step by hand, not by Qt's automatic tristate, which shows no box at all
            // when a child (the reason's line) has none.
            group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            updateGroupCheck(group);
        }
    }
    tree->expandAll();
    applyPlanSearch();
}

void MainWindow::updateGroupCheck(QTreeWidgetItem* group) {
    if (!(group->flags() & Qt::ItemIsUserCheckable))
        return;
    int checked = 0, items = 0;
    for (int c = 0; c < group->childCount(); ++c)
        if (group->child(c)->data(0, kPlanIndexRole).isValid()) {
            ++items;
            checked += group->child(c)->checkState(0) == Qt::Checked ? 1 : 0;
        }
    const QSignalBlocker quiet(form_->planTree);
    group->setCheckState(0, checked == 0       ? Qt::Unchecked
                            : checked == items ? Qt::Checked
                                               : Qt::PartiallyChecked);
}

void MainWindow::planItemChanged(QTreeWidgetItem* row, int column) {
    if (column != 0)
        return;
    if (!row->parent() && (row->flags() & Qt::ItemIsUserCheckable)) {
        // A location's box: all its items follow, each through this function.
        const Qt::CheckState state =
            row->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        for (int c = 0; c < row->childCount(); ++c)
            if (row->child(c)->data(0, kPlanIndexRole).isValid())
                row->child(c)->setCheckState(0, state);
        return;
    }
    const QVariant index = row->data(0, kPlanIndexRole);
    if (!index.isValid())
        return;
    const auto i = static_cast<size_t>(index.toULongLong());
    if (i >= plan_.items.size())
        return;
    plan::Item& item = plan_.items[i];
    item.checked = item.kind == plan::Kind::Bundle || row->checkState(0) == Qt::Checked;
    // A launch job and its program are checked and unchecked together (each partner's row
    // comes back through this function, which stops once both agree).
    const auto partners = plan::pairedWith(plan_, item.path);
    const Qt::CheckState state = item.checked ? Qt::Checked : Qt::Unchecked;
    QTreeWidget* tree = form_->planTree;
    for (int g = 0; g < tree->topLevelItemCount() && !partners.empty(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* other = group->child(c);
            const QVariant otherIndex = other->data(0, kPlanIndexRole);
            if (!otherIndex.isValid() || other->checkState(0) == state)
                continue;
            const auto j = static_cast<size_t>(otherIndex.toULongLong());
            if (j < plan_.items.size() &&
                std::find(partners.begin(), partners.end(), plan_.items[j].path) != partners.end())
                other->setCheckState(0, state);
        }
    }
    updateGroupCheck(row->parent());
    updatePlanTitle();
    rememberAnalysis();
}

void MainWindow::updatePlanTitle() {
    if (!planReady_ || plan_.items.empty()) {
        form_->resultTabs->setTabText(1, tr("Removal plan"));
        return;
    }
    form_->resultTabs->setTabText(1, tr("Removal plan (%1 of %2 checked)")
                                         .arg(plan_.checkedCount())
                                         .arg(itemsText(plan_.items.size())));
}

void MainWindow::backFromAnalysis() {
    if (removing_)
        return;
    ++planRequest_;
    forgetAnalysis();
    tipUntrustedApps_ = true;
    showAppleToggled();
    selectPage(QStringLiteral("Step_1"));
}

// ---- Removal ----

void MainWindow::completeUninstall() {
    if (removing_ || !planReady_ || !catalogue_.selected)
        return;
    const InstalledApp& app = *catalogue_.selected;
    QString question = qs(RemovalFlow::confirmationText(app.name.get()));
    if (!plan_.items.empty()) {
        const size_t checked = plan_.checkedCount();
        const size_t kept = plan_.items.size() - checked;
        question += QStringLiteral("\n\n") + tr("%1 will be removed, %2 altogether.")
                                                 .arg(itemsText(checked))
                                                 .arg(qs(files::sizeText(plan_.checkedSize())));
        if (kept > 0)
            question += QLatin1Char(' ') + (kept == 1 ? tr("1 unchecked item stays.")
                                                      : tr("%1 unchecked items stay.").arg(kept));
    }
    QMessageBox* box =
        showAlert(qs(app.name.get()), question, {QStringLiteral("NO"), QStringLiteral("YES")},
                  appIcon(app).pixmap(QSize(64, 64), devicePixelRatioF()));
    // The Trash is the default; deleting at once is a choice the user makes here, each time.
    auto* deleteAtOnce = new QCheckBox(
        tr("Delete them at once instead of moving them to the Trash\n(they cannot be put back, "
           "not even by Restore)"),
        box);
    deleteAtOnce->setObjectName(QStringLiteral("deleteAtOnceCheck"));
    deleteAtOnce->setAccessibleDescription(
        tr("When checked, the items skip the Trash and are deleted for good."));
    box->setCheckBox(deleteAtOnce);
    const auto buttons = box->buttons();
    connect(
        box, &QMessageBox::buttonClicked, this, [this, buttons, deleteAtOnce](QAbstractButton* b) {
            const int code = b == buttons.value(1) ? RemovalFlow::kAlertYes : RemovalFlow::kAlertNo;
            const bool once = deleteAtOnce->isChecked();
            // Handed to the main thread after the sheet has closed, not run inside its
            // click.
            QTimer::singleShot(0, this, [this, code, once] { confirmationEnded(code, once); });
        });
}

void MainWindow::confirmationEnded(int returnCode, bool deleteAtOnce) {
    if (returnCode != RemovalFlow::kAlertYes || removing_ || !catalogue_.selected)
        return;
    removing_ = true;
    form_->completeUninstallButton->setEnabled(false);
    form_->backToStep1Button->setEnabled(false);
    form_->removingLabel->setText(tr("Removing %1…").arg(qs(catalogue_.selected->name.get())));
    flow_->selected = catalogue_.selected;
    // Exactly what the user saw and checked; without a plan source the flow makes its own.
    flow_->plan = planReady_ ? plan_ : plan::Plan{};
    flow_->deleteAtOnce = deleteAtOnce;
    // The flow waits (1 s, 1 s, the daemon's 3 s) and moves files: off this thread. The flow
    // is touched by nobody else until removalFinished().
    workers_.async([this] {
        flow_->confirmationEnded(RemovalFlow::kAlertYes);
        mainQueue_.async([this] { removalFinished(); });
    });
}

void MainWindow::removalFinished() {
    removing_ = false;
    form_->completeUninstallButton->setEnabled(true);
    form_->backToStep1Button->setEnabled(true);
    form_->removingLabel->clear();
    const QPixmap warn = imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF());
    if (!flow_->lastRemovalStarted) {
        const auto& app = *flow_->selected;
        showAlert(tr("%1 was not removed.").arg(qs(app.name.get())),
                  tr("It is at %1, which is not a place applications are removed from "
                     "(an Applications folder, a Desktop or a PreferencePanes folder).")
                      .arg(qs(app.installPath.get())),
                  {QStringLiteral("OK")}, warn);
    } else if (!flow_->lastRemovalCompleted) {
        // Never shown as a success: the bundle is still there. The page stays on Step 2.
        showAlert(qs(flow_->resultName), qs(flow_->resultCounts), {QStringLiteral("OK")}, warn);
    } else {
        fillResult();
        forgetAnalysis();
        tipUntrustedApps_ = false;
        rebuildCatalogue();
        selectPage(QStringLiteral("Step_US"));
    }
    emit removalEnded();
}

void MainWindow::fillResult() {
    const outcome::Removal& outcome = flow_->outcome;
    form_->resultName->setText(qs(flow_->resultName));
    // The system's counts speak of the bundle; what else went is said on a line of its own.
    form_->resultCounts->setText(flow_->resultBeyondBundle.empty()
                                     ? qs(flow_->resultCounts)
                                     : qs(flow_->resultCounts) + QStringLiteral("\n") +
                                           qs(flow_->resultBeyondBundle));
    form_->resultNote->setText(qs(flow_->resultNote));
    form_->restartNote->setText(
        tr("Restart your Mac to finish: part of the application was still running or loaded "
           "by the system when it was removed."));
    form_->restartNote->setVisible(outcome.needsRestart);

    QTreeWidget* stayed = form_->stayedList;
    stayed->clear();
    for (const auto& left : outcome.left) {
        const auto words = outcome_words::explain(left);
        auto* row =
            new QTreeWidgetItem(stayed, {qs(left.path), qs(words.reason), qs(words.advice)});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    for (const auto& remaining : outcome.remaining) {
        const auto words = outcome_words::explain(remaining);
        auto* row =
            new QTreeWidgetItem(stayed, {qs(remaining.path), qs(words.reason), qs(words.advice)});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    for (const auto& process : outcome.running) {
        auto* row = new QTreeWidgetItem(
            stayed, {qs(outcome_words::running(process)), tr("it is still running"),
                     tr("Quit it, or restart your Mac.")});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    const int stayedCount = stayed->topLevelItemCount();
    stayed->setVisible(stayedCount > 0);
    // The list is as tall as its rows (a long one scrolls); the page's texts sit in its middle.
    int listHeight = stayed->header()->sizeHint().height() + 2 * stayed->frameWidth();
    for (int row = 0; row < stayedCount; ++row)
        listHeight += stayed->sizeHintForRow(row);
    stayed->setMaximumHeight(listHeight);
    stayed->setMinimumHeight(std::min(listHeight, 260));
    form_->stayedHeading->setText(
        stayedCount == 0 ? tr("Nothing that was checked is left behind.")
                         : tr("What stayed (%1)").arg(itemsText(static_cast<size_t>(stayedCount))));
    const size_t kept = outcome.unchecked.size();
    form_->keptLabel->setVisible(kept > 0);
    form_->keptLabel->setText(kept == 1 ? tr("1 item you left unchecked was kept.")
                                        : tr("%1 items you left unchecked were kept.").arg(kept));
    QStringList keptPaths;
    for (const auto& path : outcome.unchecked)
        keptPaths << qs(path);
    form_->keptLabel->setToolTip(keptPaths.join(QLatin1Char('\n')));

    restoreAppName_ = flow_->plan.appName;
    form_->restoreButton->setVisible(!outcome.historyId.empty());
    form_->restoreButton->setEnabled(true);
    form_->restoreButton->setText(tr("Restore"));
}

void MainWindow::restoreRemoval() {
    if (flow_->outcome.historyId.empty())
        return;
    restoreFromHistory(flow_->outcome.historyId, flow_->plan.appName);
}

void MainWindow::restoreFromHistory(const std::string& id, const std::string& appName) {
    if (restoring_ || removing_ || id.empty())
        return;
    restoring_ = true;
    restoreAppName_ = appName;
    form_->restoreButton->setEnabled(false);
    form_->restoreButton->setText(tr("Restoring…"));
    form_->historyRestoreButton->setEnabled(false);
    // Moves files back out of the Trash: a worker, like the removal.
    workers_.async([this, id] {
        const std::string home = platform::homeDirectory();
        std::optional<removal_history::RestoreReport> report;
        for (const auto& removal : removal_history::load(home))
            if (removal.id == id) {
                report = removal_history::restore(removal, std::chrono::system_clock::now(), home);
                break;
            }
        mainQueue_.async([this, report = std::move(report)] { restoreFinished(report); });
    });
}

void MainWindow::restoreFinished(const std::optional<removal_history::RestoreReport>& report) {
    restoring_ = false;
    // The report's paths as the plan's locations write them: the home folder as "~".
    const std::string home = platform::homeDirectory();
    auto shown = [&home](const std::string& path) {
        if (home.size() > 1 && path.rfind(home + "/", 0) == 0)
            return QStringLiteral("~") + qs(path.substr(home.size()));
        return qs(path);
    };
    const QString name = qs(restoreAppName_);
    if (!report) {
        form_->restoreButton->setText(tr("Restore"));
        showAlert(tr("Nothing of %1 was put back.").arg(name),
                  tr("The record of this removal is no longer in the history."),
                  {QStringLiteral("OK")},
                  imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
    } else {
        QStringList restored, inPlace, failed, rootTrash;
        for (const auto& item : report->restored)
            restored << shown(item.originalPath);
        for (const auto& item : report->alreadyInPlace)
            inPlace << shown(item.originalPath);
        for (const auto& [item, why] : report->notRestored)
            failed << QStringLiteral("%1 (%2)").arg(shown(item.originalPath), qs(why));
        for (const auto& record : report->inRootTrash)
            rootTrash << QStringLiteral("%1, now %2")
                             .arg(shown(record.originalPath), qs(record.trashedPath));
        const bool complete = failed.isEmpty() && rootTrash.isEmpty();
        QStringList sections;
        for (const QString& section :
             {reportSection(tr("Put back:"), restored),
              reportSection(tr("Already in place:"), inPlace),
              reportSection(tr("Not put back:"), failed),
              reportSection(tr("Removed by the helper, still in the administrator's Trash:"),
                            rootTrash)})
            if (!section.isEmpty())
                sections << section;
        // Running it again finishes what is left; once everything is back there is nothing to do.
        form_->restoreButton->setEnabled(!complete);
        form_->restoreButton->setText(complete ? tr("Restored") : tr("Restore Again"));
        QMessageBox* box = showAlert(
            complete ? tr("%1 was put back.").arg(name)
                     : tr("%1 was put back only in part.").arg(name),
            sections.isEmpty() ? tr("Nothing of it was in the Trash any more.")
                               : sections.join(QStringLiteral("\n\n")),
            {QStringLiteral("OK")},
            complete ? QPixmap() : imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        // Wide enough that a path reads on one line.
        box->setStyleSheet(box->styleSheet() +
                           QStringLiteral("#qt_msgbox_informativelabel { min-width: 560px; }"));
    }
    tipUntrustedApps_ = false;
    rebuildCatalogue();
    if (currentPage() == QStringLiteral("History"))
        fillHistory();
    emit restoreEnded();
}

void MainWindow::backFromResult() {
    tipUntrustedApps_ = true;
    showAppleToggled();
    selectPage(QStringLiteral("Step_1"));
}

// ---- Other windows ----

void MainWindow::startTrashWatch() {
    if (trashNotice_)
        return;
    auto* button = new QPushButton(tr("Leftovers of Removed Applications…"), form_->Step_1);
    button->setObjectName(QStringLiteral("formerAppsButton"));
    // Beside Refresh, on the heading's row: the row of search, sort and filter below is full.
    form_->step1Header->insertWidget(form_->step1Header->indexOf(form_->refreshButton), button);
    connect(button, &QPushButton::clicked, this, [this] { openFormerApps(); });
    trashNotice_ = new TrashNotice(form_->Step_1);
    form_->step1Layout->insertWidget(0, trashNotice_);
    connect(trashNotice_, &TrashNotice::openRequested, this, &MainWindow::openFormerApps);
    // Without a Trash to watch (a volume without one) the window works as before.
    trashWatch_ = TrashWatch::start({}, [this](const TrashWatch::Offer& offer) {
        const auto& app = offer.leftovers;
        mainQueue_.async([this, name = QString::fromStdString(app.displayName()),
                          id = QString::fromStdString(app.identifier),
                          items = static_cast<int>(app.items.size()),
                          size = QString::fromStdString(files::sizeText(app.size()))] {
            trashNotice_->offer(name, id, items, size);
        });
    });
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

// ---- Language, colours ----

QList<QPair<QString, QString>> MainWindow::languages() {
    return {{QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("ja"), QStringLiteral("日本語")},
            {QStringLiteral("zh_CN"), QStringLiteral("简体中文")}};
}

void MainWindow::installStartLanguage() {
    const QString remembered = rememberedLanguage();
    installTranslation(remembered.isEmpty() ? languageFor(QLocale::system()) : remembered);
}

void MainWindow::setLanguage(const QString& code) {
    const QString effective = code.isEmpty() ? languageFor(QLocale::system()) : code;
    if (!installTranslation(effective))
        installTranslation(QStringLiteral("en"));
    language_ = code;
    report_consent::updatePreferences([&code](platform::plist::Dictionary& prefs) {
        if (code.isEmpty())
            prefs.erase("Language");
        else
            prefs["Language"] = code.toStdString();
    });
    // Installing a translator sends LanguageChange to every window: retranslate() runs then.
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    switch (event->type()) {
        case QEvent::LanguageChange:
            if (form_) {
                form_->retranslateUi(this);
                retranslate();
            }
            break;
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            // styleWindow() sets style sheets, which post palette changes of their own.
            if (!styling_ && flow_) {
                styling_ = true;
                styleWindow();
                form_->catalogueGrid->viewport()->update();
                styling_ = false;
            }
            break;
        default:
            break;
    }
}

void MainWindow::retranslate() {
    const struct {
        HoverImageButton* button;
        QString caption;
        QString description;
    } buttons[] = {
        {form_->reviewsButton, tr("Reviews"), tr("Write a review of Vendrel")},
        {form_->aboutButton, tr("About"), tr("Vendrel's version and the maker's addresses")},
        {form_->runAnalysisButton, tr("Run Analysis"),
         tr("Find everything that belongs to the chosen application")},
        {form_->refreshButton, tr("Refresh"), tr("Look for installed applications again")},
        {form_->backToStep1Button, tr("Back"), tr("Back to the list of applications")},
        {form_->completeUninstallButton, tr("Complete Uninstall"),
         tr("Remove the checked items of the plan, after a confirmation")},
        {form_->backToListButton, tr("Back to the list"), tr("Back to the list of applications")},
    };
    for (const auto& b : buttons) {
        b.button->setText(b.caption);
        b.button->setAccessibleName(b.caption);
        b.button->setAccessibleDescription(b.description);
        b.button->setToolTip(b.description);
    }
    // The buttons made in code, not in the form.
    if (auto* reset = form_->Step_2->findChild<QPushButton*>(QStringLiteral("resetButton"))) {
        reset->setText(tr("Reset…"));
        reset->setToolTip(
            tr("Remove this application's settings, caches and support files, "
               "and keep the application"));
    }
    if (auto* former = form_->Step_1->findChild<QPushButton*>(QStringLiteral("formerAppsButton")))
        former->setText(tr("Leftovers of Removed Applications…"));
    form_->difficultyTipLink->setText(tr("What is \"Uninstall Difficulty\"?"));
    form_->difficultyTipLink->setAccessibleName(form_->difficultyTipLink->text());
    form_->updateLink->setText(tr("A new version is released. Update now for free!"));
    form_->updateLink->setAccessibleName(form_->updateLink->text());
    const struct {
        QWidget* widget;
        QString name;
        QString description;
    } named[] = {
        {form_->catalogueGrid, tr("Installed applications"),
         tr("Choose one with the arrow keys; Return analyses it")},
        {form_->catalogueSearch, tr("Search applications"),
         tr("Shows the applications whose name, identifier or folder holds the text")},
        {form_->catalogueSort, tr("Sort applications"), tr("By name, size, kind or location")},
        {form_->showAppleCheck, form_->showAppleCheck->text(),
         tr("Lists Apple's own applications too")},
        {form_->planSearch, tr("Search the files and the plan"),
         tr("Shows only the files and plan items whose name or path holds the text")},
        {form_->filesTable, tr("Files inside the application"),
         tr("Click a column's header to sort by it")},
        {form_->planTree, tr("Removal plan"),
         tr("Every item the removal would touch, by location; Space checks or unchecks the "
            "current item")},
        {form_->stayedList, tr("What stayed"), tr("Items still there after the removal, and why")},
        {form_->restoreButton, tr("Restore"),
         tr("Put the application and everything that went with it back where it was")},
        {form_->historyList, tr("Past removals"), tr("Choose one and press Restore")},
        {form_->historyRestoreButton, tr("Restore"), tr("Put the chosen removal back")},
        {form_->historyBackButton, tr("Back"), tr("Back to where you were")},
    };
    for (const auto& n : named) {
        n.widget->setAccessibleName(n.name);
        n.widget->setAccessibleDescription(n.description);
    }
    {
        const QSignalBlocker quiet(form_->catalogueSort);
        const int current = std::max(0, form_->catalogueSort->currentIndex());
        form_->catalogueSort->clear();
        form_->catalogueSort->addItems(
            {tr("Sort by name"), tr("Sort by size"), tr("Sort by kind"), tr("Sort by location")});
        form_->catalogueSort->setCurrentIndex(current);
    }
    selectPage(currentPage());
    form_->catalogueCount->setText(
        catalogue_.apps.size() == 1 ? tr("1 item") : tr("%1 items").arg(catalogue_.apps.size()));
    showMalwareListNote();
    fileModel_->headerDataChanged(Qt::Horizontal, 0, 2);
    if (catalogue_.selected)
        showSelectedApp();
    updatePlanTitle();
    if (planReady_)
        fillPlan();
    if (flow_ && currentPage() == QStringLiteral("Step_US"))
        fillResult();
    if (currentPage() == QStringLiteral("History"))
        fillHistory();
    if (!menuBar()->actions().isEmpty()) {
        menuBar()->clear();
        buildMenus();
    }
}

// ---- Warnings ----

QString MainWindow::itemWarning(const plan::Item& item) {
    const std::string& path = item.path;
    const auto in = [&path](const char* folder) { return path.find(folder) != std::string::npos; };
    if (item.isAction())
        return tr(
            "A step from the maker's removal list, run by the helper as administrator. It "
            "may stop a service or remove system files of the application.");
    if (in("/LaunchDaemons/") || in("/LaunchAgents/"))
        return tr(
            "Stops a background service of the application. It may keep running until you "
            "log out or restart the Mac.");
    if (in("/Extensions/") || in("/SystemExtensions/"))
        return tr(
            "A system extension. Restart the Mac to finish its removal; if macOS asks, "
            "approve the change in System Settings > Privacy & Security.");
    if (in("/PrivilegedHelperTools/"))
        return tr(
            "A helper that runs as administrator: what the application does with "
            "administrator rights stops working. Restart the Mac if it is still running.");
    if (item.kind == plan::Kind::SystemComponent)
        return tr(
            "A system component: other programs of the same maker may rely on it. Remove it "
            "only if you use none of them; the helper needs administrator rights for it.");
    if (item.remover == plan::Remover::Daemon)
        return tr(
            "Needs administrator rights: Vendrel's helper removes it into the "
            "administrator's Trash.");
    return {};
}

// ---- Find ----

void MainWindow::applyPlanSearch() {
    const QString text = form_->planSearch->text().trimmed();
    fileFilter_->setFilterFixedString(text);
    QTreeWidget* tree = form_->planTree;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        bool any = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* row = group->child(c);
            // A reason or warning line goes with the item above it.
            const QVariant path = row->data(0, kPlanPathRole);
            const QString subject = path.isValid() ? path.toString()
                                    : row->data(0, kPlanReasonRole).isValid()
                                        ? row->data(0, kPlanReasonRole).toString()
                                        : row->data(0, kPlanWarningRole).toString();
            const bool match = text.isEmpty() || subject.contains(text, Qt::CaseInsensitive) ||
                               row->text(0).contains(text, Qt::CaseInsensitive);
            row->setHidden(!match);
            any = any || match;
        }
        group->setHidden(!any && !group->text(0).contains(text, Qt::CaseInsensitive));
        if (group->text(0).contains(text, Qt::CaseInsensitive) && !text.isEmpty())
            for (int c = 0; c < group->childCount(); ++c)
                group->child(c)->setHidden(false);
    }
}

// ---- Drop ----

namespace {

// The bundle a drop names: one local file whose name ends in ".app" or ".prefPane".
QString droppedBundle(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    QString path = url.toLocalFile();
    while (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    return path.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive) ||
                   path.endsWith(QStringLiteral(".prefPane"), Qt::CaseInsensitive)
               ? path
               : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!removing_ && !droppedBundle(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedBundle(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Not inside the drop's own handling: the analysis opens its progress window.
    QTimer::singleShot(0, this, [this, path] { analyseDropped(path); });
}

bool MainWindow::analyseDropped(const QString& hostPath) {
    if (removing_ || job_->isRunning())
        return false;
    const std::optional<std::string> logical = platform::toLogical(hostPath.toStdString());
    const auto find = [this, &logical]() -> int {
        for (size_t i = 0; logical && i < catalogue_.apps.size(); ++i)
            if (catalogue_.apps[i]->installPath.get() == *logical)
                return static_cast<int>(i);
        return -1;
    };
    int row = find();
    if (row < 0 && logical && !form_->showAppleCheck->isChecked()) {
        // Apple's own applications are listed only on request.
        form_->showAppleCheck->setChecked(true);
        rebuildCatalogue();
        row = find();
    }
    if (row < 0) {
        showAlert(tr("%1 is not an installed application.").arg(QFileInfo(hostPath).fileName()),
                  tr("Vendrel removes applications from this Mac's Applications folders, Desktop "
                     "and PreferencePanes folders. Drop an application from one of them, or "
                     "choose it in the list."),
                  {QStringLiteral("OK")},
                  imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        return false;
    }
    form_->catalogueSearch->clear();
    selectPage(QStringLiteral("Step_1"));
    const QModelIndex index = catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0));
    form_->catalogueGrid->setCurrentIndex(index);
    form_->catalogueGrid->scrollTo(index);
    showSelectedApp();
    runAnalysis();
    return true;
}

// ---- Remember ----

void MainWindow::rememberAnalysis() {
    if (!catalogue_.selected)
        return;
    platform::plist::Array unchecked;
    for (const auto& item : plan_.items)
        if (!item.checked)
            unchecked.emplace_back(item.path);
    platform::plist::Dictionary last{{"InstallPath", catalogue_.selected->installPath.get()},
                                     {"Unchecked", std::move(unchecked)},
                                     {"PlanReady", planReady_}};
    report_consent::updatePreferences(
        [&last](platform::plist::Dictionary& prefs) { prefs["LastAnalysis"] = last; });
}

void MainWindow::forgetAnalysis() {
    report_consent::updatePreferences(
        [](platform::plist::Dictionary& prefs) { prefs.erase("LastAnalysis"); });
}

void MainWindow::restoreLastAnalysis() {
    const auto prefs = report_consent::preferences();
    const platform::plist::Value* value =
        prefs ? platform::plist::valueForKey(*prefs, "LastAnalysis") : nullptr;
    const platform::plist::Dictionary* last = value ? value->dictionary() : nullptr;
    const std::string* path = last ? platform::plist::stringForKey(*last, "InstallPath") : nullptr;
    if (!path)
        return;
    int row = -1;
    for (size_t i = 0; i < catalogue_.apps.size(); ++i)
        if (catalogue_.apps[i]->installPath.get() == *path)
            row = static_cast<int>(i);
    // Removed since, or hidden with Apple's applications: start at the list.
    if (row < 0)
        return;
    std::vector<std::string> unchecked;
    if (const platform::plist::Value* list = platform::plist::valueForKey(*last, "Unchecked"))
        if (const platform::plist::Array* items = list->array())
            for (const auto& item : *items)
                if (const std::string* p = item.string())
                    unchecked.push_back(*p);
    pendingUnchecked_ = std::move(unchecked);
    const QModelIndex index = catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0));
    form_->catalogueGrid->setCurrentIndex(index);
    form_->catalogueGrid->scrollTo(index);
    showSelectedApp();
    runAnalysis();
    emit lastAnalysisRestored();
}

// ---- History ----

void MainWindow::showHistory() {
    if (currentPage() != QStringLiteral("History"))
        pageBeforeHistory_ = currentPage();
    fillHistory();
    selectPage(QStringLiteral("History"));
    form_->historyList->setFocus();
}

void MainWindow::fillHistory() {
    QTreeWidget* list = form_->historyList;
    list->clear();
    const auto removals = removal_history::load(platform::homeDirectory());
    // The history comes oldest first; the page shows the newest on top.
    for (auto it = removals.rbegin(); it != removals.rend(); ++it) {
        const auto& removal = *it;
        size_t moved = 0;
        for (const auto& item : removal.items)
            moved += item.intentOnly() ? 0 : 1;
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, qs(removal.appName));
        row->setData(0, Qt::UserRole, qs(removal.id));
        const QDateTime when =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               removal.started.time_since_epoch())
                                               .count());
        row->setText(1, QLocale().toString(when, QLocale::ShortFormat));
        row->setText(2, itemsText(moved));
        row->setText(3, removal.finished ? tr("finished") : tr("cut short"));
        row->setToolTip(0, qs(removal.installPath));
    }
    list->setCurrentItem(list->topLevelItem(0));
    list->setVisible(!removals.empty());
    form_->historyEmpty->setVisible(removals.empty());
    form_->historyRestoreButton->setEnabled(!removals.empty() && !restoring_ && !removing_);
    for (int column = 0; column < 3; ++column)
        list->resizeColumnToContents(column);
}

}  // namespace vendrel::ui
