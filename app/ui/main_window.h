// The main window: three pages of one stack ("Step_1" the catalogue, "Step_2" the analysis
// of the chosen application, "Step_US" the result of its removal), the top box with reviews,
// About and the update notice, and the windows it opens.
//
// Threads. Everything here runs on the GUI thread except the update check, the analysis and
// the removal, which run on the window's worker queue, and the catalogue's bundle sizes
// (CatalogueSizes, a queue of its own); they hand every change back through the main queue,
// which the Qt event loop drains, so a window that waits on a modal dialog keeps receiving
// those changes. The window never blocks on a worker.
//
// Start-up (start(), after the window is shown): the OS version, the signals, the auxiliary
// windows, the hover controls, the top box's colour, the pages; then the update check on a
// worker; then, queued, the first-start guide when the user never answered whether removals
// may be reported (FirstStartDialog; until an answer, nothing is reported), the helper
// installation (its password dialog when no answer is given), the first catalogue fill and,
// 0.5 s later, the "Helper Tool" alert or the untrusted-applications tip.
//
// The malware list. A catalogue fill never waits for the server: it compares with the list in
// memory or the one kept in the cache folder, whatever its age, and shows at once. When that
// list is not fresh (or the user pressed Refresh), it is asked for on a queue of its own, and
// the tip follows the answer: its rows are matched again, and a tip the fill would have shown
// is shown when the answer brings a changed list. Step 1 says from when the list is when the
// server did not give it.
//
// Step 2 shows the removal plan beside the bundle's files: once the analysis has presented
// its result (it downloads the command list whose lines are plan items), the plan source
// builds the plan on a worker; the user's checks go into that plan, and the removal carries
// out exactly its checked items. Complete Uninstall waits for the plan, so nobody confirms a
// removal they could not see. The result page lists what stayed and puts a removal back from
// the history (Restore).
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "app/analysis/analysis_job.h"
#include "app/catalogue/catalogue.h"
#include "app/catalogue/malware_list.h"
#include "app/dispatch.h"
#include "app/removal/outcome_words.h"
#include "app/removal/removal_flow.h"
#include "app/ui/about_dialog.h"
#include "app/ui/analysis_page.h"
#include "app/ui/analysis_progress_dialog.h"
#include "app/ui/catalogue_page.h"
#include "app/ui/difficulty_tip_dialog.h"
#include "app/ui/history_page.h"
#include "app/ui/result_page.h"
#include "app/ui/reviews_dialog.h"
#include "app/ui/self_removal_dialog.h"
#include "app/ui/untrusted_apps_dialog.h"
#include "common/removal_history.h"
#include "common/removal_plan.h"
#include "common/trash_watch.h"

class QAction;
class QLabel;
class QMenu;
class QSortFilterProxyModel;
class QTreeWidgetItem;

namespace Ui {
class MainWindow;
}

namespace vendrel::ui {

class FirstStartDialog;
class HelpDialog;
class CatalogueFilter;
class CatalogueModel;
class CatalogueSizes;
class FileTableModel;
class FormerAppsDialog;
class ResetDialog;
class TrashNotice;

class MainWindow : public QMainWindow, private AnalysisView {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start sequence. Call once, after show().
    void start();

    // Builds the selected application's removal plan. Runs on a worker after the analysis
    // has presented its result, so it must not touch widgets; it may read the volume for as
    // long as it needs. Without a source the plan tab says so and the removal builds the plan
    // itself, every item as it starts.
    using PlanSource = std::function<plan::Plan(const InstalledApp&)>;
    void setPlanSource(PlanSource source) { planSource_ = std::move(source); }

