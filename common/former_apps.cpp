#include "common/former_apps.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "common/files.h"
#include "common/guard.h"
#include "common/identifier_family.h"
#include "common/leftover_finder.h"
#include "common/leftover_match.h"
#include "common/sweep_support.h"
#include "platform/fs.h"
#include "platform/package_receipts.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"
#include "platform/trash.h"

namespace vendrel::former_apps {
namespace {

using platform::appendPathComponent;
using platform::isWithin;
using platform::lowercaseString;

// The standard places an application's identifier shows up in, in the home's Library, with
// the extension an entry there carries after the identifier.
struct StandardPlace {
    const char* folder;
    const char* extension;  // "" when the entry is the identifier itself
    bool byIdentifier;      // the system names entries here by identifier, never by name
};
constexpr StandardPlace kStandardPlaces[] = {
    {"/Library/Preferences", ".plist", true},
    {"/Library/Caches", "", false},
    {"/Library/Saved Application State", ".savedState", true},
    {"/Library/HTTPStorages", "", true},
    {"/Library/HTTPStorages", ".binarycookies", true},
    {"/Library/Containers", "", true},
    {"/Library/Application Scripts", "", true},
    {"/Library/WebKit", "", true},
    {"/Library/Cookies", ".binarycookies", true},
    {"/Library/Application Support", "", false},
    {"/Library/Logs", "", false},
};
constexpr std::string_view kSavedState = "~/Library/Saved Application State";

constexpr const char* kJobFolders[] = {"~/Library/LaunchAgents", "/Library/LaunchAgents",
                                       "/Library/LaunchDaemons"};

constexpr std::string_view kContainerMetadata = ".com.apple.containermanagerd.metadata.plist";

// Last components of identifiers that say nothing about the product ("com.spotify.client",
// "com.figma.Desktop"): never taken as the former application's name.
constexpr std::array<std::string_view, 16> kVagueLastComponents = {
    "mac",  "macos", "osx",  "desktop", "client", "main", "core",    "product",
    "beta", "dev",   "lite", "free",    "full",   "ipn",  "release", "stable"};

// An identifier like those a bundle carries: reverse-DNS, specific, not Apple's.
bool isCandidateIdentifier(std::string_view id) {
    if (id.empty() || id.front() == '.' || id.find('.') == std::string_view::npos)
        return false;
    if (!leftovers::isSpecificIdentifier(id))
        return false;
    const std::string lower = lowercaseString(id);
    return lower.rfind("com.apple.", 0) != 0 && lower != "com.apple";
}

// A name the identifier itself suggests ("Steam" of "com.valvesoftware.steam"), used only to
// find folders named after it, which start unchecked.
std::string nameFromIdentifier(std::string_view id) {
    const auto dot = id.rfind('.');
    const std::string last(id.substr(dot + 1));
    if (last.size() < 4 || !std::all_of(last.begin(), last.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }))
        return {};
    if (std::find(kVagueLastComponents.begin(), kVagueLastComponents.end(),
                  lowercaseString(last)) != kVagueLastComponents.end())
        return {};
    return leftovers::isSpecificName(last) ? last : std::string{};
}

bool hasSuffix(std::string_view s, std::string_view suffix) {
    return s.size() > suffix.size() &&
           lowercaseString(s.substr(s.size() - suffix.size())) == lowercaseString(suffix);
}

// The installed applications and everything that belongs to their families. Asked about every
// entry of the standard places, so each family identifier and name is worked out once into
// sets the rules' answers are looked up in (see leftovers::identifiersIn).
class Installed {
  public:
    explicit Installed(const std::string& home) : apps_(leftovers::installedApplications(home)) {
        for (const auto& app : apps_) {
            if (!app.identifier.empty())
                addMember(app.identifier);
            for (const auto& member : leftovers::identifierFamilyOf(app.bundlePath).identifiers)
                addMember(member.value);
            for (const auto& name : app.names)
                if (leftovers::isSpecificName(name))
                    names_.insert(lowercaseString(platform::trimWhitespaceAndNewlines(name)));
        }
    }

    const std::vector<leftovers::AppIdentity>& apps() const { return apps_; }

