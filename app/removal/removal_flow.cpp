#include "app/removal/removal_flow.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/analysis/inventory.h"
#include "app/online/report_consent.h"
#include "common/removal_history.h"
#include "common/command_list.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/processes.h"
#include "common/registered_components.h"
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

namespace {

// The daemon's part of the plan: its checked items, by path (a command list action by its
// line). Without any, an earlier list must not act for this removal: the daemon then removes
// the bundle alone.
void writePlanRequest(const plan::Plan& plan, bool deleteAtOnce) {
    request_files::PlanList list{plan.installPath, plan.checkedPaths(plan::Remover::Daemon),
                                 deleteAtOnce};
    const std::string contents = requestFilesFolder();
    if (list.paths.empty())
        request_files::removePlanList(contents);
    else
        request_files::writePlanList(contents, list);  // unwritten: the daemon's items stay
}

// The labels of the launch jobs the plan removes, read before their property lists go.
std::vector<std::pair<std::string, std::string>> jobLabels(const plan::Plan& plan) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& item : plan.items) {
        if (!item.checked || (item.path.find("/LaunchDaemons/") == std::string::npos &&
                              item.path.find("/LaunchAgents/") == std::string::npos))
            continue;
        if (auto job = platform::plist::readDictionary(item.path))
            if (const std::string* label = platform::plist::stringForKey(*job, "Label"))
                out.emplace_back(item.path, *label);
    }
    return out;
}

// Whether the plan has a checked launch job that the daemon stops and removes.
bool hasCheckedSystemJob(const plan::Plan& plan) {
    for (const auto& c : plan.registered)
        if (c.kind == registered::Kind::LaunchJob)
            if (const plan::Item* item = plan.find(c.path);
                item && item->checked && item->remover == plan::Remover::Daemon)
                return true;
    return false;
}

// Jobs and extensions keep running until they are unloaded or the machine restarts.
bool takesARestart(const plan::Item& item) {
    for (const char* folder :
         {"/LaunchDaemons/", "/LaunchAgents/", "/Extensions/", "/PrivilegedHelperTools/"})
        if (item.path.find(folder) != std::string::npos)
            return true;
    return false;
}

}  // namespace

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
    outcome = Outcome{};
    resultBeyondBundle.clear();
    const InstalledAppRef record = selected;
    if (!record)
        return;
    lastRemovalStart = std::chrono::system_clock::now();
    const std::string name = record->name.get();
    const std::string installPath = record->installPath.get();
    const std::string publisher = record->bundleId.get();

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

    // The application's part of the plan: its own items, and, when it runs as root, the
    // daemon's too (after the daemon had its turn, whatever is left of them).
    const bool asRoot = removesSystemItemsItself;
    // Whichever front end made the choices (the window, --exclude, a plan file), a launch job
    // and its program stay together when the user kept one of them.
    const auto keptWhole = plan::keepJobsWhole(plan);
    for (const auto& item : plan.items)
        if (!item.checked)
            outcome.unchecked.push_back(item.path);
    const std::string home = platform::homeDirectory();
    RemovalContext context(Mode::User, home, home, dryRun);
    context.deleteAtOnce = deleteAtOnce;
    for (const auto& path : keptWhole)
        context.record(JournalAction::Skipped, path, plan.find(path)->reason);
    plan::applyTo(context, plan, [asRoot](const plan::Item& item) {
        return item.remover == plan::Remover::Application || asRoot;
    });
    std::optional<removal_history::Recorder> history;
    // What is deleted at once cannot be put back, so such a removal has no history to restore.
    if (!dryRun && !deleteAtOnce) {
        history.emplace(home, name, installPath, lastRemovalStart);
        context.willMove = [&history](const std::string& p) { history->willMove(p); };
        context.moved = [&history](const std::string& p, const std::string& t) {
            history->moved(p, t);
        };
        outcome.historyId = history->id();
    }

    const auto jobs = jobLabels(plan);
    // Jobs are stopped before anything moves: a job whose files went keeps running, and one
    // with KeepAlive would be started again from what is left.
    // What the daemon is sent (system jobs, packages, system places) is its own to stop and
    // remove: the application, even as root, would race it for the same paths.
    const bool takesSystemRegistrations = asRoot && !services_.sendDeleteRequest;
    registered::stopJobs(context, plan, takesSystemRegistrations);
    if (services_.stopSystemJobs && !dryRun && hasCheckedSystemJob(plan)) {
        // The daemon reads which of its jobs the user left checked from the plan list.
        writePlanRequest(plan, deleteAtOnce);
        services_.stopSystemJobs();
    }
    processes::killByName(context, name);
    platform::sleepSeconds(1.0);
    processes::killInFolder(context, installPath);
    platform::sleepSeconds(1.0);
    {
        SourceScope source(context, "bundle");
        files::moveToTrash(context, installPath);
    }
    if (!dryRun)
        writePlanRequest(plan, deleteAtOnce);
    if (services_.sendDeleteRequest)
        services_.sendDeleteRequest();

    // A dry run moves nothing, so its outcome is judged like a real one would be.
    lastRemovalCompleted = dryRun || !platform::fs::attributesOfItem(installPath);
    if (lastRemovalCompleted) {
        const auto withheld = registered::removeItems(context, plan, takesSystemRegistrations);
        extended_delete::run(context, installPath, name, publisher, std::nullopt);
        // The command list's lines that remove items inside the home are the application's:
        // those items go to the user's own Trash. The daemon ran the rest as root.
        if (plan.commandList)
            command_list::run(context, *plan.commandList);
        leftovers::removeFindings(context, plan::checkedFindings(plan), asRoot);
        registered::forgetReceipts(context, plan, takesSystemRegistrations, withheld);
    }
    if (history)
        history->finish(std::chrono::system_clock::now());
    outcome.journal = context.journal;
    verify(context, jobs);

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

