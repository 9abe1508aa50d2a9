#include "app/removal/removal_flow.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/analysis/inventory.h"
#include "app/online/report_consent.h"
#include "app/removal/helper_request.h"
#include "common/command_list.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "common/removal_location.h"
#include "common/request_files.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/launchd.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/process.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "platform/trash.h"

namespace vendrel {

std::string RemovalFlow::confirmationText(const std::string& name) {
    return "Are you sure you want to remove " + name + " ?";
}

bool RemovalFlow::isSafeToRemove(const std::string& path) {
    return removal_location::isCanSafeDeletePath(path);
}

void RemovalFlow::confirmationEnded(int returnCode) {
    if (returnCode == kAlertYes)
        removeSelected();
}

plan::Plan RemovalFlow::planFor(const InstalledApp& app, bool withFinder) {
    plan::Inputs in;
    in.installPath = app.installPath.get();
    in.appName = app.name.get();
    in.bundleId = app.bundleId.get();
    in.userHome = platform::homeDirectory();
    in.withFinder = withFinder;
    // The list the record's analysis downloaded, held with the record; only for the bundle it
    // was fetched for.
    if (auto list = app.removalCommandList.get();
        list && !list->commands.empty() && list->installPath == in.installPath)
        in.commandList = std::move(list->commands);
    return plan::build(in);
}

void RemovalFlow::removeSelected() {
    lastRemovalStarted = false;
    lastRemovalCompleted = false;
    outcome = outcome::Removal{};
    resultBeyondBundle.clear();
    const InstalledAppRef record = selected;
    if (!record)
        return;
    lastRemovalStart = std::chrono::system_clock::now();
    const std::string name = record->name.get();
    const std::string installPath = record->installPath.get();

    pendingReportName = name;
    if (!platform::equals65(reportedName, pendingReportName)) {
        reportedName = pendingReportName;
        // Runs when the main thread is free again, after the removal.
        // The user's answer is read when the post would leave: nothing is sent without it.
        mainQueue_.async([this, reported = reportedName] {
            if (services_.postUninstall && report_consent::allowed())
                services_.postUninstall(reported, osVersion_);
        });
    }

    if (!isSafeToRemove(installPath))
        return;
    lastRemovalStarted = true;
    if (plan.items.empty() || plan.installPath != installPath)
        plan = planFor(*record);

    // Whichever front end made the choices (the window, --exclude, a plan file), a launch job
    // and its program stay together when the user kept one of them.
    const auto keptWhole = plan::keepJobsWhole(plan);
    const std::string home = platform::homeDirectory();
    RemovalContext context(Mode::User, home, home, dryRun);
    context.deleteAtOnce = deleteAtOnce;
    for (const auto& path : keptWhole)
        context.record(JournalAction::Skipped, path, plan.find(path)->reason,
                       JournalCause::NotInPlan);
    executor::Options options;
    // The daemon is asked for its part and answers; run as root, this process then takes what
    // the daemon left of it (to root's Trash, under root's record), or all of it without one.
    options.asRoot = removesSystemItemsItself;
    if (services_.sendDeleteRequest || services_.stopSystemJobs)
        options.helper = helper_request::helperFor(
            {deleteAtOnce, {}}, {services_.stopSystemJobs, services_.sendDeleteRequest});
    outcome = executor::execute(plan, context, options);
    lastRemovalCompleted = outcome.bundleGone;

    if (!lastRemovalCompleted) {
        resultName = name + " could not be removed.";
        resultCounts =
            "It is still at " + installPath +
            ". Nothing else was removed. Quit it if it is running, make sure Vendrel's helper is "
            "installed, and try again.";
        resultNote.clear();
        selectedTab = "Step_2";
        return;
    }

    resultCounts = "Altogether " + record->folderCount.get() + " folders and " +
                   record->fileCount.get() + " files were deleted, freed " +
                   record->sizeText.get() + " space.";
    resultBeyondBundle = beyondBundleText();
    if (outcome.success) {
        resultName = name + " has been successfully removed.";
    } else {
        const size_t left = outcome.left.size();
        std::string what;
        if (left > 0)
            what = std::to_string(left) + (left == 1 ? " item of it is" : " items of it are") +
                   " still there";
        if (!outcome.running.empty())
            what += std::string(what.empty() ? "" : " and ") + "some of it is still running";
        if (const size_t remaining = outcome.remaining.size(); remaining > 0)
            what += std::string(what.empty() ? "" : " and ") + std::to_string(remaining) +
                    (remaining == 1 ? " of its registrations is" : " of its registrations are") +
                    " still on the Mac";
        resultName = name + " was removed, but " + what + ".";
    }
    resultNote =
        "Note\xEF\xBC\x9A"
        "If you find the relevant processes of " +
        name + " still running after removal, please restart macOS. The relevant processes of " +
        name + " will be removed automatically after the restart.";
    tipUntrustedApps = false;
    if (services_.rebuildCatalogue)
        services_.rebuildCatalogue();
    selected = nullptr;
    selectedTab = "Step_US";
}

BeyondBundle beyondBundle(const outcome::Removal& removal, const plan::Plan& plan) {
    BeyondBundle counts;
    for (const auto& r : removal.removed) {
        const plan::Item* item = plan.find(r.path);
        if (!item || item->kind == plan::Kind::Bundle)
            continue;
        switch (r.where) {
            case outcome::Destination::RootTrash:
                ++counts.toRoot;
                break;
            case outcome::Destination::Deleted:
                ++counts.deleted;
                break;
            case outcome::Destination::UserTrash:
            case outcome::Destination::PutBack:
                ++counts.toUser;
                break;
            case outcome::Destination::Recorded:
                ++counts.recorded;
                continue;
        }
        counts.bytes += item->size.value_or(0);
    }
    return counts;
}

// What went besides the bundle, and where.
std::string RemovalFlow::beyondBundleText() const {
    const auto [toUser, toRoot, deleted, recorded, bytes] = beyondBundle(outcome, plan);
    const size_t all = toUser + toRoot + deleted;
    if (all == 0)
        return {};
    const auto items = [](size_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); };
    std::string where;
    const auto add = [&where](const std::string& part) {
        where += (where.empty() ? "" : ", ") + part;
    };
    if (toUser)
        add(std::to_string(toUser) + " to your Trash");
    if (toRoot)
        add(std::to_string(toRoot) + " to the administrator's Trash");
    if (deleted)
        add(std::to_string(deleted) + " deleted");
    return "Besides the application, " + items(all) + " (" + files::sizeText(bytes) +
           ") went: " + where + ".";
}

}  // namespace vendrel
