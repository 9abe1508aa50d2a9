#include "app/ui/main_window.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include <QAbstractTableModel>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include "app/daemon_client/daemon_connection.h"
#include "app/daemon_client/helper_install.h"
#include "app/online/cloud_report.h"
#include "app/online/update_check.h"
#include "app/ui/admin_password_dialog.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/form_style.h"
#include "app/ui/former_apps_dialog.h"
#include "app/ui/hover_image_button.h"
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

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The system's fixed waits in milliseconds, scaled like every other wait of the layer.
int scaledMs(double seconds) {
    return static_cast<int>(seconds * platform::timeScale() * 1000.0);
}

QString itemsText(size_t n) {
    return n == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(n);
}

// Who removes a plan item, in the user's words: the application moves what lies in the user's
// home to the user's own Trash; the helper removes the rest as root.
QString removerText(plan::Remover remover) {
    return remover == plan::Remover::Daemon ? QStringLiteral("the helper, as administrator")
                                            : QStringLiteral("you, to your Trash");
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
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !job_ ? 0 : static_cast<int>(job_->numberOfRows());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const auto value =
            job_->objectValue(kColumns[index.column()], static_cast<size_t>(index.row()));
        return value ? qs(*value) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char* titles[] = {"Name", "Size", "Folder"};
        return QString::fromLatin1(titles[section]);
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
    form_->catalogueGrid->setModel(catalogueModel_);
    fileModel_ = new FileTableModel(job_.get(), this);
    form_->filesTable->setModel(fileModel_);
    setWindowIcon(QIcon(HoverImageButton::resourcePath(QStringLiteral("Vendrel"))));
}

MainWindow::~MainWindow() {
    // Work still running on the workers may queue changes; nothing may wake a dead window.
    mainQueue_.setWakeUp(nullptr);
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
    startTrashWatch();

    // The application menu: About and the self-removal.
    if (menuBar()->actions().isEmpty()) {
        QMenu* menu = menuBar()->addMenu(QStringLiteral("Vendrel"));
        menu->addAction(tr("About Vendrel"), this, &MainWindow::openAbout);
        menu->addSeparator();
        menu->addAction(tr("Remove Vendrel…"), this, &MainWindow::askSelfRemoval);
        menu->addSeparator();
        menu->addAction(tr("Quit"), QKeySequence::Quit, this, &MainWindow::close);
    }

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
        UpdateCheck::fetchNewInfo();
        if (UpdateCheck::isUpdateAvailable())
            mainQueue_.async([this] { form_->updateLink->show(); });
    });
    // 9b. The helper and the first fill, after start() has returned.
    QTimer::singleShot(0, this, [this] {
        if (installHelper())
            QTimer::singleShot(0, this, &MainWindow::firstFill);
    });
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
    form_->difficultyTipLink->setUp(QStringLiteral("What is \"Uninstall Difficulty\"?"),
                                    QColor(0x1f, 0x6f, 0xd1));
    form_->difficultyTipLink->setAction([this] { showDifficultyTip(); });
    QPalette link = form_->difficultyTipLink->palette();
    link.setColor(QPalette::WindowText, QColor(0x4a, 0x6a, 0x85));
    form_->difficultyTipLink->setPalette(link);
    form_->updateLink->setUp(qs(kUpdateNotice), QColor(0x9f, 0xd8, 0xff));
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

    setStyleSheet(QStringLiteral(
        "QMainWindow, #steps > QWidget { background: #f6f8fa; }"
        "#bottomBar, #summaryPanel, #stayedPanel { background: white; border: 1px solid #dbe2e7;"
        " border-radius: 10px; }"
        "#bottomBar QLabel, #summaryPanel QLabel, #stayedPanel QLabel { border: none;"
        " background: transparent; }"
        "#catalogueGrid { background: white; border: 1px solid #dbe2e7; border-radius: 10px; "
        "padding: 6px; }"
        "#catalogueCount, #selectionHint, #selectedPublisher, #selectedVersion, "
        "#selectedInstallDate,"
        " #analysedTotals, #resultNote, #removingLabel, #planEmpty, #keptLabel { color: #5b6b77; }"
        "#restartNote { color: #9a5b00; font-weight: bold; }"
        "QTableView, QTreeWidget { background: white; border: 1px solid #dbe2e7; "
        "alternate-background-color: #f3f6f8; }"
        "QTabWidget::pane { border: none; }"
        "#planTree::item, #stayedList::item { padding: 3px 0; }"
        "#restoreButton { background: white; color: #2f3d47; font-weight: bold; border: 1px solid "
        "#c3ced6; border-radius: 21px; min-height: 40px; padding: 0 26px; }"
        "#restoreButton:hover { background: #eef3f6; }"
        "#restoreButton:disabled { color: #98a6b0; border-color: #dbe2e7; }"));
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
    form_->resultIcon->setPixmap(imagePixmap(QStringLiteral("Vendrel"), 72, devicePixelRatioF()));
}

