#include "common/removal_executor.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "common/command_list.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/leftover_match.h"
#include "common/processes.h"
#include "common/registered_components.h"
#include "common/removal_context.h"
#include "common/removal_history.h"
#include "common/shared_entries.h"
#include "platform/fs.h"
#include "platform/launchd.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/process.h"
#include "platform/trash.h"

namespace vendrel::executor {
namespace {

using outcome::Destination;
using outcome::StayReason;

bool present(const std::string& path) {
    return platform::fs::attributesOfItem(path).has_value();
}

bool inside(const std::string& path, const std::string& folder) {
    return !folder.empty() && platform::isWithin(path, folder);
}

// Jobs and extensions keep running until they are unloaded or the machine restarts.
bool takesARestart(const plan::Item& item) {
    for (const char* folder :
         {"/LaunchDaemons/", "/LaunchAgents/", "/Extensions/", "/PrivilegedHelperTools/"})
        if (item.path.find(folder) != std::string::npos)
            return true;
    return false;
}

bool isLaunchJobPlist(const std::string& path) {
    return path.find("/LaunchDaemons/") != std::string::npos ||
           path.find("/LaunchAgents/") != std::string::npos;
}

class Execution {
  public:
    Execution(const plan::Plan& plan, RemovalContext& context, const Options& options)
        : plan_(plan), context_(context), options_(options) {}

    outcome::Removal run() {
        const auto started = std::chrono::system_clock::now();
        for (const auto& item : plan_.items)
            if (!item.checked)
                out_.unchecked.push_back(item.path);
        plan::applyTo(context_, plan_, [this](const plan::Item& item) { return takes(item); });
        routeTrash();
        startHistory(started);
        readJobs();

        stop();
        if (options_.removesApplication) {
            const plan::Item* bundle = plan_.find(plan_.installPath);
            if (bundle && takes(*bundle)) {
                SourceScope source(context_, "bundle");
                files::moveToTrash(context_, plan_.installPath);
            }
        }
        askHelper();
        out_.bundleGone =
            !options_.removesApplication || context_.dryRun || !present(plan_.installPath);
        if (out_.bundleGone)
            removeTheRest();
        finishHistory();
        // The hooks speak to this execution's records: none outlives it in the caller's context.
        context_.willMove = nullptr;
        context_.moved = nullptr;
        context_.willDelete = nullptr;
        context_.notDeleted = nullptr;
        context_.trashFolderFor = nullptr;
        out_.journal = context_.journal;
        lookAgain();
        return std::move(out_);
    }

  private:
    bool takes(const plan::Item& item) const {
        return item.checked && (item.remover == plan::Remover::Application || options_.asRoot);
    }

    bool recordsHistory() const { return !context_.dryRun; }
    // What is deleted at once is recorded, and can still not be put back: the entries of
    // shared stores are then not kept for a restore either.
    bool keepsForRestore() const { return recordsHistory() && !context_.deleteAtOnce; }

    // The application's own items: what lies in the user's home, and the bundle, which the
    // application moves to the user's Trash whoever runs it (the user puts it back without an
    // administrator). Everything else is a system item.
    bool isUsersItem(const std::string& path) const {
        return inside(path, context_.userHome) ||
               (options_.removesApplication && inside(path, plan_.installPath));
    }

    // Vendrel run as root for a user: the user's items to the user's Trash, the system's to
    // root's. The daemon's home is root's, so its own Trash is root's already.
    void routeTrash() {
        if (!options_.asRoot || options_.isHelper)
            return;
        context_.trashFolderFor = [this](const std::string& path) {
            return isUsersItem(path) ? platform::appendPathComponent(context_.userHome, ".Trash")
                                     : std::string(platform::trash::kRootTrashFolder);
        };
    }

    bool movesToRootsRecord(const std::string& path) const {
        return options_.isHelper || (options_.asRoot && !isUsersItem(path));
    }

    removal_history::Recorder& recorderFor(const std::string& path) {
        if (!movesToRootsRecord(path))
            return *userRecord_;
        if (!rootRecord_) {
            const std::string forRemoval = options_.isHelper
                                               ? options_.forRemoval
                                               : (userRecord_ ? userRecord_->id() : std::string());
            rootRecord_.emplace(removal_history::Recorder::ForDaemon{context_.userHome, forRemoval},
                                plan_.appName, recordedPath(), std::chrono::system_clock::now());
        }
        return *rootRecord_;
    }

