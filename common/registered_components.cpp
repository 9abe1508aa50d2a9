#include "common/registered_components.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/files.h"
#include "common/guard.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "common/removal_plan.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/launchd.h"
#include "platform/package_receipts.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/process.h"
#include "platform/strings.h"
#include "platform/trash.h"

namespace vendrel::registered {
namespace {

namespace fs = platform::fs;
namespace receipts = platform::receipts;
using leftovers::identifierMatches;
using leftovers::nameMatches;
using platform::appendPathComponent;
using platform::isWithin;

// Small files read whole to see whether they name the application.
constexpr uint64_t kMaxManifestBytes = 256 * 1024;
constexpr uint64_t kMaxSettingsBytes = 8u * 1024 * 1024;

// Receipts installed by one installer run carry the same date, give or take the time the installer
// took between its packages.
constexpr auto kSameInstallation = std::chrono::minutes(10);

bool hasDotComponent(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == "." || part == "..")
            return true;
        start = end + 1;
    }
    return false;
}

std::string stem(const std::string& fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// Platform vendors' and code hosts' prefixes: many makers' applications live under each, so
// none of them names one maker.
constexpr std::string_view kSharedPrefixes[] = {
    "com.apple",  "com.github",      "io.github",       "com.gitlab",      "io.gitlab",
    "org.github", "com.google.code", "net.sourceforge", "org.sourceforge", "com.example",
};

// Where the system's own programs live: a job that runs one (a shell, "open") does not own it.
constexpr std::string_view kSystemPrograms[] = {
    "/bin",         "/sbin",    "/usr/bin", "/usr/sbin",
    "/usr/libexec", "/usr/lib", "/System",  "/Library/Apple",
};

bool isSystemProgram(std::string_view program) {
    return std::any_of(std::begin(kSystemPrograms), std::end(kSystemPrograms),
                       [&](std::string_view folder) { return isWithin(program, folder); });
}

// Package managers' trees: what lies there is the package manager's, whatever job runs it.
constexpr std::string_view kPackageManagerTrees[] = {
    "/usr/local/Cellar", "/usr/local/Homebrew", "/usr/local/opt", "/usr/local/Caskroom",
    "/opt/homebrew",     "/opt/local",          "/nix",
};

// Interpreters and launchers a job may run its own script with ("node server.js"): the job's
// program in the plist, but the machine's tool, never the job's own.
constexpr std::string_view kInterpreters[] = {
    "sh",  "bash", "zsh", "env",  "osascript", "node",   "deno",
    "bun", "java", "php", "ruby", "perl",      "python",
};

// A program a job merely calls, which other programs of the machine call too: the system's,
// a package manager's, or an interpreter. It never goes with a job; the job goes alone.
bool isSharedTool(std::string_view program) {
    if (isSystemProgram(program) ||
        std::any_of(std::begin(kPackageManagerTrees), std::end(kPackageManagerTrees),
                    [&](std::string_view tree) { return isWithin(program, tree); }))
        return true;
    std::string name = platform::lastPathComponent(std::string(program));
    // "python3", "python3.12", "perl5.30": the interpreter with its version.
    while (!name.empty() &&
           (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '.'))
        name.pop_back();
    return std::any_of(std::begin(kInterpreters), std::end(kInterpreters),
                       [&](std::string_view tool) { return name == tool; });
}

// A Firefox extension id in the form of an address ("sync@maker.com") names its maker by its
// domain, reversed as identifiers are ("com.maker"). Empty when the id is not of that form.
std::string reversedDomainOf(std::string_view extensionId) {
    const size_t at = extensionId.rfind('@');
    if (at == std::string_view::npos || at == 0)
        return {};
    std::string_view domain = extensionId.substr(at + 1);
    std::vector<std::string_view> labels;
    while (!domain.empty()) {
        const size_t dot = domain.find('.');
        labels.push_back(domain.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        domain.remove_prefix(dot + 1);
    }
    if (labels.size() < 2 ||
        std::any_of(labels.begin(), labels.end(), [](std::string_view l) { return l.empty(); }))
        return {};
    std::string reversed;
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) {
        if (!reversed.empty())
            reversed += '.';
        reversed += *it;
    }
    return reversed;
}

std::string prefixOf(const leftovers::Ownership& ownership, const std::string& home) {
    const std::string id = leftovers::preparedIdentifier(ownership.removed().identifier);
    const size_t last = id.rfind('.');
    if (id.empty() || last == std::string::npos)
        return {};
    const std::string prefix = id.substr(0, last);
    if (prefix.find('.') == std::string::npos || !leftovers::isSpecificIdentifier(prefix))
        return {};
    // By the text: the identifier rule never matches a bare vendor's prefix ("com.apple").
    for (std::string_view shared : kSharedPrefixes)
        if (prefix == shared || prefix.starts_with(std::string(shared) + "."))
            return {};
    // Another installed application, or one in the Trash (a sibling that a removal beside this
    // one has just moved there still names its jobs and files), shares it.
    if (leftovers::prefixSharedWithAnother(prefix, ownership.removed(), ownership.others(), home))
        return {};
    return prefix;
}

class Finder {
  public:
    Finder(const leftovers::Ownership& ownership, std::string home, const Search& search)
        : own_(ownership),
          app_(ownership.removed()),
          home_(std::move(home)),
          search_(search),
          maker_(prefixOf(ownership, home_)) {}

    std::vector<Component> run() {
        if (search_.everything && search_.packages)
            findPackages();
        findJobs();
        if (search_.everything) {
            findHelpers();
            findLinks();
            findPlugIns();
            findManifests();
            findFirefoxExtensions();
            findSystemComponents();
            findLoginItems();
        }
        keepSharedProgramsWhole();
        return std::move(out_);
    }

  private:
    // --- the application's family ---

    bool idMatches(std::string_view entry) const {
        return !app_.identifier.empty() && identifierMatches(entry, app_.identifier);
    }
    // The maker's prefix (see makerPrefix): evidence for system registrations only.
    bool makerMatches(std::string_view entry) const {
        return !maker_.empty() && identifierMatches(entry, maker_);
    }
    std::string makerEvidence(std::string_view what) const {
        return std::string(what) + " carries the maker's identifier prefix " + maker_ + " (of " +
               app_.identifier + "; no other installed application's identifier begins with it)";
    }
    bool nameMatchesApp(std::string_view entry) const {
        return std::any_of(app_.names.begin(), app_.names.end(),
                           [&](const std::string& n) { return nameMatches(entry, n); });
    }
    bool inBundle(std::string_view path) const { return isWithin(path, app_.bundlePath); }
    // Folders of the application outside its bundle: its support folders and helper tools.
    bool inOwnFolders(std::string_view path) const {
        for (const std::string& base :
             {std::string("/Library/Application Support"),
              home_.empty() ? std::string() : home_ + "/Library/Application Support"}) {
            if (base.empty() || !isWithin(path, base, true))
                continue;
            const std::string_view below = path.substr(base.size() + 1);
            const std::string first(below.substr(0, below.find('/')));
            if (idMatches(first) || nameMatchesApp(first))
                return true;
        }
        if (isWithin(path, "/Library/PrivilegedHelperTools", true)) {
            const std::string_view below =
                path.substr(std::string_view("/Library/PrivilegedHelperTools/").size());
            return idMatches(below.substr(0, below.find('/')));
        }
        return false;
    }
    // Another installed application that an entry named `entry` belongs to more specifically.
    const leftovers::AppIdentity* claimant(std::string_view entry) const {
        return own_.claimant(entry, app_.identifier.empty() ? std::string_view(entry)
                                                            : std::string_view(app_.identifier));
    }

    // One component a path. A payload file that turns out to be a launch job or a job's program
    // becomes that, keeping its package; "must stay" wins over "goes".
    void add(Component c) {
        const auto [it, added] = listed_.emplace(c.path, out_.size());
        if (added) {
            out_.push_back(std::move(c));
            return;
        }
        Component& known = out_[it->second];
        if (known.kind == Kind::PackageFile &&
            (c.kind == Kind::LaunchJob || c.kind == Kind::JobProgram)) {
            std::string package = std::move(known.package);
            const bool checked = known.checked;
            std::string reason = std::move(known.reason);
            known = std::move(c);
            known.package = std::move(package);
            if (!checked) {
                known.checked = false;
                known.reason = std::move(reason);
            }
        } else if (!c.checked && known.checked) {
            known.checked = false;
            known.reason = std::move(c.reason);
        }
    }

    // The other package (not of the application's family) whose payload lists `path`. The
    // family's payload files were looked up among the other receipts already; for any other path
    // only boms that hold its last component are read in full.
    std::optional<std::string> otherPackageOf(const std::string& path) {
        if (auto known = otherPackages_.find(path); known != otherPackages_.end())
            return known->second;
        if (lookedUp_.count(path))
            return std::nullopt;
        const std::string name = platform::lastPathComponent(path);
        for (auto& [id, r] : receipts_) {
            if (family_.count(id) || !mentions(r.bom, name))
                continue;
            if (!r.payload)
                r.payload = payloadOf(r);
            if (!r.payload->empty() &&
                std::any_of(r.payload->begin(), r.payload->end(),
                            [&](const receipts::PayloadEntry& e) { return e.path == path; }))
                return otherPackages_.emplace(path, id).first->second;
        }
        return std::nullopt;
    }

    // --- launch jobs ---

    // Every launchd property list of the three folders is read once: the jobs the application
    // has, and the others, which may run the same program.
    struct JobFile {
        std::string path;
        std::string label;
        std::string program;
    };

    void findJobs() {
        std::unordered_map<std::string, const FoundJob*> elsewhere;
        for (const auto& found : search_.foundElsewhere)
            elsewhere.emplace(found.path, &found);
        std::vector<std::string> folders = {"/Library/LaunchDaemons", "/Library/LaunchAgents"};
        if (!home_.empty())
            folders.push_back(home_ + "/Library/LaunchAgents");
        for (const auto& folder : folders) {
            for (const auto& name : fs::contentsOfDirectory(folder)) {
                if (!name.ends_with(".plist"))
                    continue;
                const std::string path = appendPathComponent(folder, name);
                const auto found = elsewhere.find(path);
                if (!search_.everything && found == elsewhere.end())
                    continue;
                judgeJob(path, name, found == elsewhere.end() ? nullptr : found->second);
            }
        }
        // Jobs found elsewhere that were not read above: only the other jobs' programs are
        // wanted of the folders then.
        if (!search_.everything)
            for (const auto& folder : folders)
                for (const auto& name : fs::contentsOfDirectory(folder))
                    if (name.ends_with(".plist"))
                        readJobFile(appendPathComponent(folder, name));
    }

    // The job's label and program, when its property list reads; remembered among all jobs.
    std::optional<JobFile> readJobFile(const std::string& path) {
        if (auto known = jobFiles_.find(path); known != jobFiles_.end())
            return known->second;
        if (fs::isSymbolicLink(path))
            return std::nullopt;
        const auto job = platform::plist::readDictionary(path);
        if (!job)
            return std::nullopt;
        JobFile file{path, {}, {}};
        if (const std::string* label = platform::plist::stringForKey(*job, "Label"))
            file.label = *label;
        if (const std::string* p = platform::plist::stringForKey(*job, "Program"))
            file.program = *p;
        else if (const auto* args = platform::plist::valueForKey(*job, "ProgramArguments"))
            if (const auto* a = args->array(); a && !a->empty() && (*a)[0].string())
                file.program = *(*a)[0].string();
        jobFiles_.emplace(path, file);
        return file;
    }

    // Whether the program a job of the application runs is that job's own, to go with it. A
    // shell, "open", an interpreter or a package manager's tool the job merely calls stays and
    // the job goes alone. Any other program goes with its job: a job's program is evidence (the
    // job is the application's), and a program left behind its removed job is a stray, which
    // is what users find after other uninstallers. What must stay despite that (another
    // application's, another package's, another job's, a protected place) keeps the job too.
    bool ownsProgram(const std::string& program) const { return !isSharedTool(program); }

    void judgeJob(const std::string& path, const std::string& fileName, const FoundJob* found) {
        const auto file = readJobFile(path);
        if (!file)
            return;
        const auto job = platform::plist::readDictionary(path);
        if (!job)
            return;
        const std::string& label = file->label;
        const std::string& program = file->program;
        const bool programUsable = !program.empty() && program.front() == '/' &&
                                   !hasDotComponent(program) && !fs::linkAmongParents(program) &&
                                   !fs::isSymbolicLink(program);

        std::string evidence;
        if (!label.empty() && idMatches(label))
            evidence = "its label " + label + " carries the identifier " + app_.identifier;
        else if (idMatches(stem(fileName)))
            evidence = "named with the identifier " + app_.identifier;
        else if (programUsable && inBundle(program))
            evidence = "runs " + program + ", inside the application";
        else if (programUsable && inOwnFolders(program))
            evidence = "runs " + program + ", a helper of the application";
        else if (associates(*job))
            evidence = "names " + app_.identifier + " among its associated bundles";
        else if (const auto it = payloadOwner_.find(path); it != payloadOwner_.end())
            evidence = "installed by package " + it->second;
        else if (!label.empty() && makerMatches(label))
            evidence = makerEvidence("its label " + label);
        else if (makerMatches(stem(fileName)))
            evidence = makerEvidence("its name");
        // Another remover of the plan lists the property list already, on its own evidence: it
        // is handled as a job whatever this finder would say of it.
        const bool onOthersEvidence = evidence.empty() && found;
        if (onOthersEvidence)
            evidence = found->evidence;
        if (evidence.empty())
            return;
        if (!found && claimant(label.empty() ? stem(fileName) : label))
            return;

        Component c;
        c.path = path;
        c.kind = Kind::LaunchJob;
        c.source = "launch job";
        c.evidence = evidence;
        c.label = label;
        c.onOthersEvidence = onOthersEvidence;
        c.program = programUsable ? program : std::string();
        if (!program.empty() && !programUsable)
            c.evidence += "; its program " + program +
                          " climbs out of its folder or runs through a link and is "
                          "not followed";
        const leftovers::AppIdentity* programsApp =
            programUsable ? applicationHolding(program) : nullptr;
        if (programsApp) {
            c.checked = false;
            c.reason = "its program " + program + " is part of " + programsApp->bundlePath +
                       ", which stays: removing the job alone would leave it half removed";
        } else if (programUsable && !inBundle(program) && fs::attributesOfItem(program) &&
                   ownsProgram(program)) {
            // The program goes with its job when it is the job's own and outside the bundle.
            std::optional<std::string> why;
            if (auto refusal = guard::refusal(program)) {
                why = "its program " + program + " is a protected place (" + *refusal + ")";
            } else if (auto other = otherPackageOf(program)) {
                why = "its program " + program + " is also installed by package " + *other;
                Component p;
                p.path = program;
                p.kind = Kind::JobProgram;
                p.source = "launch job program";
                p.evidence = "the program of the launch job " + (label.empty() ? path : label);
                p.checked = false;
                p.reason = "also installed by package " + *other + ", which stays";
                p.alsoInstalledByAnother = true;
                add(std::move(p));
            }
            if (why) {
                c.checked = false;
                c.reason = *why + ": removing the job alone would leave it half removed";
            } else {
                c.pair = program;
                Component p;
                p.path = program;
                p.kind = Kind::JobProgram;
                p.source = "launch job program";
                p.evidence = "the program of the launch job " +
                             (label.empty() ? path : label + " (" + path + ")");
                p.pair = path;
                p.label = label;
                add(std::move(p));
            }
        }
        add(std::move(c));
    }

    // The other installed application whose bundle holds `path`.
    const leftovers::AppIdentity* applicationHolding(std::string_view path) const {
        for (const auto& other : own_.others())
            if (!other.bundlePath.empty() && isWithin(path, other.bundlePath))
                return &other;
        return nullptr;
    }

    // A program that a job outside the application's also runs is that job's too: neither the
    // program nor the application's job that runs it goes (removing the job would leave the
    // program a stray; removing the program would break the other job).
    void keepSharedProgramsWhole() {
        std::unordered_set<std::string> ours;
        for (const auto& c : out_)
            if (c.kind == Kind::LaunchJob)
                ours.insert(c.path);
        for (auto& c : out_) {
            if (c.kind != Kind::LaunchJob || c.pair.empty())
                continue;
            for (const auto& [path, other] : jobFiles_) {
                if (ours.count(path) || other.program != c.pair)
                    continue;
                const std::string otherJob = other.label.empty() ? path : other.label;
                c.checked = false;
                c.reason = "its program " + c.pair + " is also run by the launch job " + otherJob +
                           " (" + path + "), which stays: job and program stay together";
                if (const auto it = listed_.find(c.pair); it != listed_.end()) {
                    Component& program = out_[it->second];
                    program.checked = false;
                    program.reason =
                        "also run by the launch job " + otherJob + " (" + path + "), which stays";
                }
                break;
            }
        }
    }

    bool associates(const platform::plist::Dictionary& job) const {
        if (app_.identifier.empty())
            return false;
        const auto* v = platform::plist::valueForKey(job, "AssociatedBundleIdentifiers");
        if (!v)
            return false;
        if (const std::string* s = v->string())
            return *s == app_.identifier;
        if (const auto* a = v->array())
            for (const auto& e : *a)
                if (e.string() && *e.string() == app_.identifier)
                    return true;
        return false;
    }

    // --- packages ---

    // Whether the bom's bytes hold `name` as a whole component (names are NUL-terminated, and each
    // follows its parent's 4-byte number). A cheap look before a full read.
    static bool mentions(std::string_view bom, std::string_view name) {
        if (name.empty())
            return false;
        std::string needle(name);
        needle.push_back('\0');
        return bom.find(needle) != std::string_view::npos;
    }

    struct ReadReceipt {
        receipts::Receipt receipt;
        std::string bom;
        std::optional<std::vector<receipts::PayloadEntry>> payload;  // read on demand; empty
                                                                     // when refused
    };

    // The names a set of logical paths use, numbered, to ask of many boms whether each can list
    // one of the paths: a bom can only when it uses every name of the path below its receipt's
    // prefix. Necessary, not sufficient (a full read decides), and cheap: each bom's names are
    // read once, without joining them into paths, and looked up among the few names in question.
    class PathNames {
      public:
        explicit PathNames(const std::vector<const std::string*>& paths) {
            for (const std::string* path : paths) {
                std::vector<uint32_t> ids;
                forEachName(*path, [&](std::string_view name) {
                    ids.push_back(
                        numbers_.try_emplace(name, uint32_t(numbers_.size())).first->second);
                });
                paths_.push_back(std::move(ids));
            }
        }
        // Which of the names `bom` uses; empty when the bom is refused.
        std::vector<bool> usedBy(std::string_view bom) const {
            std::vector<bool> used;
            const auto names = receipts::bomNames(bom);
            if (!names)
                return used;
            used.assign(numbers_.size(), false);
            for (std::string_view name : *names)
                if (auto it = numbers_.find(name); it != numbers_.end())
                    used[it->second] = true;
            return used;
        }
        // Whether a bom that uses `used` can list path `i` below a prefix of `depth` names.
        bool mayList(size_t i, size_t depth, const std::vector<bool>& used) const {
            const auto& ids = paths_[i];
            if (used.empty() || depth >= ids.size())
                return false;
            for (size_t k = depth; k < ids.size(); ++k)
                if (!used[ids[k]])
                    return false;
            return true;
        }
        template <typename F>
        static void forEachName(std::string_view path, F&& f) {
            size_t start = 0;
            while (start < path.size()) {
                const size_t end = std::min(path.find('/', start), path.size());
                if (end > start)
                    f(path.substr(start, end - start));
                start = end + 1;
            }
        }

      private:
        std::unordered_map<std::string_view, uint32_t> numbers_;  // views into the paths
        std::vector<std::vector<uint32_t>> paths_;
    };

    // The payload with logical paths; empty when the bom is refused.
    static std::vector<receipts::PayloadEntry> payloadOf(const ReadReceipt& r) {
        auto entries = receipts::parseBom(r.bom);
        if (!entries)
            return {};
        const std::string base = r.receipt.installPrefix == "/" ? "" : r.receipt.installPrefix;
        for (auto& e : *entries)
            e.path = base + "/" + e.path;
        return std::move(*entries);
    }

    void findPackages() {
        for (const auto& id : receipts::receiptIds()) {
            auto receipt = receipts::readReceipt(id);
            if (!receipt)
                continue;
            auto bom = fs::readFile(receipts::receiptBomPath(id), receipts::kMaxBomBytes);
            if (!bom)
                continue;
            receipts_.emplace(id, ReadReceipt{std::move(*receipt), std::move(*bom), std::nullopt});
        }
        if (receipts_.empty())
            return;
        const std::string bundleName = platform::lastPathComponent(app_.bundlePath);
        // The family: receipts of the application's identifiers, receipts whose payload holds the
        // bundle, and their siblings of the same installation.
        auto& family = family_;
        std::map<std::string, std::string> why;
        std::vector<std::string> holders;
        for (auto& [id, r] : receipts_) {
            const bool byId = idMatches(id);
            const bool mayHold = !bundleName.empty() && mentions(r.bom, bundleName);
            if (!byId && !mayHold)
                continue;
            r.payload = payloadOf(r);
            if (r.payload->empty())
                continue;
            const bool holds =
                std::any_of(r.payload->begin(), r.payload->end(),
                            [&](const auto& e) { return e.path == app_.bundlePath; });
            if (!byId && !holds)
                continue;
            if (holdsOtherApplication(*r.payload))
                continue;  // a suite's receipt: its other applications stay installed
            why[id] = holds ? "installed by package " + id + ", which installed the application"
                            : "installed by package " + id + ", named with the identifier " +
                                  app_.identifier;
            family.emplace(id, *r.payload);
            if (holds)
                holders.push_back(id);
        }
        for (const auto& holder : holders) {
            const size_t dot = holder.rfind('.');
            const std::string prefix =
                dot == std::string::npos ? std::string() : holder.substr(0, dot);
            if (std::count(prefix.begin(), prefix.end(), '.') < 2)
                continue;  // "com.foo" is a maker, not a product
            const auto& date = receipts_.at(holder).receipt.installDate;
            for (auto& [id, r] : receipts_) {
                if (family.count(id) || !identifierMatches(id, prefix) || !date ||
                    !r.receipt.installDate)
                    continue;
                const auto apart = *date > *r.receipt.installDate ? *date - *r.receipt.installDate
                                                                  : *r.receipt.installDate - *date;
                if (apart > kSameInstallation)
                    continue;
                if (!r.payload)
                    r.payload = payloadOf(r);
                if (r.payload->empty() || holdsOtherApplication(*r.payload))
                    continue;
                why[id] = "installed by package " + id + ", installed with " + holder;
                family.emplace(id, *r.payload);
            }
        }
        if (family.empty())
            return;

        // Only what is still on the volume, outside the bundle (which goes whole) and outside
        // the guard's places can become an item; only other receipts whose bom names one of
        // those are read in full, to see whether they list it too.
        std::unordered_set<std::string> familyPaths;
        std::vector<std::pair<std::string, const receipts::PayloadEntry*>> candidates;
        std::vector<const std::string*> candidatePaths;
        for (const auto& [id, entries] : family)
            for (const auto& e : entries) {
                familyPaths.insert(e.path);
                if (inBundle(e.path) || guard::isProtected(e.path) ||
                    !fs::attributesOfItem(e.path) || !lookedUp_.insert(e.path).second)
                    continue;
                candidates.emplace_back(id, &e);
                candidatePaths.push_back(&e.path);
            }
        const PathNames names(candidatePaths);
        for (auto& [id, r] : receipts_) {
            if (family.count(id) || candidates.empty())
                continue;
            const std::string& prefix = r.receipt.installPrefix;
            size_t depth = 0;
            PathNames::forEachName(prefix, [&](std::string_view) { ++depth; });
            std::optional<std::vector<bool>> used;
            bool mayList = false;
            for (size_t i = 0; i < candidates.size() && !mayList; ++i) {
                if (depth > 0 && !isWithin(*candidatePaths[i], prefix, true))
                    continue;
                if (!used)
                    used = names.usedBy(r.bom);
                mayList = names.mayList(i, depth, *used);
            }
            if (!mayList)
                continue;
            if (!r.payload)
                r.payload = payloadOf(r);
            for (const auto& e : *r.payload)
                if (lookedUp_.count(e.path))
                    otherPackages_.emplace(e.path, id);
        }

        for (const auto& [id, entry] : candidates) {
            const receipts::PayloadEntry& e = *entry;
            payloadOwner_.emplace(e.path, id);
            if (e.type == receipts::EntryType::Folder) {
                if (!folderIsThePackages(e.path, familyPaths))
                    continue;
            } else if (auto other = otherPackages_.find(e.path); other != otherPackages_.end()) {
                Component c;
                c.path = e.path;
                c.source = "package " + id;
                c.evidence = why[id];
                c.package = id;
                c.checked = false;
                c.reason = "also installed by package " + other->second + ", which stays";
                c.alsoInstalledByAnother = true;
                add(std::move(c));
                continue;
            }
            Component c;
            c.path = e.path;
            c.source = "package " + id;
            c.evidence = why[id];
            c.package = id;
            add(std::move(c));
        }
        addVendorFolders(candidates, familyPaths, why);
        for (const auto& [id, entries] : family) {
            for (const auto& file :
                 {receipts::receiptPlistPath(id), receipts::receiptBomPath(id)}) {
                Component c;
                c.path = file;
                c.kind = Kind::Receipt;
                c.source = "package " + id;
                c.evidence = "the receipt of package " + id + ", forgotten once its files went";
                c.package = id;
                add(std::move(c));
            }
        }
    }

    // The folder a package made for its maker in a Library folder ("/Library/Application
    // Support/<Maker>"): removing its files one by one would leave it behind empty, the leftover
    // users notice first. It goes whole when it is named after the maker or the application, no
    // other receipt lists it, and every file in it, at any depth, is a payload file of the family
    // that no other receipt lists. Only a folder directly in one of the guard's places under
    // "/Library" qualifies: "/usr/local/lib" holding nothing but the family's library stays.
    void addVendorFolders(
        const std::vector<std::pair<std::string, const receipts::PayloadEntry*>>& candidates,
        const std::unordered_set<std::string>& familyPaths,
        const std::map<std::string, std::string>& why) {
        std::set<std::string> judged;
        for (const auto& [id, entry] : candidates) {
            if (entry->type == receipts::EntryType::Folder || !entry->path.starts_with("/Library/"))
                continue;
            std::string top;
            for (std::string up = platform::deletingLastPathComponent(entry->path);
                 up.size() > 1 && !guard::isProtected(up);
                 up = platform::deletingLastPathComponent(up))
                top = up;
            if (top.empty() || !top.starts_with("/Library/") || !judged.insert(top).second)
                continue;
            if (!namedAfterTheMaker(platform::lastPathComponent(top)) ||
                otherPackages_.count(top) || claimant(platform::lastPathComponent(top)))
                continue;
            bool onlyOurs = true;
            fs::enumerate(top, [&](const fs::WalkEntry& e) {
                if (!e.typeKnown ||
                    (e.type != fs::FileType::Directory &&
                     (!familyPaths.count(e.path) || otherPackages_.count(e.path)))) {
                    onlyOurs = false;
                    return fs::WalkControl::Stop;
                }
                return fs::WalkControl::Continue;
            });
            if (!onlyOurs)
                continue;
            Component c;
            c.path = top;
            c.source = "package " + id;
            const auto reason = why.find(id);
            c.evidence = (reason != why.end() ? reason->second + "; " : std::string()) +
                         "nothing else is in the folder";
            c.package = id;
            add(std::move(c));
        }
    }

    // The maker's part of the identifier ("harrowgate" of "com.harrowgate.backup") or the first
    // word of the application's name, whole and in any case; or what names the application.
    bool namedAfterTheMaker(std::string_view name) const {
        if (idMatches(name) || nameMatchesApp(name))
            return true;
        std::vector<std::string> makers;
        const std::string& id = app_.identifier;
        if (const size_t first = id.find('.'); first != std::string::npos) {
            const size_t second = id.find('.', first + 1);
            if (second != std::string::npos)
                makers.push_back(id.substr(first + 1, second - first - 1));
        }
        for (const std::string& appName : app_.names)
            makers.push_back(appName.substr(0, appName.find(' ')));
        return std::any_of(makers.begin(), makers.end(), [&](const std::string& maker) {
            return maker.size() >= 3 && platform::equals65(name, maker);
        });
    }

    // Whether the payload installs another application: its Info.plist or its programs, or the
    // bundle itself with nothing below it listed. A payload that only adds a file inside another
    // bundle (an extension in a browser's "distribution" folder) lists the bundle's folders as
    // the parents of that file, and does not install it.
    bool holdsOtherApplication(const std::vector<receipts::PayloadEntry>& entries) const {
        for (const auto& other : own_.others()) {
            if (other.bundlePath.empty())
                continue;
            bool bundle = false, below = false;
            for (const auto& e : entries) {
                if (e.path == other.bundlePath) {
                    bundle = true;
                } else if (isWithin(e.path, other.bundlePath, true)) {
                    below = true;
                    if (e.path == other.bundlePath + "/Contents/Info.plist" ||
                        isWithin(e.path, other.bundlePath + "/Contents/MacOS", true))
                        return true;
                }
            }
            if (bundle && !below)
                return true;
        }
        return false;
    }

    // A payload folder goes only when it is the package's own (a bundle or a folder named after the
    // application), no other receipt lists it, and nothing in it is anyone else's.
    bool folderIsThePackages(const std::string& folder,
                             const std::unordered_set<std::string>& familyPaths) const {
        if (otherPackages_.count(folder))
            return false;
        const std::string name = platform::lastPathComponent(folder);
        static constexpr std::string_view kBundles[] = {
            ".app",      ".framework",   ".bundle",     ".plugin", ".kext",   ".systemextension",
            ".prefPane", ".qlgenerator", ".mdimporter", ".saver",  ".driver", ".component"};
        const bool bundle = std::any_of(std::begin(kBundles), std::end(kBundles),
                                        [&](std::string_view ext) { return name.ends_with(ext); });
        if (!bundle && !idMatches(name) && !nameMatchesApp(name))
            return false;
        bool onlyOurs = true;
        fs::enumerate(folder, [&](const fs::WalkEntry& e) {
            if (!familyPaths.count(e.path) || otherPackages_.count(e.path)) {
                onlyOurs = false;
                return fs::WalkControl::Stop;
            }
            return fs::WalkControl::Continue;
        });
        return onlyOurs;
    }

    // --- links ---

    void findLinks() {
        for (const char* folder : {"/usr/local/bin", "/usr/local/sbin", "/opt/homebrew/bin"}) {
            for (const auto& name : fs::contentsOfDirectory(folder)) {
                const std::string path = appendPathComponent(folder, name);
                const auto target = fs::linkTarget(path);
                if (!target || target->empty())
                    continue;
                const std::string resolved =
                    target->front() == '/' ? *target : std::string(folder) + "/" + *target;
                if (hasDotComponent(*target) && target->front() == '/')
                    continue;
                if (!inBundle(lexicallyNormal(resolved)))
                    continue;
                Component c;
                c.path = path;
                c.kind = Kind::Link;
                c.source = "command-line link";
                c.evidence = "a link to " + *target + ", inside the application";
                add(std::move(c));
            }
        }
    }

    // "a/b/../c" -> "a/c"; a path climbing above "/" stays at "/".
    static std::string lexicallyNormal(const std::string& path) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            if (part == "..") {
                if (!parts.empty())
                    parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            start = end + 1;
        }
        std::string out;
        for (const auto& p : parts)
            out += "/" + p;
        return out.empty() ? "/" : out;
    }

    // --- plug-ins ---

    void findPlugIns() {
        static constexpr std::string_view kFolders[] = {"Internet Plug-Ins",
                                                        "Input Methods",
                                                        "QuickLook",
                                                        "Spotlight",
                                                        "Screen Savers",
                                                        "Audio/Plug-Ins/HAL",
                                                        "Audio/Plug-Ins/Components",
                                                        "CoreMediaIO/Plug-Ins/DAL",
                                                        "PreferencePanes",
                                                        "Services",
                                                        "Address Book Plug-Ins",
                                                        "Safari/Extensions",
                                                        "Extensions"};
        std::vector<std::string> libraries = {"/Library"};
        if (!home_.empty())
            libraries.push_back(home_ + "/Library");
        for (const auto& library : libraries) {
            for (auto folder : kFolders) {
                if (folder == "Extensions" && library != "/Library")
                    continue;
                const std::string where = library + "/" + std::string(folder);
                for (const auto& name : fs::contentsOfDirectory(where)) {
                    const std::string path = appendPathComponent(where, name);
                    if (fs::isSymbolicLink(path))
                        continue;
                    judgePlugIn(path, name, folder == "Extensions", folder == "Safari/Extensions");
                }
            }
        }
    }

    void judgePlugIn(const std::string& path, const std::string& name, bool kext, bool safari) {
        std::string id;
        if (auto info = platform::plist::readStringsForKeys(
                path + "/Contents/Info.plist",
                std::array<std::string_view, 1>{"CFBundleIdentifier"});
            info && (*info)[0])
            id = *(*info)[0];
        std::string evidence;
        if (!id.empty() && idMatches(id))
            evidence = "its identifier " + id + " is of the application's family";
        else if (idMatches(stem(name)))
            evidence = "named with the identifier " + app_.identifier;
        else if (auto owner = payloadOwner_.find(path); owner != payloadOwner_.end())
            evidence = "installed by package " + owner->second;
        else if (!id.empty() && makerMatches(id))
            evidence = makerEvidence("its identifier " + id);
        else if (makerMatches(stem(name)))
            evidence = makerEvidence("its name");
        // A legacy Safari extension is a signed archive without an Info.plist that Safari keeps
        // under the name its maker gave it: the application's exact name is what ties it.
        else if (safari && name.ends_with(".safariextz") && nameMatchesApp(stem(name)))
            evidence = "a Safari extension named exactly like the application";
        if (evidence.empty() || claimant(id.empty() ? stem(name) : id))
            return;
        Component c;
        c.path = path;
        c.kind = kext ? Kind::SystemComponent : Kind::PlugIn;
        c.source = kext ? "kernel extension" : "plug-in";
        c.evidence = evidence;
        if (kext)
            c.steps =
                "A kernel extension stays loaded until the Mac restarts: "
                "restart after the "
                "removal (or unload it first with \"sudo kmutil unload -b " +
                (id.empty() ? stem(name) : id) + "\").";
        add(std::move(c));
    }

    // Browsers' native-messaging hosts and external-extension manifests: small JSON files that name
    // a program in the bundle, or are named with an identifier of the family.
    void findManifests() {
        std::vector<std::string> folders;
        for (const std::string& base :
             {std::string("/Library"), home_.empty() ? std::string() : home_ + "/Library"}) {
            if (base.empty())
                continue;
            for (const char* browser :
                 {"Application Support/Google/Chrome", "Application Support/Chromium",
                  "Application Support/Microsoft Edge",
                  "Application Support/BraveSoftware/Brave-Browser", "Application Support/Mozilla",
                  "Google/Chrome", "Application Support/Vivaldi"}) {
                folders.push_back(base + "/" + browser + "/NativeMessagingHosts");
                folders.push_back(base + "/" + browser + "/External Extensions");
            }
        }
        for (const auto& folder : folders) {
            for (const auto& name : fs::contentsOfDirectory(folder)) {
                if (!name.ends_with(".json"))
                    continue;
                const std::string path = appendPathComponent(folder, name);
                if (fs::isSymbolicLink(path))
                    continue;
                std::string evidence;
                const bool external = folder.ends_with("/External Extensions");
                if (idMatches(stem(name))) {
                    evidence = "named with the identifier " + app_.identifier;
                } else if (auto owner = payloadOwner_.find(path); owner != payloadOwner_.end()) {
                    evidence = "installed by package " + owner->second;
                } else if (auto text = fs::readFile(path, kMaxManifestBytes); text) {
                    // JSON may write "/" as "\/": both spellings of the bundle's path count.
                    std::string escaped;
                    for (char ch : app_.bundlePath + "/") {
                        if (ch == '/')
                            escaped += '\\';
                        escaped += ch;
                    }
                    if (!app_.bundlePath.empty() &&
                        (text->find("\"" + app_.bundlePath + "/") != std::string::npos ||
                         text->find("\"" + escaped) != std::string::npos))
                        evidence = external ? "its \"external_crx\" lies inside the application"
                                            : "names a program inside the application";
                    else if (external && holdsIdentifier(*text, app_.identifier))
                        evidence = "names the identifier " + app_.identifier;
                }
                if (evidence.empty())
                    continue;
                Component c;
                c.path = path;
                c.kind = Kind::PlugIn;
                c.source = external ? "browser extension" : "browser manifest";
                c.evidence = evidence;
                add(std::move(c));
            }
        }
    }

    // Firefox's extensions from outside its profiles: the "distribution/extensions" folder of an
    // installed Firefox bundle (an .xpi an installer put there), and the global extension folders
    // of ~/Library/Application Support/Mozilla/Extensions/<application id>/, whose entries are
    // the extension itself or a file holding the path of its folder.
    void findFirefoxExtensions() {
        std::vector<std::string> folders;
        for (const auto& other : own_.others())
            // By the text: "org.mozilla" alone is a vendor's prefix, which the identifier rule
            // never matches.
            if (platform::lowercaseString(other.identifier).starts_with("org.mozilla."))
                folders.push_back(other.bundlePath + "/Contents/Resources/distribution/extensions");
        for (const std::string& base :
             {std::string("/Library"), home_.empty() ? std::string() : home_ + "/Library"}) {
            if (base.empty())
                continue;
            const std::string mozilla = base + "/Application Support/Mozilla/Extensions";
            for (const auto& browser : fs::contentsOfDirectory(mozilla))
                folders.push_back(appendPathComponent(mozilla, browser));
        }
        for (const auto& folder : folders) {
            if (fs::isSymbolicLink(folder) || fs::linkAmongParents(folder))
                continue;
            for (const auto& name : fs::contentsOfDirectory(folder)) {
                const std::string path = appendPathComponent(folder, name);
                if (fs::isSymbolicLink(path))
                    continue;
                const std::string extensionId = name.ends_with(".xpi") ? stem(name) : name;
                std::string evidence;
                if (auto owner = payloadOwner_.find(path); owner != payloadOwner_.end())
                    evidence = "installed by package " + owner->second;
                else if (idMatches(extensionId) || holdsIdentifier(extensionId, app_.identifier))
                    evidence = "its extension id " + extensionId + " carries the identifier " +
                               app_.identifier;
                else if (const std::string domain = reversedDomainOf(extensionId);
                         !domain.empty() && (idMatches(domain) || makerMatches(domain)))
                    evidence =
                        makerMatches(domain)
                            ? makerEvidence("its extension id " + extensionId + ", by its domain,")
                            : "its extension id " + extensionId + " names the application's domain";
                else if (!fs::isDirectory(path) && !name.ends_with(".xpi"))
                    if (auto text = fs::readFile(path, kMaxManifestBytes);
                        text && !app_.bundlePath.empty() &&
                        isWithin(platform::trimWhitespaceAndNewlines(*text), app_.bundlePath))
                        evidence = "points Firefox to an extension inside the application";
                if (evidence.empty())
                    continue;
                Component c;
                c.path = path;
                c.kind = Kind::PlugIn;
                c.source = "browser extension";
                c.evidence = evidence;
                add(std::move(c));
            }
        }
    }

    // Privileged helpers without a job of the application's (its job went, or never was): a
    // program in /Library/PrivilegedHelperTools named with the application's identifier or its
    // maker's prefix. One a job still runs is that job's half, found with the job.
    void findHelpers() {
        const std::string folder = "/Library/PrivilegedHelperTools";
        for (const auto& name : fs::contentsOfDirectory(folder)) {
            const std::string path = appendPathComponent(folder, name);
            if (listed_.count(path) || fs::isSymbolicLink(path))
                continue;
            std::string evidence;
            if (idMatches(name))
                evidence = "a privileged helper named with the identifier " + app_.identifier;
            else if (makerMatches(name))
                evidence = makerEvidence("the privileged helper's name");
            else
                continue;
            if (claimant(name))
                continue;
            Component c;
            c.path = path;
            c.kind = Kind::PlugIn;
            c.source = "privileged helper";
            c.evidence = evidence;
            for (const auto& [job, file] : jobFiles_) {
                if (file.program != path)
                    continue;
                c.checked = false;
                c.reason = "the launch job " + (file.label.empty() ? job : file.label) + " (" +
                           job + ") runs it and stays";
                break;
            }
            add(std::move(c));
        }
    }

    // --- system components ---

    void findSystemComponents() {
        if (app_.identifier.empty())
            return;
        // Activated system extensions: /Library/SystemExtensions/<UUID>/<id>.systemextension.
        for (const auto& uuid : fs::contentsOfDirectory("/Library/SystemExtensions")) {
            const std::string folder = appendPathComponent("/Library/SystemExtensions", uuid);
            for (const auto& name : fs::contentsOfDirectory(folder)) {
                if (!name.ends_with(".systemextension") ||
                    (!idMatches(stem(name)) && !makerMatches(stem(name))) || claimant(stem(name)))
                    continue;
                Component c;
                c.path = appendPathComponent(folder, name);
                c.kind = Kind::SystemComponent;
                c.source = "system extension";
                c.evidence = idMatches(stem(name))
                                 ? "the system extension " + stem(name) + " of the application"
                                 : makerEvidence("the system extension " + stem(name));
                c.steps =
                    "The system removes an activated system extension, not the "
                    "Finder: run "
                    "\"systemextensionsctl uninstall <team> " +
                    stem(name) +
                    "\" (or open System Settings > General > Login Items & "
                    "Extensions > "
                    "Extensions and turn it off), then restart.";
                add(std::move(c));
            }
        }
        // Network-extension configurations (VPN, content filter) live in one system file that holds
        // every application's; it is never removed, the configuration is named.
        const std::string network = "/Library/Preferences/com.apple.networkextension.plist";
        if (auto bytes = fs::readFile(network, kMaxSettingsBytes);
            bytes && (holdsIdentifier(*bytes, app_.identifier) ||
                      (!maker_.empty() && holdsIdentifier(*bytes, maker_)))) {
            const bool own = holdsIdentifier(*bytes, app_.identifier);
            Component c;
            c.path = "network extension configuration of " + (own ? app_.identifier : maker_);
            c.kind = Kind::SystemComponent;
            c.source = "network extension";
            c.evidence = own ? network + " holds a configuration of " + app_.identifier
                             : makerEvidence(network + " holds a configuration that");
            c.steps =
                "Open System Settings > Network > VPN & Filters (or VPN), select the "
                "application's configuration and click Remove (-).";
            add(std::move(c));
        }
        // Configuration profiles that name the application's identifier (or one of its family)
        // or its developer's team: only the system removes a profile, so each is named with the
        // steps. A profile of Apple's or of another maker names neither.
        for (const auto& name :
             fs::contentsOfDirectory("/private/var/db/ConfigurationProfiles/Store")) {
            const std::string path =
                appendPathComponent("/private/var/db/ConfigurationProfiles/Store", name);
            if (fs::isSymbolicLink(path))
                continue;
            auto bytes = fs::readFile(path, kMaxSettingsBytes);
            if (!bytes)
                continue;
            std::string named;
            std::string evidence;
            if (holdsIdentifier(*bytes, app_.identifier))
                named = app_.identifier;
            else if (!app_.teamIdentifier.empty() && holdsIdentifier(*bytes, app_.teamIdentifier))
                named = "the team " + app_.teamIdentifier;
            else if (!maker_.empty() && holdsIdentifier(*bytes, maker_)) {
                named = maker_;
                evidence = makerEvidence(path + " names what");
            }
            if (named.empty())
                continue;
            Component c;
            c.path = "configuration profile " + stem(name) + " naming " + named;
            c.kind = Kind::SystemComponent;
            c.source = "configuration profile";
            c.evidence = evidence.empty() ? path + " names " + named : evidence;
            c.steps =
                "Open System Settings > General > Device Management (Profiles), select the "
                "profile \"" +
                stem(name) +
                "\" and click Remove (-); or find its identifier with \"sudo profiles list\" and "
                "run \"sudo profiles remove -identifier <identifier>\".";
            add(std::move(c));
        }
    }

    // Whether `text` holds `id` as a whole identifier: "com.foo.Foo" is in "<string>com.foo.Foo"
    // and "com.foo.Foo.vpn" (its family), never in "com.foo.Foobar" or "xcom.foo.Foo".
    static bool holdsIdentifier(std::string_view text, std::string_view id) {
        if (id.empty())
            return false;
        const auto part = [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_';
        };
        for (size_t at = text.find(id); at != std::string_view::npos; at = text.find(id, at + 1)) {
            const size_t end = at + id.size();
            if ((at == 0 || (!part(text[at - 1]) && text[at - 1] != '.')) &&
                (end == text.size() || !part(text[end])))
                return true;
        }
        return false;
    }

    // The user's login and background items are kept by the system in one store for all of the
    // user's items: the store is never removed, the item is named.
    void findLoginItems() {
        if (home_.empty())
            return;
        for (const std::string& store :
             {home_ + "/Library/Application "
                      "Support/com.apple.backgroundtaskmanagementagent/"
                      "backgrounditems.btm",
              home_ + "/Library/Preferences/com.apple.loginitems.plist",
              std::string("/private/var/db/com.apple.backgroundtaskmanagement/"
                          "BackgroundItems-v4.btm")}) {
            auto bytes = fs::readFile(store, kMaxSettingsBytes);
            if (!bytes)
                continue;
            const bool byPath =
                !app_.bundlePath.empty() && bytes->find(app_.bundlePath) != std::string::npos;
            const bool byId = holdsIdentifier(*bytes, app_.identifier);
            if (!byPath && !byId)
                continue;
            const std::string shown = app_.names.empty() ? app_.bundlePath : app_.names.front();
            Component c;
            c.path = "login item " + shown;
            c.kind = Kind::LoginItem;
            c.source = "login items";
            c.evidence = store + " lists " + (byPath ? app_.bundlePath : app_.identifier);
            c.steps = "Open System Settings > General > Login Items, select " + shown +
                      " under \"Open at Login\" or \"Allow in the Background\" and "
                      "click Remove (-).";
            add(std::move(c));
            return;
        }
    }

    const leftovers::Ownership& own_;
    const leftovers::AppIdentity& app_;
    const std::string home_;
    const Search& search_;
    const std::string maker_;                  // the maker's prefix, when it is evidence
    std::map<std::string, JobFile> jobFiles_;  // every readable job of the three folders
    std::vector<Component> out_;
    std::unordered_map<std::string, size_t> listed_;  // path: its index in out_
    std::map<std::string, ReadReceipt> receipts_;     // every receipt of the volume
    std::map<std::string, std::vector<receipts::PayloadEntry>> family_;
    std::unordered_map<std::string, std::string> payloadOwner_;   // path: the family's package
    std::unordered_map<std::string, std::string> otherPackages_;  // path: another package
    // The family's payload files that were looked up among the other receipts.
    std::unordered_set<std::string> lookedUp_;
};