    // The frame: the top box with the title and the step line, and the stack of pages.
    Ui::MainWindow& form() { return *form_; }
    // The pages in the stack, by their object names "Step_1", "Step_2", "Step_US", "History",
    // and their forms.
    CataloguePage* cataloguePage() const { return cataloguePage_; }
    AnalysisPage* analysisPage() const { return analysisPage_; }
    ResultPage* resultPage() const { return resultPage_; }
    HistoryPage* historyPage() const { return historyPage_; }
    Ui::CataloguePage& catalogueForm() const { return cataloguePage_->form(); }
    Ui::AnalysisPage& analysisForm() const { return analysisPage_->form(); }
    Ui::ResultPage& resultForm() const { return resultPage_->form(); }
    Ui::HistoryPage& historyForm() const { return historyPage_->form(); }
    QString currentPage() const;
    const Catalogue& catalogue() const { return catalogue_; }
    // The listed applications' sizes, measured in the background.
    CatalogueSizes* catalogueSizes() const { return sizes_.get(); }
    bool helperInstallFailed() const { return helperInstallFailed_; }
    bool isRemoving() const { return removing_; }
    bool isAnalysing() const { return job_->isRunning(); }
    AnalysisProgressDialog* progressWindow() const { return progress_; }
    UntrustedAppsDialog* untrustedAppsWindow() const { return untrustedTip_; }
    AboutDialog* aboutWindow() const { return about_; }
    ReviewsDialog* reviewsWindow() const { return reviews_; }
    DifficultyTipDialog* difficultyTipWindow() const { return difficultyTip_; }
    SelfRemovalDialog* selfRemovalWindow() const { return selfRemoval_; }
    FirstStartDialog* firstStartWindow() const { return firstStart_; }
    HelpDialog* helpWindow() const { return help_; }
    // "Leftovers of removed applications" (null until first opened), and the notice on Step 1
    // that an application dragged to the Trash left files behind.
    FormerAppsDialog* formerAppsWindow() const { return formerApps_; }
    TrashNotice* trashNotice() const { return trashNotice_; }
    // Opens "Leftovers of removed applications", searching afresh; `identifier` is selected.
    void openFormerApps(const QString& identifier = {});
    // "Reset" of the chosen application (Step 2's Reset… button): its data goes, it stays.
    // Null until first opened.
    ResetDialog* resetWindow() const { return reset_; }
    void openReset();
    // The plan of the analysed application with the user's checks; what a confirmed removal
    // carries out. Empty until the source has answered.
    const plan::Plan& plan() const { return plan_; }
    bool isPlanReady() const { return planReady_; }
    bool isRestoring() const { return restoring_; }
    // The window-modal alert shown last, while it is open.
    QMessageBox* openAlert() const;

    // The languages the window speaks: their codes ("en", "de", "fr", "es", "ja", "zh_CN") and
    // their own names. setLanguage() switches at once (every open window follows) and
    // remembers the choice; "" follows the system's language.
    static QList<QPair<QString, QString>> languages();
    void setLanguage(const QString& code);
    QString language() const { return language_; }
    // The language to start in: the remembered choice, else the system's when the window
    // speaks it, else English. Call before the window is made.
    static void installStartLanguage();

    // What a plan item's removal does beyond taking its space, and what the user may need to do
    // (restart, approve in System Settings); empty for ordinary data.
    static QString itemWarning(const plan::Item& item);

    // A dropped application bundle (a host path, as the desktop gives it) is chosen and
    // analysed; false, with an alert saying why, when it is not an installed application.
    bool analyseDropped(const QString& hostPath);
    // The History page: every recorded removal, newest first, with Restore.
    void showHistory();

    // On each item row of the plan tree: the item's index in plan() and its path; on the line
    // under an unchecked item that gives its reason: the item's path.
    static constexpr int kPlanIndexRole = Qt::UserRole + 1;
    static constexpr int kPlanPathRole = Qt::UserRole + 2;
    static constexpr int kPlanReasonRole = Qt::UserRole + 3;
    // On the line under an item that says what its removal does (itemWarning): its path.
    static constexpr int kPlanWarningRole = Qt::UserRole + 4;
    // On each History row: false when nothing of the removal can come back (deleted at once).
    static constexpr int kHistoryRestorableRole = Qt::UserRole + 5;