    // How `id` stands to the installed families.
    enum class Relation { None, Same, Continued, Continues };
    Relation relationTo(std::string_view id) const {
        const std::string lower = lowercaseString(id);
        if (same_.count(lower) != 0)
            return Relation::Same;
        // "com.foo" of an installed "com.foo.app".
        const std::string prepared = leftovers::preparedIdentifier(id);
        if (!prepared.empty() && within_.count(prepared) != 0)
            return Relation::Continued;
        // "com.foo.app.helper" of an installed "com.foo.app".
        for (const auto& key : leftovers::identifiersIn(lower))
            if (specific_.count(std::string(key)) != 0)
                return Relation::Continues;
        return Relation::None;
    }

    // An entry that an installed family's identifier or an installed application's name fits,
    // unless `formerId` (the former application it is judged for) fits it more specifically:
    // "com.foo.app.beta.plist" is the gone beta's, not the installed "com.foo.app"'s.
    bool claimsEntry(std::string_view entry, std::string_view formerId = {}) const {
        const bool former = !formerId.empty() && leftovers::identifierMatches(entry, formerId);
        const std::string lower = lowercaseString(entry);
        for (const auto& key : leftovers::identifiersIn(lower)) {
            const auto it = specific_.find(std::string(key));
            if (it != specific_.end() && !(former && formerId.size() > it->second))
                return true;
        }
        if (former)
            return false;
        // The name rule: the entry is the name, or the name with a short extension.
        if (names_.count(lower) != 0)
            return true;
        const auto dot = lower.rfind('.');
        return dot != std::string::npos && dot > 0 &&
               leftovers::lowercasedNameMatches(lower, std::string_view(lower).substr(0, dot)) &&
               names_.count(lower.substr(0, dot)) != 0;
    }

    bool holdsProgram(std::string_view program) const {
        return std::any_of(apps_.begin(), apps_.end(), [&](const leftovers::AppIdentity& app) {
            return leftovers::programLiesIn(program, app.bundlePath);
        });
    }

  private:
    void addMember(const std::string& identifier) {
        const std::string lower = lowercaseString(identifier);
        same_.insert(lower);
        for (const auto& key : leftovers::identifiersIn(lower))
            within_.insert(std::string(key));
        const std::string prepared = leftovers::preparedIdentifier(identifier);
        if (!prepared.empty()) {
            auto& size = specific_[prepared];
            size = std::max(size, identifier.size());
        }
    }

    std::vector<leftovers::AppIdentity> apps_;
    std::unordered_set<std::string> same_;    // every family identifier, lowercased
    std::unordered_set<std::string> within_;  // every identifier the rule finds in one
    // The specific family identifiers as the rule compares them, with the longest raw size.
    std::unordered_map<std::string, size_t> specific_;
    std::unordered_set<std::string> names_;  // the specific names, as the name rule compares them
};

struct DeadJob {
    std::string path;
    std::string label;
    std::string program;
};

class Search {
  public:
    explicit Search(std::string home)
        : home_(home.empty() ? platform::homeDirectory() : std::move(home)), installed_(home_) {}

    std::vector<FormerApp> run() {
        if (!sweep::isUsableHome(home_))
            return {};
        trashedBundles();
        packageReceipts();
        containers();
        deadJobs();
        severalPlaces();
        std::vector<FormerApp> out;
        // Every candidate's items first: each search sees all the others as owners.
        for (size_t i = 0; i < candidates_.size(); ++i)
            collectItems(candidates_[i], i);
        for (auto& app : candidates_)
            if (!app.items.empty())
                out.push_back(std::move(app));
        std::sort(out.begin(), out.end(), [](const FormerApp& a, const FormerApp& b) {
            return lowercaseString(a.displayName()) < lowercaseString(b.displayName());
        });
        return out;
    }

  private:
    std::string homePath(std::string_view literal) const {
        return appendPathComponent(home_, literal);
    }