    std::string recordedPath() const {
        return plan_.installPath.empty() ? plan_.bundleId : plan_.installPath;
    }

    void startHistory(std::chrono::system_clock::time_point started) {
        if (!recordsHistory())
            return;
        if (!options_.isHelper) {
            userRecord_.emplace(context_.userHome, plan_.appName, recordedPath(), started);
            out_.historyId = userRecord_->id();
        }
        context_.willMove = [this](const std::string& path) { recorderFor(path).willMove(path); };
        context_.moved = [this](const std::string& path, const std::string& trashed) {
            recorderFor(path).moved(path, trashed);
        };
        context_.willDelete = [this](const std::string& path) {
            recorderFor(path).willDelete(path);
        };
        context_.notDeleted = [this](const std::string& path) {
            recorderFor(path).notDeleted(path);
        };
    }

    void finishHistory() {
        const auto now = std::chrono::system_clock::now();
        if (userRecord_)
            userRecord_->finish(now);
        if (rootRecord_)
            rootRecord_->finish(now);
        // The daemon's answer names root's record of its moves.
        if (options_.isHelper && rootRecord_)
            out_.historyId = rootRecord_->id();
    }

    // The labels of the checked launch jobs, read before their property lists move.
    void readJobs() {
        for (const auto& c : plan_.registered)
            if (c.kind == registered::Kind::LaunchJob && !c.label.empty())
                if (const plan::Item* item = plan_.find(c.path); item && item->checked)
                    jobs_.emplace_back(c.path, c.label);
        for (const auto& item : plan_.items) {
            if (!item.checked || item.isAction() || !isLaunchJobPlist(item.path) ||
                std::any_of(jobs_.begin(), jobs_.end(),
                            [&](const auto& job) { return job.first == item.path; }))
                continue;
            if (auto job = platform::plist::readDictionary(item.path))
                if (const std::string* label = platform::plist::stringForKey(*job, "Label"))
                    jobs_.emplace_back(item.path, *label);
        }
    }

    bool hasCheckedHelperJob() const {
        for (const auto& c : plan_.registered)
            if (c.kind == registered::Kind::LaunchJob)
                if (const plan::Item* item = plan_.find(c.path);
                    item && item->checked && item->remover == plan::Remover::Daemon)
                    return true;
        return false;
    }

    // Jobs are stopped before anything moves: a job whose files went keeps running, and one
    // with KeepAlive would be started again from what is left.
    void stop() {
        registered::stopJobs(context_, plan_, options_.asRoot);
        if (options_.helper && options_.helper->stopJobs && !context_.dryRun &&
            hasCheckedHelperJob())
            options_.helper->stopJobs(plan_);
        if (!options_.removesApplication || options_.isHelper)
            return;
        processes::killByName(context_, plan_.appName);
        processes::killInFolder(context_, plan_.installPath);
    }

    bool helperHasWork() const {
        if (options_.removesApplication && present(plan_.installPath))
            return true;
        return std::any_of(plan_.items.begin(), plan_.items.end(), [](const plan::Item& item) {
            return item.checked && item.remover == plan::Remover::Daemon;
        });
    }

    void askHelper() {
        if (!options_.helper || !options_.helper->carryOut || context_.dryRun || !helperHasWork())
            return;
        const HelperCall call = options_.helper->carryOut(plan_, out_.historyId);
        out_.helper = call.part;
        if (call.part == outcome::HelperPart::Answered && call.answer)
            helperAnswer_ = call.answer;
    }

    void removeTheRest() {
        const bool asRoot = options_.asRoot;
        const auto withheld = registered::removeItems(context_, plan_, asRoot);
        if (options_.removesApplication) {
            const bool root = context_.mode == Mode::Root;
            extended_delete::run(context_, plan_.installPath, plan_.appName, plan_.bundleId,
                                 root ? plan_.commandList : std::nullopt);
            // The command list's lines that remove items inside the home are the
            // application's: those items go to the user's own Trash. The helper runs the rest.
            if (!root && plan_.commandList)
                command_list::run(context_, *plan_.commandList);
        }
        std::vector<leftovers::Finding> findings;
        for (const auto& f : plan::checkedFindings(plan_))
            if ((asRoot || !f.system) && !(withheld && withheld->count(f.path)))
                findings.push_back(f);
        leftovers::removeFindings(context_, findings, asRoot);
        if (!options_.removesApplication)
            removeItemByItem(withheld);
        // Permissions, passwords and settings entries, each edited out of its shared store and
        // kept in the record of this removal (in the daemon, the user's removal's id).
        const std::string recordId = !keepsForRestore()  ? std::string()
                                     : options_.isHelper ? options_.forRemoval
                                                         : out_.historyId;
        shared_ = shared_entries::remove(
            plan_, context_, [this](const plan::Item& item) { return takes(item); }, recordId);
        registered::forgetReceipts(context_, plan_, asRoot, withheld);
    }

