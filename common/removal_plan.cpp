#include "common/removal_plan.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/command_list.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/leftover_match.h"
#include "common/removal_context.h"
#include "common/shared_entries.h"
#include "common/sweep_support.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::plan {
namespace {

using platform::appendPathComponent;

using platform::isWithin;

// The folder an item is shown under: its parent, with the user's home written "~".
std::string locationOf(const std::string& path, const std::string& home) {
    std::string parent = platform::deletingLastPathComponent(path);
    if (!home.empty() && isWithin(parent, home))
        parent = "~" + parent.substr(home.size());
    return parent;
}

// Folders of a home that hold what the user made, not what an application keeps.
constexpr std::string_view kUserFolders[] = {"Documents", "Desktop",  "Downloads", "Movies",
                                             "Music",     "Pictures", "Public"};

std::optional<std::string> userDataReason(const std::string& path, const std::string& home) {
    for (auto folder : kUserFolders)
        if (!home.empty() && isWithin(path, appendPathComponent(home, folder)))
            return "the user's own data (in ~/" + std::string(folder) + ")";
    if (isWithin(path, "/Users/Shared"))
        return "the user's own data (in /Users/Shared)";
    return std::nullopt;
}

constexpr std::string_view kSystemFolders[] = {
    "/Library/LaunchDaemons",    "/Library/LaunchAgents",      "/Library/PrivilegedHelperTools",
    "/Library/Extensions",       "/System/Library/Extensions", "/private/var/db/receipts",
    "/Library/SystemExtensions", "/Library/PreferencePanes",   "/Library/Internet Plug-Ins",
};

bool isSystemComponent(const std::string& path, const std::string& home) {
    for (auto folder : kSystemFolders)
        if (isWithin(path, folder))
            return true;
    return !home.empty() && isWithin(path, appendPathComponent(home, "Library/LaunchAgents"));
}

class Builder {
  public:
    explicit Builder(const Inputs& in) : in_(in) {
        plan_.appName = in.appName;
        plan_.installPath = in.installPath;
        plan_.bundleId = platform::trimWhitespaceAndNewlines(in.bundleId);
        plan_.userHome = in.userHome;
        plan_.commandList = in.commandList;
    }

    Plan build() {
        Item bundle;
        bundle.path = in_.installPath;
        bundle.size = in_.bundleSize ? in_.bundleSize : files::itemSize(in_.installPath);
        bundle.source = "bundle";
        bundle.evidence = "the application itself";
        bundle.kind = Kind::Bundle;
        bundle.location = locationOf(in_.installPath, in_.userHome);
        plan_.items.push_back(std::move(bundle));
        listed_.emplace(in_.installPath, 0);

        ownership_ = leftovers::Ownership::forRemoval(in_.installPath, in_.appName, in_.bundleId,
                                                      in_.userHome);
        // The application's run (user mode, the user's home), then the daemon's (root mode,
        // root's own home for "~", the user's home for the command list and the user's own
        // folders), exactly as each will run.
        dryRun(Mode::User, in_.userHome, std::nullopt);
        dryRun(Mode::Root, in_.daemonHome, in_.commandList);
        if (in_.withFinder) {
            plan_.findings = leftovers::findLeftovers(*ownership_, in_.userHome);
            for (const auto& f : plan_.findings)
                addFinding(f);
        }
        // Every launchd property list the plan holds, whoever found it, is handled as a job.
        registered::Search search;
        search.everything = in_.withFinder;
        for (const auto& item : plan_.items) {
            if (item.isAction() || item.kind == Kind::Bundle)
                continue;
            search.plannedPaths.push_back(item.path);
            if (registered::isLaunchJobPlist(item.path, in_.userHome))
                search.foundElsewhere.push_back({item.path, item.evidence});
        }
        if (in_.withFinder || !search.foundElsewhere.empty()) {
            plan_.registered = registered::find(*ownership_, in_.userHome, search);
            for (const auto& c : plan_.registered)
                addRegistered(c);
        }
        finish();
        // A job whose program starts unchecked (or the reverse) starts unchecked whole.
        keepJobsWhole(plan_);
        if (in_.withFinder)
            shared_entries::addTo(
                plan_, {in_.installPath, plan_.bundleId, in_.userHome, ownership_.get()});
        return std::move(plan_);
    }