bool takes(const plan::Item& item, bool asRoot) {
    return item.checked && (item.remover == plan::Remover::Application || asRoot);
}

// The plan's item for `path`: its own, or the item it lies inside (a program in a support folder
// the finder found is listed with that folder, not on its own).
const plan::Item* itemFor(const plan::Plan& plan, const std::string& path) {
    if (const plan::Item* own = plan.find(path))
        return own;
    const plan::Item* best = nullptr;
    for (const auto& item : plan.items)
        if (!item.isAction() && isWithin(path, item.path, true) &&
            (!best || item.path.size() > best->path.size()))
            best = &item;
    return best;
}

bool present(const std::string& path) {
    return fs::attributesOfItem(path).has_value();
}

// files::moveToTrash, for a link whose target is gone as well: the toolkit leaves dangling links
// alone (its existence test follows links), but a command-line link into the removed bundle
// dangles by the time it goes. The link itself is moved, never what it names.
bool moveItemToTrash(RemovalContext& context, const std::string& path) {
    if (!fs::isSymbolicLink(path) || fs::fileExists(path))
        return files::moveToTrash(context, path);
    if (auto why = context.guardRefusal(path)) {
        context.record(JournalAction::RefusedByGuard, path, *why);
        return false;
    }
    if (!context.mayRemove(path))
        return false;
    return files::moveCheckedItem(context, path);
}