    // A reset's and a removed application's items have no remover that finds them again: each
    // checked item this process takes is moved by itself. (An application's removal leaves
    // every item to the remover that found it; an item none of them reaches stays, and the
    // look-again says so.) What the registered components decide on themselves stays theirs:
    // jobs and their programs go as pairs, receipts last, and what the system keeps is only
    // named.
    void removeItemByItem(const registered::Withheld& withheld) {
        std::unordered_set<std::string> theirs;
        for (const auto& c : plan_.registered)
            if (c.kind == registered::Kind::LaunchJob || c.kind == registered::Kind::JobProgram ||
                c.kind == registered::Kind::Receipt || !c.steps.empty())
                theirs.insert(c.path);
        for (const auto& item : plan_.items) {
            if (!takes(item) || item.isAction() || item.kind == plan::Kind::Bundle ||
                theirs.count(item.path) || (withheld && withheld->count(item.path)) ||
                context_.dryRun || !present(item.path))
                continue;
            SourceScope source(context_, item.source);
            files::moveToTrash(context_, item.path);
        }
    }

    // ---- The look again ----

    struct Seen {
        std::unordered_map<std::string, std::string> moved;  // path: where in a Trash
        std::unordered_set<std::string> deleted;
        std::unordered_map<std::string, const JournalEntry*> failed;
        std::unordered_map<std::string, const JournalEntry*> kept;
    };

    Destination trashOf(const std::string& trashedPath) const {
        return inside(trashedPath, std::string(platform::trash::kRootTrashFolder))
                   ? Destination::RootTrash
                   : Destination::UserTrash;
    }

    outcome::Stayed whyStayed(const plan::Item& item, const Seen& seen,
                              const std::string& steps) const {
        outcome::Stayed s{item.path, StayReason::StillThere, {}, {}};
        if (!out_.bundleGone && item.kind != plan::Kind::Bundle) {
            s.why = StayReason::ApplicationStays;
            return s;
        }
        if (!steps.empty()) {
            s.why = StayReason::SystemKeepsIt;
            s.detail = steps;
            return s;
        }
        if (auto f = seen.failed.find(item.path); f != seen.failed.end()) {
            const JournalEntry& e = *f->second;
            if (e.action == JournalAction::RefusedByGuard) {
                s.why = StayReason::Protected;
                s.detail = e.detail;
                return s;
            }
            auto failed = outcome::stayedAfterFailedMove(item.path, e.errorNumber);
            if (failed.why == StayReason::Failed)
                failed.detail = e.detail;
            // A flag that locks the item, or the folder it must leave, refuses root as well;
            // the user clears it, so the result names the locked one.
            if (failed.why == StayReason::PermissionDenied) {
                for (const std::string& path :
                     {item.path, platform::deletingLastPathComponent(item.path)})
                    if (platform::fs::isLocked(path)) {
                        failed.why = StayReason::Immutable;
                        failed.innermost = path;
                        break;
                    }
            }
            return failed;
        }
        if (auto k = seen.kept.find(item.path); k != seen.kept.end()) {
            s.why = StayReason::KeptWithPartner;
            s.detail = k->second->other;
            return s;
        }
        if (item.remover == plan::Remover::Daemon && !options_.asRoot) {
            if (helperAnswer_) {
                if (const auto* left = find(helperAnswer_->left, item.path))
                    return *left;
                s.why = StayReason::NotInHelpersPlan;
                return s;
            }
            switch (out_.helper) {
                case outcome::HelperPart::NoAnswer:
                    s.why = StayReason::HelperDidNotAnswer;
                    break;
                case outcome::HelperPart::Refused:
                    s.why = StayReason::HelperRefused;
                    break;
                default:
                    s.why = StayReason::NeedsHelper;
                    break;
            }
        }
        return s;
    }

    template <typename T>
    static const T* find(const std::vector<T>& list, const std::string& path) {
        for (const auto& entry : list)
            if (entry.path == path)
                return &entry;
        return nullptr;
    }