void MainWindow::selectPage(const QString& name) {
    QWidget* page = form_->steps->findChild<QWidget*>(name);
    if (page)
        form_->steps->setCurrentWidget(page);
    static const QHash<QString, QString> steps = {
        {QStringLiteral("Step_1"), QStringLiteral("Step 1 of 3 · Choose an application")},
        {QStringLiteral("Step_2"), QStringLiteral("Step 2 of 3 · Review what will be removed")},
        {QStringLiteral("Step_US"), QStringLiteral("Step 3 of 3 · Done")},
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
    emit startUpFinished();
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
    form_->selectedPublisher->setText(QStringLiteral("Publisher: %1").arg(qs(app.bundleId.get())));
    form_->selectedVersion->setText(QStringLiteral("Version: %1").arg(qs(app.version.get())));
    form_->selectedInstallDate->setText(
        QStringLiteral("Installation date: %1").arg(qs(app.installDate.get().value_or("N/A"))));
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
                       "#qt_msgbox_informativelabel { min-width: 320px; color: #3d4b55; }"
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
    const AnalysisJob::Start started = job_->start(record);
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
            form_->completeUninstallButton->setEnabled(!removing_);
            fillPlan();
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
        row->setText(2, qs(plan::toString(item.kind)));
        row->setText(3, removerText(item.remover));
        row->setText(4, qs(item.evidence));
        QString tip = qs(item.path) + QLatin1Char('\n') + qs(item.evidence);
        const QString reason =
            item.reason.empty() ? QString() : tr("Left unchecked: %1").arg(qs(item.reason));
        if (!reason.isEmpty())
            tip += QLatin1Char('\n') + reason;
        tip += QStringLiteral("\nFound by: ") + qs(item.source);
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
        if (!reason.isEmpty()) {
            // A line of its own under the item, across the whole width: a reason squeezed into
            // a column would lose its words.
            auto* note = new QTreeWidgetItem(group);
            note->setFirstColumnSpanned(true);
            note->setFlags(Qt::ItemIsEnabled);
            note->setText(0, QStringLiteral("↳ ") + reason);
            note->setForeground(0, QColor(0x8a, 0x4b, 0x00));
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
        for (int column = 0; column < tree->columnCount(); ++column)
            group->setBackground(column, QColor(0xe9, 0xef, 0xf3));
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
    updateGroupCheck(row->parent());
    updatePlanTitle();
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
    const auto buttons = box->buttons();
    connect(box, &QMessageBox::buttonClicked, this, [this, buttons](QAbstractButton* b) {
        const int code = b == buttons.value(1) ? RemovalFlow::kAlertYes : RemovalFlow::kAlertNo;
        // Handed to the main thread after the sheet has closed, not run inside its click.
        QTimer::singleShot(0, this, [this, code] { confirmationEnded(code); });
    });
}

void MainWindow::confirmationEnded(int returnCode) {
    if (returnCode != RemovalFlow::kAlertYes || removing_ || !catalogue_.selected)
        return;
    removing_ = true;
    form_->completeUninstallButton->setEnabled(false);
    form_->backToStep1Button->setEnabled(false);
    form_->removingLabel->setText(tr("Removing %1…").arg(qs(catalogue_.selected->name.get())));
    flow_->selected = catalogue_.selected;
    // Exactly what the user saw and checked; without a plan source the flow makes its own.
    flow_->plan = planReady_ ? plan_ : plan::Plan{};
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
        tipUntrustedApps_ = false;
        rebuildCatalogue();
        selectPage(QStringLiteral("Step_US"));
    }
    emit removalEnded();
}

void MainWindow::fillResult() {
    const RemovalFlow::Outcome& outcome = flow_->outcome;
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
        auto* row = new QTreeWidgetItem(stayed, {qs(left.path), qs(left.reason), qs(left.advice)});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    for (const auto& process : outcome.running) {
        auto* row = new QTreeWidgetItem(
            stayed, {qs(process), tr("it is still running"), tr("Quit it, or restart your Mac.")});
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
    if (restoring_ || removing_ || flow_->outcome.historyId.empty())
        return;
    restoring_ = true;
    form_->restoreButton->setEnabled(false);
    form_->restoreButton->setText(tr("Restoring…"));
    // Moves files back out of the Trash: a worker, like the removal.
    workers_.async([this, id = flow_->outcome.historyId] {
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
    form_->step1Header->insertWidget(0, button);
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
        daemon_client::sendRemovalRequest();
        platform::sleepSeconds(1.0);
        mainQueue_.async([this] { emit terminateRequested(); });
    });
}

}  // namespace vendrel::ui