// Keeps the context's later removers away from what `withheld` holds (and what lies below).
void withhold(RemovalContext& context, const Withheld& withheld) {
    auto previous = context.permits;
    context.permits = [previous, withheld](const std::string& p) {
        for (const auto& k : *withheld)
            if (isWithin(p, k))
                return false;
        return previous ? previous(p) : true;
    };
}

}  // namespace

std::vector<Component> find(const leftovers::Ownership& ownership, const std::string& home,
                            const Search& search) {
    return Finder(ownership, home, search).run();
}

bool isLaunchJobPlist(std::string_view path, std::string_view home) {
    if (!path.ends_with(".plist"))
        return false;
    const std::string parent = platform::deletingLastPathComponent(std::string(path));
    return parent == "/Library/LaunchDaemons" || parent == "/Library/LaunchAgents" ||
           (!home.empty() && parent == std::string(home) + "/Library/LaunchAgents");
}

std::string makerPrefix(const leftovers::Ownership& ownership, const std::string& home) {
    return prefixOf(ownership, home);
}

void stopJobs(RemovalContext& context, const plan::Plan& plan, bool asRoot) {
    SourceScope source(context, "launch job");
    std::vector<std::string> programs;
    for (const auto& c : plan.registered) {
        const plan::Item* item = plan.find(c.path);
        if (c.kind != Kind::LaunchJob || !item || !takes(*item, asRoot))
            continue;
        // A confined request (a user who does not administer the host) stops no job it could
        // not remove: root would otherwise end another's service on a user's word.
        if (auto why = context.confinementRefusal(c.path)) {
            context.record(JournalAction::Skipped, c.path, "not stopped: " + *why);
            continue;
        }
        if (!c.label.empty()) {
            if (context.dryRun) {
                context.record(JournalAction::Logged, "would unload the launch job " + c.label);
            } else {
                const auto reply = platform::launchd::unload(c.label);
                if (reply.reached && reply.ok)
                    context.record(JournalAction::Logged, "unloaded the launch job " + c.label);
            }
        }
        if (!c.program.empty())
            programs.push_back(c.program);
    }
    if (programs.empty())
        return;
    for (const auto& process : platform::runningPrograms(programs)) {
        if (!context.dryRun)
            platform::forceTerminate(process);
        context.record(JournalAction::ProcessStopped, process.bundlePath,
                       std::to_string(process.pid));
    }
    if (!context.dryRun) {
        // SIGKILL is delivered at once, but a process ends a moment later: until it has, its
        // program may still be written to or started again from the file about to move.
        platform::waitUntil(processes::kEndWaitSeconds,
                            [&programs] { return platform::runningPrograms(programs).empty(); });
    }
}