  private:
    void dryRun(Mode mode, const std::string& ownHome, const std::optional<std::string>& list) {
        RemovalContext context(mode, ownHome, in_.userHome, /*dryRun=*/true);
        context.ownership = ownership_;
        extended_delete::run(context, in_.installPath, in_.appName, in_.bundleId, list);
        for (const auto& e : context.journal.entries())
            take(e);
    }

    void take(const JournalEntry& e) {
        switch (e.action) {
            case JournalAction::MovedToTrash:
            case JournalAction::ForceRemoved:
                addPath(e.subject, e.source);
                break;
            case JournalAction::PatternRemoved: {
                size_t start = 0;
                while (start <= e.detail.size()) {
                    const size_t end = std::min(e.detail.find('\n', start), e.detail.size());
                    if (end > start)
                        addPath(e.detail.substr(start, end - start), e.source);
                    start = end + 1;
                }
                break;
            }
            case JournalAction::ShellLineRun:
                if (e.detail == command_list::kActionLine)
                    addAction(e.subject, e.source);
                break;
            case JournalAction::Skipped:
                addClaimed(e);
                break;
            default:
                break;
        }
    }

    // A path the dry run would remove. The bundle is planned already; the self-removal's
    // fixed items are the product's own.
    void addPath(const std::string& path, const std::string& source) {
        if (path.empty() || path.front() != '/')
            return;
        const std::string evidence = evidenceFor(path, source);
        if (strengthen(path, source, evidence) || !list(path))
            return;
        Item item;
        item.path = path;
        item.source = source;
        item.evidence = evidence;
        item.nameOnly = nameOnly_;
        plan_.items.push_back(std::move(item));
    }

    // True when `path` is not listed yet; lists it.
    bool list(const std::string& path) { return listed_.emplace(path, plan_.items.size()).second; }

    // A path one remover found by the application's name alone and another by better
    // evidence (its identifier, a routine row, the maker's list) is known by the better one.
    // True when `path` was listed already.
    bool strengthen(const std::string& path, const std::string& source,
                    const std::string& evidence) {
        const auto it = listed_.find(path);
        if (it == listed_.end())
            return false;
        Item& item = plan_.items[it->second];
        if (item.nameOnly && !nameOnly_ && item.kind != Kind::Shared) {
            item.source = source;
            item.evidence = evidence;
            item.nameOnly = false;
        }
        return true;
    }

    void addAction(const std::string& line, const std::string& source) {
        if (!list(line))
            return;
        Item item;
        item.path = line;
        item.source = source;
        item.evidence = "a line of the maker's removal list for this application";
        item.kind = Kind::SystemComponent;
        item.remover = Remover::Daemon;
        item.location = "Commands run as root";
        plan_.items.push_back(std::move(item));
    }

    // An entry a remover left because another installed application claims it: shown, but
    // unchecked, so that the user decides.
    void addClaimed(const JournalEntry& e) {
        if ((e.cause != JournalCause::ClaimedByAnother &&
             e.cause != JournalCause::SharedWithAnother) ||
            e.subject.empty() || e.subject.front() != '/')
            return;
        if (!platform::fs::attributesOfItem(e.subject) || !list(e.subject))
            return;
        Item item;
        item.path = e.subject;
        item.source = e.source;
        item.evidence = evidenceFor(e.subject, e.source);
        item.kind = Kind::Shared;
        item.checked = false;
        item.reason = "it " + e.detail;
        plan_.items.push_back(std::move(item));
    }

    void addFinding(const leftovers::Finding& f) {
        const std::string source = "finder: " + std::string(leftovers::toString(f.rule));
        nameOnly_ = f.rule == leftovers::Rule::Name || f.rule == leftovers::Rule::VendorFolder;
        dotFolder_ = f.rule == leftovers::Rule::DotFolder;
        if (strengthen(f.path, source, findingEvidence(f)) || !list(f.path))
            return;
        Item item;
        item.path = f.path;
        item.size = f.size;
        item.source = source;
        item.evidence = findingEvidence(f);
        item.nameOnly = nameOnly_;
        // Tools keep the user's own settings, keys and projects in such folders.
        if (dotFolder_) {
            item.checked = false;
            item.reason = "a folder in the home that often holds the user's own data";
        }
        plan_.items.push_back(std::move(item));
    }