// Looks again after the removal: where each checked item went (the application's moves from
// its journal, the daemon's from root's Trash), what is still there and why, and whether the
// application still runs.
std::string RemovalFlow::beyondBundleText() const {
    size_t toUser = 0, toRoot = 0, deleted = 0;
    uint64_t bytes = 0;
    for (const auto& r : outcome.removed) {
        const plan::Item* item = plan.find(r.path);
        if (!item || item->kind == plan::Kind::Bundle)
            continue;
        bytes += item->size.value_or(0);
        if (r.where == "root's Trash")
            ++toRoot;
        else if (r.where == "deleted")
            ++deleted;
        else
            ++toUser;
    }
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

void RemovalFlow::verify(const RemovalContext& context,
                         const std::vector<std::pair<std::string, std::string>>& jobs) {
    const auto [movedByApp, failed, movedByDaemon] = removal_history::movesSeen(
        context.journal,
        dryRun ? std::nullopt
               : std::optional<std::chrono::system_clock::time_point>(lastRemovalStart));

    const bool daemonRan = static_cast<bool>(services_.sendDeleteRequest);
    // Where launchd answers, whether a job still runs is known (it is reported below, and only
    // then a restart is asked for); a job's property list or program that went says nothing.
    const auto loaded =
        jobs.empty() || dryRun ? platform::launchd::Reply{} : platform::launchd::list();
    const bool launchdAnswered = loaded.reached && loaded.ok;
    std::set<std::string> jobFiles;
    if (launchdAnswered)
        for (const auto& c : plan.registered)
            if (c.kind == registered::Kind::LaunchJob || c.kind == registered::Kind::JobProgram)
                jobFiles.insert(c.path);
    for (const auto& item : plan.items) {
        if (!item.checked)
            continue;
        const auto component =
            std::find_if(plan.registered.begin(), plan.registered.end(),
                         [&item](const registered::Component& c) { return c.path == item.path; });
        const std::string steps = component != plan.registered.end() ? component->steps : "";
        if (item.isAction() && steps.empty()) {
            // A command list line has nothing to look at afterwards; the daemon ran it.
            continue;
        }
        // A configuration or login item the system keeps is there until the user removes it.
        const bool present =
            !dryRun && (item.isAction() || platform::fs::attributesOfItem(item.path).has_value());
        if (!present) {
            Outcome::Removed r{item.path, "deleted", {}};
            if (auto it = movedByApp.find(item.path); it != movedByApp.end())
                r = {item.path, dryRun ? "would go to the user's Trash" : "user's Trash",
                     it->second};
            else if (auto d = movedByDaemon.find(item.path); d != movedByDaemon.end())
                r = {item.path, "root's Trash", d->second};
            outcome.removed.push_back(std::move(r));
            if (takesARestart(item) && !jobFiles.count(item.path))
                outcome.needsRestart = true;
            continue;
        }
        Outcome::Left left{item.path, "", ""};
        if (lastRemovalCompleted && !steps.empty()) {
            left.reason = "the system keeps it until it is removed in the system's settings";
            left.advice = steps;
        } else if (!lastRemovalCompleted) {
            left.reason = "the application is still installed";
            left.advice = "Quit it and remove it again.";
        } else if (auto f = failed.find(item.path); f != failed.end()) {
            left.reason = "could not be moved: " + f->second;
            left.advice = "Check that it is not in use, then remove it again.";
        } else if (item.remover == plan::Remover::Daemon && !removesSystemItemsItself) {
            left.reason = daemonRan ? "the helper did not remove it (it needs administrator rights)"
                                    : "it needs administrator rights";
            left.advice =
                "Make sure Vendrel's helper is installed (an administrator approves it), "
                "then remove the application again.";
        } else {
            left.reason = "it is still there";
            left.advice = "Remove it again, or move it to the Trash yourself.";
        }
        outcome.left.push_back(std::move(left));
    }
    for (const auto& app : platform::runningApplications())
        if (platform::isWithin(app.bundlePath, plan.installPath))
            outcome.running.push_back(app.bundlePath + " (process " + std::to_string(app.pid) +
                                      ")");
    // A job whose property list went may still be loaded, its program running, until it is
    // unloaded or the Mac restarts. Only the launchd stand-in knows; without it, nothing is said.
    if (!jobs.empty() && !dryRun) {
        if (launchdAnswered) {
            std::istringstream lines(loaded.text);
            for (std::string line; std::getline(lines, line);) {
                const std::string label = line.substr(0, line.find('\t'));
                for (const auto& [plist, jobLabel] : jobs)
                    if (label == jobLabel)
                        outcome.running.push_back("the launch job " + label + " (" + plist +
                                                  ") is still loaded");
            }
        }
    }
    std::vector<std::string> programs;
    for (const auto& c : plan.registered)
        if (c.kind == registered::Kind::LaunchJob && !c.program.empty())
            if (const plan::Item* item = plan.find(c.path); item && item->checked)
                programs.push_back(c.program);
    if (!dryRun)
        for (const auto& process : platform::runningPrograms(programs))
            outcome.running.push_back(process.bundlePath + " (process " +
                                      std::to_string(process.pid) + ")");
    if (!outcome.running.empty())
        outcome.needsRestart = true;
    outcome.success = lastRemovalCompleted && outcome.left.empty() && outcome.running.empty();
}

}  // namespace vendrel