Withheld removeItems(RemovalContext& context, const plan::Plan& plan, bool asRoot) {
    auto withheld = std::make_shared<std::set<std::string>>();
    const auto gone = [&context](const std::string& path) {
        return context.dryRun || !present(path);
    };
    // Jobs with their programs: the program first, the property list once it is gone.
    for (const auto& c : plan.registered) {
        const plan::Item* item = plan.find(c.path);
        if (c.kind != Kind::LaunchJob || !item)
            continue;
        SourceScope source(context, "launch job");
        const bool jobIsOurs = takes(*item, asRoot);
        if (!c.pair.empty()) {
            const plan::Item* program = itemFor(plan, c.pair);
            // The daemon removes a program the user checked although the job's property list is the
            // application's to move (an agent in the user's home).
            const bool daemonsHalf = asRoot && item->remover == plan::Remover::Application;
            if (program && program->kind != plan::Kind::Bundle && takes(*program, asRoot) &&
                (jobIsOurs || daemonsHalf) && present(program->path))
                files::moveToTrash(context, program->path);
            if (jobIsOurs && !gone(c.pair)) {
                withheld->insert(c.path);
                context.record(JournalAction::Skipped, c.path,
                               "kept: its program " + c.pair + " is still there",
                               JournalCause::KeptWithProgram, c.pair);
                continue;
            }
        }
        if (jobIsOurs && present(c.path))
            files::moveToTrash(context, c.path);
    }
    for (const auto& c : plan.registered) {
        if (c.kind != Kind::PackageFile && c.kind != Kind::Link && c.kind != Kind::PlugIn &&
            !(c.kind == Kind::SystemComponent && c.path.ends_with(".kext")))
            continue;
        const plan::Item* item = plan.find(c.path);
        if (!item || !takes(*item, asRoot) || !present(c.path))
            continue;
        SourceScope source(context, c.source);
        moveItemToTrash(context, c.path);
    }
    for (const auto& c : plan.registered)
        if (c.kind == Kind::Receipt)
            withheld->insert(c.path);
    withhold(context, withheld);
    return withheld;
}

