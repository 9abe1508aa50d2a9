// The removal request flow: the part of the main window controller that removes the selected
// application once the user has confirmed it. Runs on the main thread.
//
// The window and the command line both remove through it, so the plan, the history, the
// verification and the result are made in this one place.
//
//   1. remember the name in progress; queue the uninstall report once per new name, sent only
//      when the user allowed it (report_consent);
//   2. the location check (refused: nothing happens, the page stays);
//   3. the plan, carried out by the removal executor (common/removal_executor.h): stop, the
//      bundle, the daemon's part (its answer awaited), what the application registered, the
//      engine, the finder's items, receipts last, and the look-again;
//   4. the result page, the catalogue rebuild without the untrusted tip, the page "Step_US".
//
// The plan is the order: nothing the plan leaves unchecked goes, and items inside the user's
// home go to the user's own Trash (the daemon leaves them to the application). Every move is
// written to the removal's history before the next begins, so a removal cut short can be put
// back.
//
// A removal that did not complete is never reported as a success: when the bundle is still at
// its install path (it could not be moved and the daemon did not remove it), nothing else is
// removed, the result says so, the catalogue keeps the selection and the page stays on
// "Step_2" so the user can try again. "successfully removed" is said only when no checked item
// is left and no process of the application runs.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/catalogue/installed_app.h"
#include "app/dispatch.h"
#include "common/journal.h"
#include "common/removal_executor.h"
#include "common/removal_outcome.h"
#include "common/removal_plan.h"
#include "platform/system.h"

namespace vendrel {

// What went besides the bundle: how many items to each place, and their size. Entries taken out
// of a shared store land in no Trash and have no size: they are counted apart (`recorded`), not
// in all() nor in the bytes.
struct BeyondBundle {
    size_t toUser = 0;
    size_t toRoot = 0;
    size_t deleted = 0;
    size_t recorded = 0;
    uint64_t bytes = 0;
    size_t all() const { return toUser + toRoot + deleted; }
};
BeyondBundle beyondBundle(const outcome::Removal& removal, const plan::Plan& plan);

class RemovalContext;

// What the flow needs from the rest of the application. The desktop controller and the
// command line pass the real operations; nothing here is a stand-in.
struct RemovalServices {
    // daemon_client::sendRemovalRequest: the daemon carries out its part of the plan (the
    // request folder names it) and answers, bounded, with what it did.
    std::function<executor::HelperCall(const std::string& requestName)> sendDeleteRequest;
    // daemon_client::sendStopJobsRequest: before anything moves, the daemon stops the
    // application's system launch jobs (those its request names and its own plan finds).
    std::function<bool(const std::string& requestName)> stopSystemJobs;
    // CloudReport postUninstall with (name, OS version); starts the post and returns.
    std::function<void(const std::string& name, const std::string& osVersion)> postUninstall;
    // The show-Apple check box's action: rebuilds the catalogue (which forgets the
    // selection).
    std::function<void()> rebuildCatalogue;
};

class RemovalFlow {
  public:
    static constexpr int kAlertNo = 1000;
    static constexpr int kAlertYes = 1001;

    RemovalFlow(dispatch::MainQueue& mainQueue, RemovalServices services, std::string osVersion)
        : mainQueue_(mainQueue), services_(std::move(services)), osVersion_(std::move(osVersion)) {}

    // The confirmation's question: "Are you sure you want to remove %@ ?".
    static std::string confirmationText(const std::string& name);
    // The location check: where a bundle may lie for the system to remove it.
    static bool isSafeToRemove(const std::string& path);

    // The alert's end: 1001 ("YES") starts the removal; any other code does nothing.
    void confirmationEnded(int returnCode);
    // Carries out the removal of selected.
    void removeSelected();

    // The plan the user saw, with the user's checks. Without items the flow builds the
    // selected application's plan itself (planFor), every item as it starts.
    plan::Plan plan;
    // A rehearsal: every removing action is journalled and none is done; no history.
    bool dryRun = false;
    // The user chose to delete the checked items at once instead of moving them to the Trash
    // (the application's items and, through the plan list, the daemon's): nothing can be put
    // back, and the removal leaves no history.
    bool deleteAtOnce = false;
    // Whether this process removes the daemon's items itself (it runs as root) after the
    // daemon had its turn, or leaves them to the daemon.
    bool removesSystemItemsItself = platform::runsAsRoot();

    // What the last removal did, item by item, as the result page and the command line show it.
    outcome::Removal outcome;
    // State shared with the main window controller.
    InstalledAppRef selected;
    std::string reportedName;
    std::string pendingReportName;
    bool tipUntrustedApps = false;

    // The result page and the selected tab.
    std::string resultName;
    std::string resultCounts;
    std::string resultNote;
    // What went besides the bundle, and where ("Besides the application, 6 items (270.92 KB)
    // went: 6 to your Trash."); empty when nothing else went.
    std::string resultBeyondBundle;
    std::string selectedTab = "Step_2";
    // Outcome of the last removal: whether it ran past the location check, and whether the
    // bundle is gone from its install path.
    bool lastRemovalStarted = false;
    bool lastRemovalCompleted = false;
    std::chrono::system_clock::time_point lastRemovalStart;

    // The plan of an installed application as the analysis left it: its command list (when the
    // analysis downloaded one for this install path) and, with `withFinder`, the finder's items.
    static plan::Plan planFor(const InstalledApp& app, bool withFinder = true);

  private:
    std::string beyondBundleText() const;

    dispatch::MainQueue& mainQueue_;
    RemovalServices services_;

  public:
    const std::string osVersion_;
};

}  // namespace vendrel