    // Whether `id` may name a former application on this evidence. A bundle in the Trash or a
    // receipt names the application's own identifier: only an installed family with that very
    // identifier takes it ("com.google.Chrome" is gone although "com.google.Chrome.canary" is
    // installed). Weaker evidence leaves alone what an installed family continues (the vendor's
    // "com.foo") and what continues one ("com.foo.app.helper"), unless it keeps saved window
    // state, which only an application of its own does ("com.foo.app.beta").
    bool mayBeFormer(const std::string& id, Evidence kind, bool savesState) const {
        if (!isCandidateIdentifier(id))
            return false;
        const auto relation = installed_.relationTo(id);
        switch (relation) {
            case Installed::Relation::None:
                return true;
            case Installed::Relation::Same:
                return false;
            case Installed::Relation::Continued:
                return kind == Evidence::TrashedBundle || kind == Evidence::Receipt;
            case Installed::Relation::Continues:
                return kind == Evidence::TrashedBundle || kind == Evidence::Receipt ||
                       (kind == Evidence::SeveralPlaces && savesState);
        }
        return false;
    }

    // The candidate `id` belongs to, made when new and allowed. A candidate whose identifier
    // continues another's ("com.foo.helper", "com.foo") is the same former application; the
    // shorter identifier names it.
    FormerApp* candidate(const std::string& id, Evidence kind, const std::string& what,
                         bool savesState = false) {
        if (!isCandidateIdentifier(id))
            return nullptr;
        FormerApp* found = nullptr;
        for (auto& c : candidates_) {
            if (leftovers::identifierMatches(id, c.identifier)) {
                found = &c;
                break;
            }
            if (leftovers::identifierMatches(c.identifier, id)) {
                c.identifier = id;
                found = &c;
                break;
            }
        }
        if (!found && !mayBeFormer(id, kind, savesState))
            return nullptr;
        if (!found) {
            candidates_.push_back({});
            found = &candidates_.back();
            found->identifier = id;
        }
        const bool known = std::any_of(found->evidence.begin(), found->evidence.end(),
                                       [kind](const auto& e) { return e.first == kind; });
        if (!known)
            found->evidence.emplace_back(kind, what);
        return found;
    }

    // A former application's bundle path, or one made from its identifier that names nothing,
    // so that no two owners share an empty path.
    static std::string placeholderBundle(const FormerApp& app) {
        return app.bundlePath.empty() ? "/Applications/" + app.identifier + ".app" : app.bundlePath;
    }

    size_t indexOf(const FormerApp* app) const {
        return static_cast<size_t>(app - candidates_.data());
    }

    // Bundles in the user's Trash: dragged there, their data left behind.
    void trashedBundles() {
        const std::string trash = homePath(".Trash");
        std::vector<platform::trash::Record> records = platform::trash::records(trash);
        for (const auto& entry : platform::fs::contentsOfDirectory(trash)) {
            if (lowercaseString(platform::pathExtension(entry)) != "app")
                continue;
            const std::string path = appendPathComponent(trash, entry);
            if (platform::fs::isSymbolicLink(path))
                continue;
            const auto identity = leftovers::identityOf(path);
            if (identity.identifier.empty())
                continue;
            FormerApp* app = candidate(identity.identifier, Evidence::TrashedBundle, path);
            if (!app)
                continue;
            if (!identity.names.empty())
                app->name = identity.names.front();
            std::string original = "/Applications/" + entry;
            for (const auto& r : records)
                if (r.trashedPath == path)
                    original = r.originalPath;
            // A bundle installed at the same place again is someone else's business.
            if (!platform::fs::attributesOfItem(original))
                app->bundlePath = original;
        }
    }