void forgetReceipts(RemovalContext& context, const plan::Plan& plan, bool asRoot,
                    const Withheld& withheld) {
    // A package's files went when none that the plan lists (on its own or inside another item) is
    // left, except those another package also installed: they stay by design.
    std::map<std::string, bool> filesWent;
    for (const auto& c : plan.registered) {
        if (c.kind == Kind::Receipt || c.package.empty())
            continue;
        bool& went = filesWent.try_emplace(c.package, true).first->second;
        const plan::Item* item = plan.find(c.path);
        if (item && !item->checked && c.alsoInstalledByAnother)
            continue;
        if (!context.dryRun && present(c.path))
            went = false;
    }
    for (const auto& c : plan.registered) {
        if (c.kind != Kind::Receipt)
            continue;
        const plan::Item* item = plan.find(c.path);
        if (!item || !takes(*item, asRoot) || !present(c.path))
            continue;
        if (auto it = filesWent.find(c.package); it != filesWent.end() && !it->second) {
            context.record(JournalAction::Skipped, c.path,
                           "kept: files of package " + c.package + " are still there",
                           JournalCause::KeptWithPackageFiles, c.package);
            continue;
        }
        if (withheld)
            withheld->erase(c.path);
        SourceScope source(context, c.source);
        files::moveToTrash(context, c.path);
    }
}

}  // namespace vendrel::registered