    // What the application registered with the system. A path another remover listed is
    // known by this evidence when that one had only the name, and starts unchecked when this
    // one says it must stay (a job whose program stays, a file another package installed).
    void addRegistered(const registered::Component& c) {
        nameOnly_ = false;
        const auto known = listed_.find(c.path);
        // A job listed on another remover's evidence alone keeps that evidence, as strong as it
        // was.
        if (c.onOthersEvidence && known != listed_.end()) {
            Item& item = plan_.items[known->second];
            if (!c.checked && item.kind != Kind::Bundle) {
                item.checked = false;
                item.reason = c.reason;
            }
            return;
        }
        if (strengthen(c.path, c.source, c.evidence)) {
            Item& item = plan_.items[listed_.at(c.path)];
            if (!c.checked && item.kind != Kind::Bundle) {
                item.checked = false;
                item.reason = c.reason;
            }
            return;
        }
        list(c.path);
        Item item;
        item.path = c.path;
        item.source = c.source;
        item.evidence = c.evidence;
        item.checked = c.checked;
        item.reason = c.reason;
        if (item.isAction()) {
            item.kind = Kind::SystemComponent;
            item.remover = Remover::Daemon;
            item.location = "System settings";
        }
        plan_.items.push_back(std::move(item));
    }

    std::string evidenceFor(const std::string& path, const std::string& source) {
        nameOnly_ = false;
        const std::string entry = platform::lastPathComponent(path);
        if (source.rfind("routine ", 0) == 0)
            return "named by the product's cleanup routine (" + source.substr(8) + ")";
        if (source.rfind("command list: ", 0) == 0)
            return "named by the maker's removal list: " + source.substr(14);
        if (source == "self-removal")
            return "part of Vendrel's own installation";
        if (source.find("launch jobs by program") != std::string::npos) {
            if (auto program = sweep::launchJobProgram(path))
                return "runs " + *program;
            return "a launch job of the application";
        }
        const std::string& id = plan_.bundleId;
        if (!id.empty() && leftovers::identifierMatches(entry, id))
            return "carries the identifier " + id;
        if (leftovers::nameMatches(entry, in_.appName)) {
            nameOnly_ = true;
            return "named after the application \"" + in_.appName + "\"";
        }
        return "matched by " + source;
    }

    // Kinds, removers, the unchecked reasons, sizes and order; items inside another item go
    // with it and are not listed again.
    void finish() {
        auto& items = plan_.items;
        std::stable_sort(items.begin() + 1, items.end(), [](const Item& a, const Item& b) {
            return a.path.size() < b.path.size();
        });
        // A folder that holds what must stay (a file another package installed, a job whose
        // program stays) cannot go whole: it stays, and what of it goes is listed on its own.
        for (auto& item : items) {
            if (item.isAction() || item.kind == Kind::Bundle || !item.checked)
                continue;
            for (const auto& c : plan_.registered) {
                if (!c.checked && c.path.starts_with("/") && isWithin(c.path, item.path, true)) {
                    item.checked = false;
                    item.reason = "it holds " + c.path + ", which stays: " + c.reason;
                    break;
                }
            }
        }
        std::vector<Item> kept;
        kept.reserve(items.size());
        std::unordered_set<std::string> registeredPaths;
        for (const auto& c : plan_.registered)
            if (c.checked)
                registeredPaths.insert(c.path);
        for (auto& item : items) {
            // A registered item (a job's program, a package's file) inside a folder that starts
            // unchecked (found by the name alone, or another's) is listed on its own: it goes
            // with its job or package even when the folder stays.
            const bool ownRight = registeredPaths.count(item.path) > 0;
            const bool nested =
                !item.isAction() && std::any_of(kept.begin(), kept.end(), [&](const Item& k) {
                    return !k.isAction() && isWithin(item.path, k.path, /*strictlyBelow=*/true) &&
                           !(ownRight && (k.nameOnly || !k.checked));
                });
            if (!nested)
                kept.push_back(std::move(item));
        }
        items = std::move(kept);

        const std::string& home = in_.userHome;
        for (auto& item : items) {
            if (item.isAction())
                continue;
            item.location = locationOf(item.path, home);
            if (!item.size)
                item.size = files::itemSize(item.path);
            const bool inHome = !home.empty() && isWithin(item.path, home);
            item.remover =
                item.kind == Kind::Bundle || inHome ? Remover::Application : Remover::Daemon;
            if (item.kind == Kind::Bundle || item.kind == Kind::Shared)
                continue;
            if (auto why = userDataReason(item.path, home)) {
                item.kind = Kind::UserData;
                item.checked = false;
                item.reason = *why;
            } else if (isSystemComponent(item.path, home)) {
                item.kind = Kind::SystemComponent;
            }
            // A name is no proof: another program, or the user, may keep a folder of that name.
            if (item.checked && item.nameOnly) {
                item.checked = false;
                item.reason =
                    "matched by the application's name alone (no identifier, routine, "
                    "removal list or program links it to the application)";
            }
        }
        std::stable_sort(items.begin() + 1, items.end(), [](const Item& a, const Item& b) {
            if (a.isAction() != b.isAction())
                return !a.isAction();
            if (a.location != b.location)
                return a.location < b.location;
            return a.path < b.path;
        });
    }