    // The entries of shared stores: what their removal said, or the helper's answer for its own.
    void lookAtEntries(const Seen& seen) {
        for (const auto& item : plan_.items) {
            if (!item.checked || !shared_entries::isEntry(item) ||
                (options_.isHelper && !takes(item)))
                continue;
            if (const auto* gone = find(shared_.removed, item.path)) {
                out_.removed.push_back(*gone);
            } else if (const auto* left = find(shared_.left, item.path)) {
                out_.left.push_back(*left);
            } else if (const auto* theirs =
                           helperAnswer_ ? find(helperAnswer_->removed, item.path) : nullptr) {
                out_.removed.push_back(*theirs);
            } else {
                out_.left.push_back(whyStayed(item, seen, {}));
            }
        }
    }

    void lookAgain() {
        Seen seen;
        const auto entries = context_.journal.entries();
        for (const auto& e : entries) {
            switch (e.action) {
                case JournalAction::MovedToTrash:
                    seen.moved[e.subject] = e.detail;
                    break;
                case JournalAction::ForceRemoved:
                    seen.deleted.insert(e.subject);
                    break;
                case JournalAction::TrashFailed:
                case JournalAction::RefusedByGuard:
                    seen.failed[e.subject] = &e;
                    break;
                case JournalAction::Skipped:
                    if (e.cause == JournalCause::KeptWithProgram ||
                        e.cause == JournalCause::KeptWithPackageFiles)
                        seen.kept[e.subject] = &e;
                    break;
                default:
                    break;
            }
        }
        const bool dryRun = context_.dryRun;
        // Where launchd answers, whether a job still runs is known (it is reported below, and
        // only then a restart is asked for); a job's property list or program that went says
        // nothing.
        const auto loaded =
            jobs_.empty() || dryRun ? platform::launchd::Reply{} : platform::launchd::list();
        const bool launchdAnswered = loaded.reached && loaded.ok;
        std::set<std::string> jobFiles;
        if (launchdAnswered)
            for (const auto& c : plan_.registered)
                if (c.kind == registered::Kind::LaunchJob || c.kind == registered::Kind::JobProgram)
                    jobFiles.insert(c.path);
        std::unordered_map<std::string, const registered::Component*> components;
        for (const auto& c : plan_.registered)
            components.emplace(c.path, &c);

        for (const auto& item : plan_.items) {
            if (!item.checked)
                continue;
            // The helper's part is the helper's to report: in its own run, an item it does not
            // take is the application's.
            if (options_.isHelper && !takes(item))
                continue;
            const auto c = components.find(item.path);
            const std::string steps = c != components.end() ? c->second->steps : std::string();
            // A command list's line has nothing to look at afterwards; the helper ran it.
            if (item.isAction() && steps.empty())
                continue;
            const bool there = !dryRun && (item.isAction() || present(item.path));
            if (!there) {
                outcome::Gone g{item.path, Destination::Deleted, {}};
                if (auto m = seen.moved.find(item.path); m != seen.moved.end())
                    g = {item.path, dryRun ? Destination::UserTrash : trashOf(m->second),
                         m->second};
                else if (seen.deleted.count(item.path))
                    g.where = Destination::Deleted;
                else if (helperAnswer_)
                    if (const auto* theirs = find(helperAnswer_->removed, item.path))
                        g = *theirs;
                out_.removed.push_back(std::move(g));
                if (takesARestart(item) && !jobFiles.count(item.path))
                    out_.needsRestart = true;
                continue;
            }
            out_.left.push_back(whyStayed(item, seen, steps));
        }
        lookAtEntries(seen);
        if (dryRun) {
            out_.success = out_.bundleGone && out_.left.empty();
            return;
        }
        if (options_.removesApplication && !options_.isHelper)
            for (const auto& app : platform::runningApplications())
                if (platform::isWithin(app.bundlePath, plan_.installPath))
                    out_.running.push_back(
                        {outcome::Running::Kind::Process, app.pid, app.bundlePath, {}});
        // A job whose property list went may still be loaded, its program running, until it
        // is unloaded or the Mac restarts. Only launchd knows; without it, nothing is said.
        if (launchdAnswered) {
            std::istringstream lines(loaded.text);
            for (std::string line; std::getline(lines, line);) {
                const std::string label = line.substr(0, line.find('\t'));
                for (const auto& [plist, jobLabel] : jobs_)
                    if (label == jobLabel)
                        out_.running.push_back(
                            {outcome::Running::Kind::LaunchJob, 0, plist, label});
            }
        }
        const std::vector<std::string> programs = plan::checkedJobPrograms(plan_);
        if (!programs.empty())
            for (const auto& process : platform::runningPrograms(programs))
                out_.running.push_back(
                    {outcome::Running::Kind::Process, process.pid, process.bundlePath, {}});
        if (!out_.running.empty())
            out_.needsRestart = true;
        lookForRegistrations();
        out_.success =
            out_.bundleGone && out_.left.empty() && out_.running.empty() && out_.remaining.empty();
    }