    // Receipts of packages that installed an application bundle which is gone. The receipt's two
    // files are the former application's, and so are the files its payload put outside the
    // bundle (a launch daemon, a helper tool) that are still there. A receipt whose payload
    // also holds a bundle still installed belongs to that installation and stays.
    void packageReceipts() {
        namespace receipts = platform::receipts;
        for (const auto& id : receipts::receiptIds()) {
            if (lowercaseString(id).rfind("com.apple.", 0) == 0)
                continue;
            const auto receipt = receipts::readReceipt(id);
            if (!receipt)
                continue;
            const auto payload = receipts::readPayload(*receipt);
            if (!payload)
                continue;
            std::vector<std::string> bundles;  // the top-most ".app" folders of the payload
            std::vector<std::string> files;
            for (const auto& entry : *payload) {
                const auto at = lowercaseString(entry.path).find(".app");
                const bool inBundle = at != std::string::npos &&
                                      (at + 4 == entry.path.size() || entry.path[at + 4] == '/');
                if (inBundle) {
                    const std::string bundle = entry.path.substr(0, at + 4);
                    if (std::find(bundles.begin(), bundles.end(), bundle) == bundles.end())
                        bundles.push_back(bundle);
                } else if (entry.type == receipts::EntryType::File ||
                           entry.type == receipts::EntryType::Link) {
                    files.push_back(entry.path);
                }
            }
            if (bundles.empty() || std::any_of(bundles.begin(), bundles.end(), [](const auto& b) {
                    return platform::fs::attributesOfItem(b).has_value();
                }))
                continue;
            // The package's identifier without its installer suffixes names the application
            // ("com.foo.Foo.pkg" -> "com.foo.Foo").
            std::string identifier = receipt->packageId;
            for (std::string_view suffix : {".pkg", ".app", ".application"})
                if (hasSuffix(identifier, suffix) &&
                    isCandidateIdentifier(identifier.substr(0, identifier.size() - suffix.size())))
                    identifier.resize(identifier.size() - suffix.size());
            // The package's identifier rarely is the bundle's ("us.foo.pkg.client" installed
            // "us.foo.app"): a former application already known at the payload's bundle is the
            // one the package installed, so its receipt joins it instead of making another.
            FormerApp* app = nullptr;
            for (auto& c : candidates_)
                if (!c.bundlePath.empty() &&
                    std::any_of(bundles.begin(), bundles.end(), [&c](const std::string& b) {
                        return lowercaseString(b) == lowercaseString(c.bundlePath);
                    }))
                    app = &c;
            if (app) {
                const bool known =
                    std::any_of(app->evidence.begin(), app->evidence.end(),
                                [](const auto& e) { return e.first == Evidence::Receipt; });
                if (!known)
                    app->evidence.emplace_back(Evidence::Receipt,
                                               receipts::receiptPlistPath(receipt->packageId));
            } else {
                app = candidate(identifier, Evidence::Receipt,
                                receipts::receiptPlistPath(receipt->packageId));
            }
            if (!app)
                continue;
            if (app->bundlePath.empty())
                app->bundlePath = bundles.front();
            if (app->name.empty())
                app->name =
                    platform::deletingPathExtension(platform::lastPathComponent(bundles.front()));
            std::vector<std::string> named = {receipts::receiptPlistPath(receipt->packageId),
                                              receipts::receiptBomPath(receipt->packageId)};
            for (const auto& f : files)
                if (platform::fs::attributesOfItem(f))
                    named.push_back(f);
            for (auto& path : named)
                receiptItems_.emplace_back(std::move(path), indexOf(app));
        }
    }

    // Containers say whose they are in their metadata.
    void containers() {
        const std::string folder = homePath("Library/Containers");
        const std::string_view key = "MCMMetadataIdentifier";
        for (const auto& entry : platform::fs::contentsOfDirectory(folder)) {
            const std::string path = appendPathComponent(folder, entry);
            if (platform::fs::isSymbolicLink(path))
                continue;
            const auto id =
                platform::plist::readStringsForKeys(appendPathComponent(path, kContainerMetadata),
                                                    std::span<const std::string_view>(&key, 1));
            if (!id || !(*id)[0])
                continue;
            const std::string identifier = platform::trimWhitespace(*(*id)[0]);
            if (FormerApp* app = candidate(identifier, Evidence::Container, path))
                containerOwners_.emplace_back(path, indexOf(app));
        }
    }