    const Inputs& in_;
    Plan plan_;
    std::shared_ptr<const leftovers::Ownership> ownership_;
    std::unordered_map<std::string, size_t> listed_{};  // path: its item's index
    bool nameOnly_ = false;
    bool dotFolder_ = false;
};

}  // namespace

std::string findingEvidence(const leftovers::Finding& f) {
    switch (f.rule) {
        case leftovers::Rule::Identifier:
            return "carries the identifier " + f.evidence +
                   (f.tie.empty() ? "" : " (" + f.tie + ")");
        case leftovers::Rule::ApplicationGroup:
            return "named by the application group " + f.evidence + " (" + f.tie + ")";
        case leftovers::Rule::DotFolder:
            return "named after the application \"" + f.evidence + "\" in the home folder";
        case leftovers::Rule::Name:
            return "named after the application \"" + f.evidence + "\"";
        case leftovers::Rule::OwnFolder: {
            // "~/Library/Caches" is the application's "Caches"; a system place keeps its path.
            const bool inHome = f.location.rfind("~/Library/", 0) == 0;
            const std::string place = inHome ? f.location.substr(10) : f.location;
            // A folder is its name; a file is its name with an extension ("Warp.log").
            const bool folder = platform::lowercaseString(platform::lastPathComponent(f.path)) ==
                                platform::lowercaseString(f.evidence);
            return std::string(folder ? "the folder macOS gives the application by its name \""
                                      : "the file named after the application \"") +
                   f.evidence + "\" in " + place;
        }
        case leftovers::Rule::VendorFolder:
            return "named after the application in its maker's folder (" + f.evidence + ")";
        case leftovers::Rule::TeamIdentifier:
            return "named with the developer's team identifier " + f.evidence +
                   (f.tie.empty() ? "" : " (" + f.tie + ")");
        case leftovers::Rule::ProgramPath:
            return "runs a program of the application: " + f.evidence;
    }
    return f.evidence;
}

std::string_view toString(Remover remover) {
    return remover == Remover::Daemon ? "daemon" : "application";
}

std::string_view toString(Kind kind) {
    switch (kind) {
        case Kind::Bundle:
            return "bundle";
        case Kind::ApplicationData:
            return "application data";
        case Kind::UserData:
            return "user data";
        case Kind::Shared:
            return "shared";
        case Kind::SystemComponent:
            return "system component";
        case Kind::Permission:
            return "permission";
        case Kind::Password:
            return "password";
        case Kind::Setting:
            return "setting";
    }
    return "application data";
}

std::optional<Remover> removerFromString(std::string_view text) {
    for (auto r : {Remover::Application, Remover::Daemon})
        if (toString(r) == text)
            return r;
    return std::nullopt;
}

std::optional<Kind> kindFromString(std::string_view text) {
    for (auto k : {Kind::Bundle, Kind::ApplicationData, Kind::UserData, Kind::Shared,
                   Kind::SystemComponent, Kind::Permission, Kind::Password, Kind::Setting})
        if (toString(k) == text)
            return k;
    return std::nullopt;
}

const Item* Plan::find(std::string_view path) const {
    for (const auto& item : items)
        if (item.path == path)
            return &item;
    return nullptr;
}

Item* Plan::find(std::string_view path) {
    return const_cast<Item*>(std::as_const(*this).find(path));
}

std::vector<std::string> Plan::checkedPaths() const {
    std::vector<std::string> out;
    for (const auto& item : items)
        if (item.checked)
            out.push_back(item.path);
    return out;
}

std::vector<std::string> Plan::checkedPaths(Remover remover) const {
    std::vector<std::string> out;
    for (const auto& item : items)
        if (item.checked && item.remover == remover)
            out.push_back(item.path);
    return out;
}

uint64_t Plan::checkedSize() const {
    uint64_t total = 0;
    for (const auto& item : items)
        if (item.checked)
            total += item.size.value_or(0);
    return total;
}