    // The alerts' texts.
    static const QString kNoSelectionMessage;
    static const QString kNoSelectionInformative;
    static const QString kHelperToolMessage;
    static const QString kHelperToolInformative;

  signals:
    // A tile was clicked and is selected (the list's selection notification).
    void appSelected();
    // The self-removal confirmation wrote its request.
    void selfRemovalRequested();
    // The start sequence ended (after its 0.5 s wait and the alert or tip, if any).
    void startUpFinished();
    // Step 2 was filled from a finished analysis.
    void analysisPresented();
    // The removal plan was shown on Step 2.
    void planPresented();
    // The last analysis of the previous run was chosen again after the start.
    void lastAnalysisRestored();
    // A removal ended, whatever its outcome.
    void removalEnded();
    // A restore ended; its report is shown in an alert.
    void restoreEnded();
    // The user cancelled the helper's authorization: the application cannot work.
    void terminateRequested();

  public slots:
    void runAnalysis();
    void refreshCatalogue();
    void showAppleToggled();
    void backFromAnalysis();
    void backFromResult();
    void completeUninstall();
    void restoreRemoval();
    void showSelectedApp();
    void openAbout();
    void openReviews();
    void openUpdateSite();
    void showDifficultyTip();
    void askSelfRemoval();
    void removeSelf();
    void openHelp();

  protected:
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // AnalysisView, on the main queue.
    void showStageLine(std::string_view text) override;
    void showCountsLine(std::string_view text) override;
    void resultListChanged() override;
    void present(const AnalysisResult& result) override;

    void buildMenus();
    // Every text set in code, again in the current language.
    void retranslate();
    void applyPlanSearch();
    // The analysed application and the items the user unchecked, kept for the next start.
    void rememberAnalysis();
    // False when there was none to bring back, or its application is no longer listed.
    bool restoreLastAnalysis();
    void forgetAnalysis();
    // The rest of the view (window_session.h): kept when the window goes, brought back at the
    // start in two steps, the catalogue's search, order and box before the first fill, the
    // chosen application and page at the end of the start, behind any tip or alert it shows.
    void rememberSession() const;
    void restoreCatalogueView();
    void restoreSession();
    void fillHistory();
    void followHistoryRow();
    void restoreFromHistory(const std::string& id, const std::string& appName);
    void configureControls();
    // Step 1's way to the leftovers of removed applications, the notice, and the Trash watch.
    void startTrashWatch();
    void offerTrashNotice(const TrashWatch::Offer& offer);
    bool movedByRemoval(const std::string& trashedPath) const;
    void followTrashNotice();
    void styleWindow();
    // False when the application must quit (the authorization was cancelled).
    bool installHelper();
    void firstFill();
    void endStartUp();
    // The show-Apple toggle: rebuilds the catalogue, forgets the selection, shows the list's
    // top and, when allowed, the untrusted-applications tip.
    void rebuildCatalogue();
    void updateCatalogueCount();
    // Measures the sizes of the applications the grid shows, in its order.
    void measureShownSizes();
    void showUntrustedTipIfAny();
    // Asks the server for the malware list off this thread when the list is not fresh, or
    // anyway with `force`; malwareListArrived() takes the answer on this thread.
    void revalidateMalwareList(bool force);
    void malwareListArrived(bool changed);
    void showMalwareListNote();
    // YES or NO, and whether the user chose to delete at once instead of using the Trash.
    void confirmationEnded(int returnCode, bool deleteAtOnce);
    void removalFinished();
    QMessageBox* showAlert(const QString& message, const QString& informative,
                           const QStringList& buttons, const QPixmap& icon = {});
    void showHelperToolAlert();
    void selectPage(const QString& name);
    // Starts the plan source for the analysed application; an answer for an older analysis
    // is dropped.
    void requestPlan(const InstalledAppRef& record);
    void fillPlan();
    QString runningWarning() const;
    void showRunningWarning();
    void planItemChanged(QTreeWidgetItem* item, int column);
    // A location's box: checked, unchecked or partly, as its items are.
    void updateGroupCheck(QTreeWidgetItem* group);
    void updatePlanTitle();
    // The plan's items in the order of the header's sort indicator, within their groups.
    void sortPlan();
    void fillResult();
    void restoreFinished(const std::optional<removal_history::RestoreReport>& report);