    // Jobs whose program is gone. Only a program that lay in an application bundle names a
    // former application; any other dead job counts only for a former application something
    // else shows (by its label or file name).
    void deadJobs() {
        for (const char* literal : kJobFolders) {
            const std::string folder =
                literal[0] == '~' ? homePath(std::string_view(literal + 2)) : literal;
            for (const auto& entry : platform::fs::contentsOfDirectory(folder)) {
                if (!hasSuffix(entry, ".plist"))
                    continue;
                const std::string path = appendPathComponent(folder, entry);
                if (platform::fs::isSymbolicLink(path))
                    continue;
                const auto program = sweep::launchJobProgram(path);
                if (!program || program->empty() || program->front() != '/' ||
                    !sweep::isSpecificProgramPath(*program))
                    continue;
                // Apple's programs, and programs on a volume that is only unmounted.
                const std::string lowerProgram = lowercaseString(*program);
                bool elsewhere = false;
                for (const char* top : {"/volumes/", "/system/", "/usr/", "/bin/", "/sbin/"})
                    elsewhere = elsewhere || lowerProgram.rfind(top, 0) == 0;
                if (elsewhere || platform::fs::attributesOfItem(*program) ||
                    installed_.holdsProgram(*program))
                    continue;
                const std::string_view key = "Label";
                const auto label = platform::plist::readStringsForKeys(
                    path, std::span<const std::string_view>(&key, 1));
                DeadJob job{path,
                            label && (*label)[0] ? platform::trimWhitespace(*(*label)[0])
                                                 : platform::deletingPathExtension(entry),
                            *program};
                const std::string stem = platform::deletingPathExtension(entry);
                if (installed_.claimsEntry(stem) || installed_.claimsEntry(job.label) ||
                    lowercaseString(job.label).rfind("com.apple.", 0) == 0)
                    continue;
                // "/Applications/Foo.app/Contents/..." names the bundle that went.
                const auto at = lowerProgram.find(".app/");
                if (at != std::string::npos) {
                    const std::string bundle = program->substr(0, at + 4);
                    if (!platform::fs::attributesOfItem(bundle)) {
                        if (FormerApp* app = candidate(job.label, Evidence::LaunchJob, path)) {
                            if (app->bundlePath.empty())
                                app->bundlePath = bundle;
                            if (app->name.empty())
                                app->name = platform::deletingPathExtension(
                                    platform::lastPathComponent(bundle));
                        }
                    }
                }
                deadJobs_.push_back(std::move(job));
            }
        }
    }

    // An identifier in two or more standard places.
    void severalPlaces() {
        struct Seen {
            std::string spelling;
            std::vector<std::string> places;
            bool byIdentifier = false;
        };
        std::map<std::string, Seen> seen;
        for (const auto& place : kStandardPlaces) {
            const std::string folder = homePath(std::string_view(place.folder + 1));
            const std::string_view extension = place.extension;
            for (const auto& entry : listings_.contents(folder)) {
                std::string id = entry;
                if (!extension.empty()) {
                    if (!hasSuffix(entry, extension))
                        continue;
                    id = entry.substr(0, entry.size() - extension.size());
                }
                // An installed family's own entries count for nobody.
                if (!isCandidateIdentifier(id) ||
                    installed_.relationTo(id) == Installed::Relation::Same)
                    continue;
                auto& s = seen[lowercaseString(id)];
                s.spelling = id;
                s.byIdentifier = s.byIdentifier || place.byIdentifier;
                const std::string where = std::string("~") + place.folder;
                if (std::find(s.places.begin(), s.places.end(), where) == s.places.end())
                    s.places.push_back(where);
            }
        }
        // Shorter identifiers first, so that "com.foo.helper" joins "com.foo".
        std::vector<Seen> ordered;
        for (auto& [lower, v] : seen)
            ordered.push_back(v);
        std::stable_sort(ordered.begin(), ordered.end(), [](const Seen& a, const Seen& b) {
            return a.spelling.size() < b.spelling.size();
        });
        std::map<std::string, Seen> byRoot;
        for (const auto& one : ordered) {
            std::string root = one.spelling;
            for (const auto& [other, _] : byRoot)
                if (leftovers::identifierMatches(one.spelling, other))
                    root = other;
            auto& all = byRoot[root];
            all.spelling = root;
            all.byIdentifier = all.byIdentifier || one.byIdentifier;
            for (const auto& p : one.places)
                if (std::find(all.places.begin(), all.places.end(), p) == all.places.end())
                    all.places.push_back(p);
        }
        // Two places at least, one of them a place the system names by identifier: "zoom.us"
        // in Application Support and Logs is a name that looks like an identifier.
        for (const auto& [id, s] : byRoot) {
            if (s.places.size() < 2 || !s.byIdentifier)
                continue;
            std::string what;
            for (const auto& p : s.places)
                what += (what.empty() ? "" : ", ") + p;
            const bool savesState =
                std::find(s.places.begin(), s.places.end(), kSavedState) != s.places.end();
            candidate(id, Evidence::SeveralPlaces, what, savesState);
        }
    }