    // After the application went (not after a reset, which keeps it): what it registered with
    // the system is looked for once more, on the volume as it is now, and whatever of it is still
    // there beyond what the plan reports already (and what the user kept) is reported: a job or
    // helper the plan did not hold, a kernel or system extension, an input method, a link into
    // the removed bundle, a job launchd still has loaded.
    void lookForRegistrations() {
        if (options_.isHelper || plan_.installPath.empty() || present(plan_.installPath))
            return;
        const auto ownership = leftovers::Ownership::forRemoval(plan_.installPath, plan_.appName,
                                                                plan_.bundleId, context_.userHome);
        registered::Search search;
        search.packages = false;
        const auto found = registered::find(*ownership, context_.userHome, search);
        std::vector<std::string> reported = out_.unchecked;
        for (const auto& l : out_.left)
            reported.push_back(l.path);
        const auto isReported = [&](const std::string& path) {
            return std::any_of(reported.begin(), reported.end(), [&](const std::string& r) {
                return !r.empty() && r.front() == '/' && platform::isWithin(path, r);
            });
        };
        std::set<std::string> labels;
        for (const auto& c : found) {
            if (!c.checked || isReported(c.path))
                continue;
            using K = outcome::Remaining::Kind;
            std::optional<K> kind;
            if (c.kind == registered::Kind::LaunchJob)
                kind = K::LaunchJob;
            else if (c.kind == registered::Kind::Link)
                kind = K::CommandLineLink;
            else if (platform::isWithin(c.path, "/Library/PrivilegedHelperTools", true))
                kind = K::PrivilegedHelper;
            else if (c.kind == registered::Kind::SystemComponent && c.path.ends_with(".kext"))
                kind = K::KernelExtension;
            else if (c.kind == registered::Kind::SystemComponent &&
                     c.path.ends_with(".systemextension"))
                kind = K::SystemExtension;
            else if (c.kind == registered::Kind::PlugIn &&
                     c.path.find("/Input Methods/") != std::string::npos)
                kind = K::InputMethod;
            if (!kind)
                continue;
            if (!c.label.empty())
                labels.insert(c.label);
            out_.remaining.push_back({*kind, c.path, c.label, c.steps});
        }
        // Jobs launchd still has loaded under the application's identifier or its maker's
        // prefix, beyond those reported already (running, or found on disk above) and those
        // the user kept.
        const std::string maker = registered::makerPrefix(*ownership, context_.userHome);
        const auto ours = [&](const std::string& label) {
            return (!plan_.bundleId.empty() &&
                    leftovers::identifierMatches(label, plan_.bundleId)) ||
                   (!maker.empty() && leftovers::identifierMatches(label, maker));
        };
        for (const auto& r : out_.running)
            labels.insert(r.label);
        for (const auto& c : plan_.registered)
            if (const plan::Item* item = plan_.find(c.path);
                c.kind == registered::Kind::LaunchJob && item && !item->checked)
                labels.insert(c.label);
        const auto loaded = platform::launchd::list();
        if (!loaded.reached || !loaded.ok)
            return;
        std::istringstream lines(loaded.text);
        for (std::string line; std::getline(lines, line);) {
            const std::string label = line.substr(0, line.find('\t'));
            if (label.empty() || labels.count(label) || !ours(label))
                continue;
            labels.insert(label);
            out_.remaining.push_back({outcome::Remaining::Kind::LoadedJob, label, label, {}});
        }
    }

    const plan::Plan& plan_;
    RemovalContext& context_;
    const Options& options_;
    outcome::Removal out_;
    std::optional<removal_history::Recorder> userRecord_;
    std::optional<removal_history::Recorder> rootRecord_;
    std::optional<outcome::HelperAnswer> helperAnswer_;
    shared_entries::Results shared_;
    std::vector<std::pair<std::string, std::string>> jobs_;  // property list, label
};

}  // namespace

outcome::Removal execute(const plan::Plan& plan, RemovalContext& context, const Options& options) {
    return Execution(plan, context, options).run();
}

}  // namespace vendrel::executor