size_t Plan::checkedCount() const {
    return static_cast<size_t>(
        std::count_if(items.begin(), items.end(), [](const Item& i) { return i.checked; }));
}

Plan build(const Inputs& inputs) {
    return Builder(inputs).build();
}

std::vector<leftovers::Finding> checkedFindings(const Plan& plan) {
    std::vector<leftovers::Finding> out;
    for (const auto& f : plan.findings)
        if (const Item* item = plan.find(f.path); item && item->checked)
            out.push_back(f);
    return out;
}

void applyTo(RemovalContext& context, const Plan& plan,
             const std::function<bool(const Item&)>& takes) {
    auto permitted = std::make_shared<std::unordered_set<std::string>>();
    auto chosenShared = std::make_shared<std::unordered_set<std::string>>();
    for (const auto& item : plan.items) {
        if (!item.checked)
            continue;
        if (takes(item))
            permitted->insert(item.path);
        if (item.kind == Kind::Shared)
            chosenShared->insert(item.path);
    }
    context.permits = [permitted](const std::string& p) { return permitted->count(p) > 0; };
    context.chosenDespiteOwner = [chosenShared](const std::string& p) {
        return chosenShared->count(p) > 0;
    };
}

namespace {

// The item a path is listed under: its own, or the deepest item holding it.
const Item* itemHolding(const Plan& plan, std::string_view path) {
    if (const Item* own = plan.find(path))
        return own;
    const Item* best = nullptr;
    for (const auto& item : plan.items)
        if (!item.isAction() && platform::isWithin(path, item.path, true) &&
            (!best || item.path.size() > best->path.size()))
            best = &item;
    return best;
}

// The job's program item, when the pair is one the plan can keep whole (a program in the bundle
// goes with the bundle, which is never left out).
const Item* programItem(const Plan& plan, const registered::Component& job) {
    if (job.kind != registered::Kind::LaunchJob || job.pair.empty())
        return nullptr;
    const Item* program = itemHolding(plan, job.pair);
    return program && program->kind != Kind::Bundle ? program : nullptr;
}

}  // namespace

std::vector<std::string> pairedWith(const Plan& plan, std::string_view path) {
    std::vector<std::string> out;
    for (const auto& c : plan.registered) {
        const Item* program = programItem(plan, c);
        if (!program || !plan.find(c.path))
            continue;
        if (c.path == path)
            out.push_back(program->path);
        else if (program->path == path)
            out.push_back(c.path);
    }
    return out;
}

std::vector<std::string> checkedJobPrograms(const Plan& plan) {
    std::vector<std::string> programs;
    for (const auto& c : plan.registered)
        if (c.kind == registered::Kind::LaunchJob && !c.program.empty())
            if (const Item* item = plan.find(c.path); item && item->checked)
                programs.push_back(c.program);
    return programs;
}

std::vector<std::string> keepJobsWhole(Plan& plan, std::optional<Remover> only) {
    std::vector<std::string> kept;
    // A folder item can hold the programs of several jobs: keeping one job keeps the folder,
    // which keeps the other jobs; repeat until nothing changes (each round unchecks one more
    // item at least, so it ends).
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& c : plan.registered) {
            const Item* programConst = programItem(plan, c);
            Item* job = plan.find(c.path);
            if (!programConst || !job)
                continue;
            Item* program = plan.find(programConst->path);
            if (job->checked == program->checked ||
                (only && (job->remover != *only || program->remover != *only)))
                continue;
            // Which half stays is read before the other half is unchecked with it.
            const bool programStays = job->checked;
            Item& keep = programStays ? *job : *program;
            keep.checked = false;
            keep.reason = programStays
                              ? "kept with its program " + c.pair +
                                    ", which stays: a launch job is never left without its program"
                              : "kept with the launch job " + c.path +
                                    ", which stays: a launch job is never left without its program";
            kept.push_back(keep.path);
            changed = true;
        }
    }
    return kept;
}

std::vector<std::string> narrowTo(Plan& own, const std::vector<std::string>& wantedChecked) {
    std::unordered_set<std::string> wanted(wantedChecked.begin(), wantedChecked.end());
    for (auto& item : own.items)
        item.checked = wanted.count(item.path) > 0;
    std::unordered_set<std::string> owned;
    for (const auto& item : own.items)
        owned.insert(item.path);
    std::vector<std::string> unknown;
    for (const auto& path : wantedChecked)
        if (!owned.count(path))
            unknown.push_back(path);
    return unknown;
}

}  // namespace vendrel::plan