    // `size` when the finder measured it already; else finish() measures it.
    void addItem(FormerApp& app, const std::string& path, std::string evidence, bool strong,
                 std::optional<uint64_t> size = std::nullopt) {
        if (guard::isProtected(path) || isUsersOwn(path))
            return;
        if (installed_.claimsEntry(platform::lastPathComponent(path), app.identifier))
            return;
        for (const auto& item : app.items)
            if (item.path == path)
                return;
        Item item;
        item.path = path;
        item.evidence = std::move(evidence);
        item.strong = strong;
        item.size = size;
        app.items.push_back(std::move(item));
    }

    // The user's own folders: what lies there is the user's, whatever its name.
    bool isUsersOwn(const std::string& path) const {
        if (isWithin(path, "/Users/Shared"))
            return true;
        for (const char* folder :
             {"Documents", "Desktop", "Downloads", "Movies", "Music", "Pictures", "Public"})
            if (isWithin(path, homePath(folder)))
                return true;
        return false;
    }

    // The name the identifier suggests, unless another former or installed application's
    // identifier suggests it too, or another former application bears it: "com.gone1.removed"
    // and "com.gone2.removed" do not both own a folder "Removed".
    std::string guessedName(const FormerApp& app) const {
        const std::string guess = nameFromIdentifier(app.identifier);
        if (guess.empty())
            return {};
        const std::string lower = lowercaseString(guess);
        auto suggests = [&lower](std::string_view identifier) {
            const auto dot = identifier.rfind('.');
            return dot != std::string_view::npos &&
                   lowercaseString(identifier.substr(dot + 1)) == lower;
        };
        for (const auto& other : candidates_)
            if (&other != &app &&
                (suggests(other.identifier) || lowercaseString(other.name) == lower))
                return {};
        for (const auto& installed : installed_.apps())
            if (suggests(installed.identifier))
                return {};
        return guess;
    }

    // Every installed application and every former one: the others of each former
    // application's search. Two former applications of one vendor ("com.example.a",
    // "com.example.b") must not share the vendor's prefix, and each keeps what fits it more
    // specifically. Made once all candidates are known.
    const leftovers::Ownership& owners() {
        if (!owners_) {
            std::vector<leftovers::AppIdentity> all = installed_.apps();
            for (const auto& other : candidates_) {
                leftovers::AppIdentity o;
                o.bundlePath = placeholderBundle(other);
                o.identifier = other.identifier;
                if (leftovers::isSpecificName(other.name))
                    o.names.push_back(other.name);
                all.push_back(std::move(o));
            }
            owners_.emplace(leftovers::AppIdentity{}, std::move(all));
        }
        return *owners_;
    }

    void collectItems(FormerApp& app, size_t index) {
        leftovers::AppIdentity identity;
        identity.bundlePath = app.bundlePath;
        identity.identifier = app.identifier;
        std::string name = app.name.empty() ? guessedName(app) : app.name;
        if (leftovers::isSpecificName(name))
            identity.names.push_back(name);
        identity.namesGuessed = app.name.empty();
        identity.bundlePath = placeholderBundle(app);
        const leftovers::Ownership ownership = owners().removing(std::move(identity));
        for (const auto& f : leftovers::findLeftovers(ownership, home_, listings_)) {
            const bool strong =
                f.rule != leftovers::Rule::Name && f.rule != leftovers::Rule::VendorFolder;
            // A dot-folder of the home is the user's more often than an application's; for
            // an application that is gone nobody can tell, so it is not offered.
            if (f.rule == leftovers::Rule::DotFolder)
                continue;
            std::string evidence = plan::findingEvidence(f);
            addItem(app, f.path, std::move(evidence), strong, f.size);
        }
        for (const auto& [path, owner] : receiptItems_)
            if (owner == index)
                addItem(app, path, "installed by a package whose application is gone", true);
        for (const auto& [path, owner] : containerOwners_)
            if (owner == index)
                addItem(app, path, "its container's metadata names " + app.identifier, true);
        for (const auto& job : deadJobs_) {
            const std::string stem =
                platform::deletingPathExtension(platform::lastPathComponent(job.path));
            if (leftovers::identifierMatches(job.label, app.identifier) ||
                leftovers::identifierMatches(stem, app.identifier) ||
                (!app.bundlePath.empty() && leftovers::programLiesIn(job.program, app.bundlePath)))
                addItem(app, job.path, "a launch job whose program is gone: " + job.program, true);
        }
        finish(app);
    }