    std::unique_ptr<Ui::MainWindow> form_;
    // Children of the stack; they go with the window.
    CataloguePage* cataloguePage_ = nullptr;
    AnalysisPage* analysisPage_ = nullptr;
    ResultPage* resultPage_ = nullptr;
    HistoryPage* historyPage_ = nullptr;
    CatalogueModel* catalogueModel_;
    FileTableModel* fileModel_;

    std::string osVersion_;
    MalwareList malwareList_;
    Catalogue catalogue_{&malwareList_};
    bool tipUntrustedApps_ = false;
    // Requests for the malware list still running; whether the next fill asks anyway (Refresh);
    // whether their answer may show the tip (the fill that started them would have shown it).
    int malwareRequests_ = 0;
    bool revalidateOnRebuild_ = false;
    bool tipWhenListArrives_ = false;
    QLabel* malwareNote_ = nullptr;
    bool helperInstallFailed_ = false;
    bool removing_ = false;
    PlanSource planSource_;
    plan::Plan plan_;
    bool planReady_ = false;
    // Counts the analyses; a plan built for an earlier one is not shown.
    unsigned planRequest_ = 0;
    bool restoring_ = false;
    // The removed application's counts as the analysis measured them, for the result page
    // (the flow forgets the selection once the bundle is gone).
    std::string resultFolders_, resultFiles_;
    std::optional<uint64_t> resultBytes_;  // the bundle's measured size, said in the reader's words
    std::string restoreAppName_;
    std::string restoringId_;  // the removal a restore under way puts back

    AnalysisProgressDialog* progress_ = nullptr;
    UntrustedAppsDialog* untrustedTip_ = nullptr;
    AboutDialog* about_ = nullptr;
    ReviewsDialog* reviews_ = nullptr;
    DifficultyTipDialog* difficultyTip_ = nullptr;
    SelfRemovalDialog* selfRemoval_ = nullptr;
    FirstStartDialog* firstStart_ = nullptr;
    HelpDialog* help_ = nullptr;
    QAction* reportAction_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QString language_;
    CatalogueFilter* catalogueFilter_ = nullptr;
    QSortFilterProxyModel* fileFilter_ = nullptr;
    bool styling_ = false;
    // Unchecked paths of the remembered analysis, applied when its plan arrives.
    std::optional<std::vector<std::string>> pendingUnchecked_;
    QString pageBeforeHistory_;
    FormerAppsDialog* formerApps_ = nullptr;
    ResetDialog* reset_ = nullptr;
    TrashNotice* trashNotice_ = nullptr;
    bool fontsSet_ = false;         // the headings' fonts, set once from the form's
    bool sessionRestored_ = false;  // until then, closing keeps the session of the last run
    // Step 2's lines of the presented analysis, written again at a language switch.
    std::function<void()> analysedWords_;
    std::string trashNoticeBundle_;                      // the trashed bundle the notice speaks of
    std::vector<TrashWatch::Offer> pendingTrashOffers_;  // arrived during a removal
    QPointer<QMessageBox> alert_;

    // Declared so that they go in this order: the analysis job (waits for its run), the
    // worker queue (finishes a running removal or check), the removal flow, the main queue.
    dispatch::MainQueue mainQueue_;
    std::unique_ptr<CatalogueSizes> sizes_;  // goes before the queue its walks answer on
    std::unique_ptr<RemovalFlow> flow_;
    dispatch::GlobalQueue workers_{2};
    // The malware list's requests: one at a time, never holding up an analysis on the workers.
    dispatch::GlobalQueue online_{1};
    std::unique_ptr<AnalysisJob> job_;
    // Goes first: its thread queues work for the main queue until it stops.
    std::unique_ptr<TrashWatch> trashWatch_;
};

}  // namespace vendrel::ui