    void finish(FormerApp& app) {
        auto& items = app.items;
        std::sort(items.begin(), items.end(),
                  [](const Item& a, const Item& b) { return a.path < b.path; });
        std::vector<Item> kept;
        for (auto& item : items) {
            if (!kept.empty() && isWithin(item.path, kept.back().path, /*strictlyBelow=*/true))
                continue;
            item.system = !isWithin(item.path, home_);
            item.location = platform::deletingLastPathComponent(item.path);
            if (isWithin(item.location, home_))
                item.location = "~" + item.location.substr(home_.size());
            if (!item.size)
                item.size = files::itemSize(item.path);
            kept.push_back(std::move(item));
        }
        items = std::move(kept);
    }

    const std::string home_;
    Installed installed_;
    leftovers::FolderListings listings_;
    std::vector<FormerApp> candidates_;
    std::optional<leftovers::Ownership> owners_;
    // Items other evidence named: path, the candidate's index (its identifier may still
    // become a shorter one).
    std::vector<std::pair<std::string, size_t>> containerOwners_;
    std::vector<std::pair<std::string, size_t>> receiptItems_;
    std::vector<DeadJob> deadJobs_;
};

constexpr std::string_view kSystemFolders[] = {
    "/Library/LaunchDaemons", "/Library/LaunchAgents", "/private/var/db/receipts",
    "/Library/PrivilegedHelperTools", "/Library/SystemExtensions"};

}  // namespace

std::string_view toString(Evidence evidence) {
    switch (evidence) {
        case Evidence::TrashedBundle:
            return "bundle in the Trash";
        case Evidence::Container:
            return "container metadata";
        case Evidence::LaunchJob:
            return "launch job without its program";
        case Evidence::SeveralPlaces:
            return "identifier in several places";
        case Evidence::Receipt:
            return "package receipt";
    }
    return "identifier in several places";
}

uint64_t FormerApp::size() const {
    uint64_t total = 0;
    for (const auto& item : items)
        total += item.size.value_or(0);
    return total;
}

std::string FormerApp::displayName() const {
    return name.empty() ? identifier : name;
}

std::vector<FormerApp> find(const std::string& home) {
    return Search(home).run();
}

const FormerApp* select(const std::vector<FormerApp>& apps, std::string_view nameOrIdentifier) {
    const std::string wanted = platform::trimWhitespace(nameOrIdentifier);
    for (const auto& app : apps)
        if (lowercaseString(app.identifier) == lowercaseString(wanted))
            return &app;
    const FormerApp* byName = nullptr;
    for (const auto& app : apps) {
        if (!app.name.empty() && leftovers::nameMatches(app.name, wanted) &&
            lowercaseString(app.name) == lowercaseString(wanted)) {
            if (byName)
                return nullptr;
            byName = &app;
        }
    }
    return byName;
}

plan::Plan planOf(const FormerApp& app, const std::string& home) {
    plan::Plan p;
    p.appName = app.displayName();
    p.installPath = app.bundlePath;
    p.bundleId = app.identifier;
    p.userHome = home;
    for (const auto& from : app.items) {
        plan::Item item;
        item.path = from.path;
        item.size = from.size;
        item.source = "former application";
        item.evidence = from.evidence;
        item.remover = from.system ? plan::Remover::Daemon : plan::Remover::Application;
        item.location = from.location;
        item.nameOnly = !from.strong;
        item.checked = from.strong;
        if (!from.strong)
            item.reason =
                "matched by the application's name alone (no identifier or program links it "
                "to the application)";
        item.kind = plan::Kind::ApplicationData;
        for (auto folder : kSystemFolders)
            if (isWithin(from.path, folder))
                item.kind = plan::Kind::SystemComponent;
        if (!home.empty() && isWithin(from.path, appendPathComponent(home, "Library/LaunchAgents")))
            item.kind = plan::Kind::SystemComponent;
        p.items.push_back(std::move(item));
    }
    std::stable_sort(p.items.begin(), p.items.end(), [](const plan::Item& a, const plan::Item& b) {
        return a.location != b.location ? a.location < b.location : a.path < b.path;
    });
    return p;
}

}  // namespace vendrel::former_apps
