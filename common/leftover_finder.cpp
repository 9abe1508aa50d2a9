// The places the finder searches, and which rules apply in each:
//
//   ~/Library/Application Support, /Library/Application Support   identifier, own, name, vendor
//   ~/Library/Caches, ~/Library/Logs                               identifier, own, name, vendor
//   /Library/Caches, ~/Library/Preferences, /Library/Logs          identifier, own, name
//   /Library/Preferences, ~/Library/Saved Application State,
//   ~/Library/HTTPStorages, ~/Library/WebKit                       identifier, own
//   ~/Library/Preferences/ByHost, Containers, Cookies, receipts,
//   the recent-documents lists                                     identifier
//   ~/Library/Group Containers, ~/Library/Application Scripts      identifier, team
//   DiagnosticReports (both)                                       crash reports by name
//   /Library/PrivilegedHelperTools                                 identifier, vendor
//   "/Users/Shared"                                                name
//   LaunchAgents (both), LaunchDaemons (both)                      identifier, vendor,
//                                                                  program path
//
//   frameworks' folders: the crash reporter's, the help viewer's
//   caches, CloudKit, URL-session downloads, FileProvider, browsers'
//   native-messaging hosts                                         identifier (crash
//                                                                  reporter: name)
//   "~/.<name>", "~/.config/<name>"                                dot-folder (unchecked)
//
// "identifier" is every identifier of the application's family (common/identifier_family.h):
// its own, and its login items', plug-ins', XPC services' and helpers'. "team" is the team
// identifier its containers reveal (its signature confirms it), and the application groups its
// signature claims; a team or group another installed application's signature carries too is
// shared and taken by no one. "name" is the application's names and their variants (without
// spaces, lower case with "-", without a trailing version, the executable's name, and a name
// followed by a version: "Product 4", "Product2025.1", its desktop client's "Product Desktop"
// and "product-desktop"); a name that another installed
// application, or a receipt or container of another identifier, carries as well says nothing
// about whose a folder is, and matches nothing.
//
// "own" is the folder macOS gives an application by its name: an entry named exactly like the
// application (its bundle name, display name, bundle file name or executable, case aside) that no
// other installed application, receipt or container bears, and that is no generic word or maker's
// umbrella folder (isSpecificName); or a plain file of that name with an extension ("Warp.log").
// Not for a name guessed from an identifier. It is evidence enough for a removal plan to check
// it; "name" alone, with its variants, is not.
//
// "vendor" is the identifier's vendor prefix ("us.zoom" of "us.zoom.xos"), used only when
// no other installed application's identifier carries it.
//
// Login items registered through launchd jobs are found with the jobs; the system's
// background-items database is one opaque file shared by every application and is never
// touched.
#include "common/leftover_finder.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "common/files.h"
#include "common/guard.h"
#include "common/identifier_family.h"
#include "common/removal_context.h"
#include "common/sweep_support.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::leftovers {
namespace {

enum RuleSet : unsigned {
    kId = 1,
    kName = 2,
    kVendor = 4,
    kTeam = 8,
    kJobs = 16,
    kCrash = 32,
    kVendorId = 64,        // also the vendor prefix, when no other installed application carries it
    kCrashReporter = 128,  // "<Name>_<anything>.plist"
    kDot = 256,            // "." followed by a name (the home folder itself)
    kDotConfig = 512,      // a name (~/.config)
    kOwnFolder = 1024,     // a per-application place: a child named exactly like the application
};

struct Place {
    bool inHome;
    const char* path;
    unsigned rules;
};

constexpr Place kPlaces[] = {
    {true, "/Library/Application Support", kId | kName | kVendor | kOwnFolder},
    {false, "/Library/Application Support", kId | kName | kVendor | kOwnFolder},
    {true, "/Library/Caches", kId | kName | kVendor | kOwnFolder},
    {false, "/Library/Caches", kId | kName | kOwnFolder},
    {true, "/Library/Preferences", kId | kName | kOwnFolder},
    {false, "/Library/Preferences", kId | kOwnFolder},
    {true, "/Library/Preferences/ByHost", kId},
    {true, "/Library/Saved Application State", kId | kOwnFolder},
    {true, "/Library/Containers", kId},
    {true, "/Library/Group Containers", kId | kTeam},
    {true, "/Library/Application Scripts", kId | kTeam},
    {true, "/Library/HTTPStorages", kId | kOwnFolder},
    {true, "/Library/WebKit", kId | kOwnFolder},
    {true, "/Library/Cookies", kId},
    {true, "/Library/Logs", kId | kName | kVendor | kOwnFolder},
    {false, "/Library/Logs", kId | kName | kOwnFolder},
    {true, "/Library/Logs/DiagnosticReports", kCrash},
    {false, "/Library/Logs/DiagnosticReports", kCrash},
    {false, "/Library/PrivilegedHelperTools", kId | kVendorId},
    {false, "/private/var/db/receipts", kId},
    {false, "/Users/Shared", kName},
    {true,
     "/Library/Application Support/com.apple.sharedfilelist/"
     "com.apple.LSSharedFileList.ApplicationRecentDocuments",
     kId},
    {true, "/Library/LaunchAgents", kId | kVendorId | kJobs},
    {false, "/Library/LaunchAgents", kId | kVendorId | kJobs},
    {false, "/Library/LaunchDaemons", kId | kVendorId | kJobs},
    {true, "/Library/LaunchDaemons", kId | kVendorId | kJobs},
    // Frameworks keep an application's data in folders of their own, by identifier.
    {true, "/Library/Application Support/CrashReporter", kCrashReporter},
    {true, "/Library/Caches/com.crashlytics.data", kId},
    {true, "/Library/Caches/com.apple.helpd/Generated", kId},
    {true, "/Library/Caches/CloudKit", kId},
    {true, "/Library/Caches/com.apple.nsurlsessiond/Downloads", kId},
    {true, "/Library/Application Support/FileProvider", kId},
    {true, "/Library/Application Support/Google/Chrome/NativeMessagingHosts", kId},
    {true, "/Library/Application Support/Microsoft Edge/NativeMessagingHosts", kId},
    {true, "/Library/Application Support/BraveSoftware/Brave-Browser/NativeMessagingHosts", kId},
    {true, "/Library/Application Support/Mozilla/NativeMessagingHosts", kId},
    {false, "/Library/Google/Chrome/NativeMessagingHosts", kId},
    {false, "/Library/Application Support/Mozilla/NativeMessagingHosts", kId},
    {true, "", kDot},
    {true, "/.config", kDotConfig},
};

// Letters and digits only, lower case: "Brave-Browser" and "Brave Browser" compare equal.
std::string folded(std::string_view s) {
    std::string out;
    for (char c : platform::lowercaseString(s)) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || u >= 0x80)
            out.push_back(c);
    }
    return out;
}

bool isVersionText(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// A folder inside a vendor's folder named after the application: "Google/Chrome" for
// "Google Chrome", "JetBrains/PyCharm2023.3" for "PyCharm", "BraveSoftware/Brave-Browser"
// for "Brave Browser". Never "Chrome Canary" for "Google Chrome".
bool vendorChildMatches(std::string_view vendor, std::string_view child, std::string_view name) {
    const std::string n = folded(name);
    if (n.size() < 3)
        return false;
    // The version suffix is judged on the raw text: "PyCharm2023.3" keeps its dot.
    const std::string rawLower = platform::lowercaseString(child);
    std::string c = folded(child);
    if (c == n || folded(vendor) + c == n)
        return true;
    if (c.size() <= n.size() || c.compare(0, n.size(), n) != 0)
        return false;
    // What follows the name must be a version ("2023.3", " 5"), nothing else. The raw text
    // is walked past as many letters and digits as the name holds.
    size_t i = 0;
    for (size_t matched = 0; i < rawLower.size() && matched < n.size(); ++i) {
        const char ch = rawLower[i];
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
            static_cast<unsigned char>(ch) >= 0x80)
            ++matched;
    }
    std::string_view rest = std::string_view(rawLower).substr(i);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '-' || rest.front() == '_'))
        rest.remove_prefix(1);
    return isVersionText(rest);
}

// vendorChildMatches() without a version: the child is the name, or what follows the
// vendor's name in it.
bool vendorChildIsName(std::string_view vendor, std::string_view child, std::string_view name) {
    const std::string n = folded(name);
    const std::string c = folded(child);
    return c == n || folded(vendor) + c == n;
}

// "Name_2024-03-02-101112_Mac.crash", "Name-2024-03-02-101112.ips".
bool crashReportMatches(std::string_view entry, std::string_view name) {
    const std::string e = platform::lowercaseString(entry);
    const std::string n = platform::lowercaseString(name);
    if (e.size() < n.size() + 2 || e.compare(0, n.size(), n) != 0)
        return false;
    const char sep = e[n.size()];
    const char next = e[n.size() + 1];
    return (sep == '_' || sep == '-') && next >= '0' && next <= '9';
}

std::string vendorPrefix(std::string_view identifier) {
    const auto first = identifier.find('.');
    if (first == std::string_view::npos)
        return {};
    const auto second = identifier.find('.', first + 1);
    if (second == std::string_view::npos)
        return {};
    return std::string(identifier.substr(0, second));
}

bool isTeamLike(std::string_view s) {
    return s.size() == 10 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// "Product 4", "Product2025.1", "Product-2": the name followed by a version. Both lowercased.
bool versionedNameMatches(std::string_view e, std::string_view n) {
    if (e.size() <= n.size() || e.compare(0, n.size(), n) != 0)
        return false;
    std::string_view rest = e.substr(n.size());
    if (rest.front() == ' ' || rest.front() == '-' || rest.front() == '_')
        rest.remove_prefix(1);
    // A name that ends in a number goes on only after a separator: "Removed10" is not a
    // version of "Removed1", "Office 20161" not one of "Office 2016".
    else if (n.back() >= '0' && n.back() <= '9')
        return false;
    return !rest.empty() && rest.front() >= '0' && rest.front() <= '9' && isVersionText(rest) &&
           rest.back() != '.';
}

// The name without a trailing version or year: "Product 4" -> "Product", "Product 2025" ->
// "Product". Empty when there is none.
std::string withoutVersion(std::string_view name) {
    size_t end = name.size();
    while (end > 0 && ((name[end - 1] >= '0' && name[end - 1] <= '9') || name[end - 1] == '.'))
        --end;
    if (end == name.size() || end == 0)
        return {};
    if (name[end - 1] != ' ' && name[end - 1] != '-' && name[end - 1] != '_')
        return {};
    return platform::trimWhitespace(name.substr(0, end - 1));
}

// The last component of an identifier ("Notes" of "com.other.Notes").
std::string lastComponent(std::string_view identifier) {
    const auto dot = identifier.rfind('.');
    return std::string(dot == std::string_view::npos ? identifier : identifier.substr(dot + 1));
}

struct NameVariant {
    std::string name;
    bool own;  // one of the application's own names, not a variant of one
    std::string lower;
    std::string matched;  // as the name rule compares it: trimmed too
    std::string folded;
};

// An identifier of the application's family as the rules compare it.
struct LowerIdentifier {
    std::string lower;  // trimmed, lowercased, specific
    const FamilyMember* member;
};

// The first three letters or digits of a name, lowercased, packed into a number (fewer when
// it holds fewer): the key by which a listing finds the names that may start with a text.
uint32_t foldedStartKey(std::string_view name) {
    uint32_t key = 0;
    int taken = 0;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            // Lower-casing may turn a character outside ASCII into letters: the whole rule.
            const std::string f = folded(name);
            key = 0;
            for (size_t i = 0; i < f.size() && i < 3; ++i)
                key |= static_cast<uint32_t>(static_cast<unsigned char>(f[i])) << (8 * i);
            return key;
        }
        const char l = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9')) {
            key |= static_cast<uint32_t>(static_cast<unsigned char>(l)) << (8 * taken);
            if (++taken == 3)
                break;
        }
    }
    return key;
}

class Search {
  public:
    Search(const Ownership& ownership, std::string home, FolderListings& listings)
        : listings_(listings),
          own_(ownership),
          app_(ownership.removed()),
          home_(home.empty() ? platform::homeDirectory() : std::move(home)),
          family_(identifierFamilyOf(app_.bundlePath)) {
        // The removed bundle may be gone already: its identifier then comes from the record.
        if (!app_.identifier.empty() && !family_.identifier(app_.identifier))
            family_.identifiers.insert(family_.identifiers.begin(),
                                       {app_.identifier, std::string(kOwnIdentifier)});
        collectNames();
        const std::string prefix = vendorPrefix(app_.identifier);
        // A vendor prefix names this application alone only when no other installed
        // application carries it.
        // An application in the Trash counts: a sibling a removal beside this one has just
        // moved there still names what its job and files are.
        if (!prefix.empty() && isSpecificIdentifier(prefix)) {
            bool shared = false;
            for (const auto& other : own_.others())
                shared = shared || platform::lowercaseString(vendorPrefix(other.identifier)) ==
                                       platform::lowercaseString(prefix);
            for (const auto& trashed : trashedIdentifiers(home_))
                shared = shared || (!platform::equals65(trashed, app_.identifier) &&
                                    platform::lowercaseString(vendorPrefix(trashed)) ==
                                        platform::lowercaseString(prefix));
            if (!shared)
                soleVendorPrefix_ = prefix;
        }
        soleVendorPrefixLower_ = preparedIdentifier(soleVendorPrefix_);
        for (const auto& member : family_.identifiers) {
            std::string lower = preparedIdentifier(member.value);
            if (!lower.empty())
                familyLower_.push_back({std::move(lower), &member});
        }
        vendorLower_ = platform::lowercaseString(vendorPrefix(app_.identifier));
        for (const auto& name : app_.names)
            appNamesFolded_.push_back(folded(name));
        collectOwnFolderNames();
    }

    std::vector<Finding> run() {
        if (family_.identifiers.empty() && app_.names.empty())
            return {};
        inferTeams();
        sharedNames();
        for (const auto& place : kPlaces) {
            std::optional<std::string> folder;
            if (place.inHome)
                folder = homeJoin(place.path);
            else
                folder = std::string(place.path);
            if (!folder)
                continue;
            const std::string label = place.inHome ? std::string("~") + place.path : place.path;
            if ((place.rules & (kDot | kDotConfig)) != 0)
                searchDotFolder(*folder, label.empty() ? "~" : label, (place.rules & kDot) != 0);
            else
                searchFolder(*folder, label, place.rules);
        }
        // Jobs are judged once every support folder and helper tool is known.
        for (const auto& job : jobs_)
            judgeJob(job);
        return finish();
    }

  private:
    std::optional<std::string> homeJoin(std::string_view literal) const {
        if (!sweep::isUsableHome(home_))
            return std::nullopt;
        return platform::appendPathComponent(home_, literal);
    }

    struct JobCandidate {
        std::string path;
        std::string label;
    };

    void add(const std::string& path, const std::string& label, Rule rule, std::string evidence,
             std::string tie = {}) {
        if (guard::isProtected(path) ||
            platform::standardizePath(path) == platform::standardizePath(app_.bundlePath))
            return;
        if (own_.claimant(platform::lastPathComponent(path), evidence))
            return;
        Finding f;
        f.path = path;
        f.location = label;
        f.rule = rule;
        f.evidence = std::move(evidence);
        f.tie = std::move(tie);
        found_.push_back(std::move(f));
    }

    // The application's names, then their variants; each only when specific, and once.
    void collectNames() {
        auto push = [this](std::string n, bool own) {
            n = platform::trimWhitespace(n);
            if (!isSpecificName(n))
                return;
            std::string lower = platform::lowercaseString(n);
            for (const auto& known : names_)
                if (known.lower == lower)
                    return;
            std::string matched = platform::lowercaseString(platform::trimWhitespaceAndNewlines(n));
            std::string f = folded(n);
            names_.push_back(
                {std::move(n), own, std::move(lower), std::move(matched), std::move(f)});
        };
        for (const auto& n : app_.names)
            push(n, true);
        if (app_.namesGuessed)
            return;
        // "Final Draft 13" is also "Final Draft", hence "FinalDraft" and "final-draft".
        const size_t own = names_.size();
        for (size_t i = 0; i < own; ++i)
            push(withoutVersion(names_[i].name), false);
        const size_t based = names_.size();
        for (size_t i = 0; i < based; ++i) {
            const std::string n = names_[i].name;
            std::string noSpaces;
            std::string dashed;
            for (char c : n) {
                if (c != ' ')
                    noSpaces.push_back(c);
                dashed.push_back(c == ' ' ? '-' : c);
            }
            push(noSpaces, false);
            push(platform::lowercaseString(dashed), false);
            // The desktop client of a product that is also a web service: "Docker Desktop",
            // "figma-desktop".
            if (!platform::lowercaseString(n).ends_with(" desktop")) {
                push(n + " Desktop", false);
                push(platform::lowercaseString(dashed) + "-desktop", false);
            }
        }
        push(app_.executable, false);
    }

    // The names macOS gives the application's own folders by: its bundle name, display name,
    // bundle file name and executable, exactly. Not a name guessed from the identifier, which
    // says far less surely what the application is called.
    void collectOwnFolderNames() {
        if (app_.namesGuessed)
            return;
        auto push = [this](const std::string& n) {
            if (!isSpecificName(n))
                return;
            std::string lower = platform::lowercaseString(platform::trimWhitespaceAndNewlines(n));
            for (const auto& [known, raw] : ownFolderNames_)
                if (known == lower)
                    return;
            ownFolderNames_.emplace_back(std::move(lower), n);
        };
        for (const auto& n : app_.names)
            push(n);
        push(app_.executable);
    }

    // The application's name `lowerEntry` (lowercased) is, exactly, when that name is the
    // application's alone (no other installed application, receipt or container bears it).
    const std::string* ownFolderName(std::string_view lowerEntry) const {
        for (const auto& [lower, raw] : ownFolderNames_)
            if (lowerEntry == lower)
                return nameIsShared(raw) ? nullptr : &raw;
        return nullptr;
    }

    // Names that another installed application, or a receipt or container of another
    // identifier, carries too (folded): by such a name alone nothing is the application's.
    void sharedNames() {
        for (const auto& other : own_.others()) {
            for (const auto& n : other.names)
                otherNames_.insert(folded(n));
            if (!other.executable.empty())
                otherNames_.insert(folded(other.executable));
        }
        auto byIdentifier = [this](const std::string& folder) {
            for (const auto& entry : listings_.lowercased(folder)) {
                std::string_view id = entry;
                for (const std::string_view suffix : {".plist", ".bom"})
                    if (id.size() > suffix.size() && id.ends_with(suffix))
                        id.remove_suffix(suffix.size());
                if (ownIdentifier(id))
                    continue;
                const std::string last = folded(lastComponent(id));
                if (last.size() >= 3)
                    otherNames_.insert(last);
            }
        };
        byIdentifier("/private/var/db/receipts");
        if (auto containers = homeJoin("/Library/Containers"))
            byIdentifier(*containers);
    }

    // The family's, or its vendor's ("com.vendor.pkg.Product" is the vendor's own receipt).
    // `lowerEntry` lowercased.
    bool ownIdentifier(std::string_view lowerEntry) const {
        if (identifierOf(lowerEntry))
            return true;
        return !vendorLower_.empty() && vendorPrefix(lowerEntry) == vendorLower_;
    }

    bool nameIsShared(std::string_view name) const { return otherNames_.count(folded(name)) != 0; }
    bool foldedNameIsShared(const std::string& foldedName) const {
        return otherNames_.count(foldedName) != 0;
    }

    // The first of the family's identifiers that `lowerEntry` (lowercased) carries.
    const FamilyMember* identifierOf(std::string_view lowerEntry) const {
        for (const auto& id : familyLower_)
            if (lowercasedIdentifierMatches(lowerEntry, id.lower))
                return id.member;
        return nullptr;
    }

    static std::string tieOf(const FamilyMember& member) {
        return member.evidence == kOwnIdentifier ? std::string() : member.evidence;
    }

    // The home's dot-folders named exactly after the application or its executable.
    void searchDotFolder(const std::string& folder, const std::string& label, bool dotted) {
        for (const auto& entry : listings_.contents(folder)) {
            std::string_view bare = entry;
            if (dotted) {
                if (bare.size() < 2 || bare.front() != '.')
                    continue;
                bare.remove_prefix(1);
            }
            for (const auto& n : names_) {
                if (n.name.find(' ') != std::string::npos ||
                    platform::lowercaseString(bare) != platform::lowercaseString(n.name) ||
                    nameIsShared(n.name))
                    continue;
                add(platform::appendPathComponent(folder, entry), label, Rule::DotFolder, n.name);
                break;
            }
        }
    }

    // The team identifiers the application's own containers reveal ("ABCDE12345.com.foo",
    // "ABCDE12345.com.vendor" when only this application carries that vendor prefix).
    void inferTeams() {
        std::set<std::string> sharedTeams;
        for (const char* literal : {"/Library/Group Containers", "/Library/Application Scripts"}) {
            auto folder = homeJoin(literal);
            if (!folder)
                continue;
            for (const auto& entry : listings_.contents(*folder)) {
                const auto dot = entry.find('.');
                if (dot == std::string::npos || !isTeamLike(entry.substr(0, dot)))
                    continue;
                const std::string rest = entry.substr(dot + 1);
                const std::string team = platform::lowercaseString(entry.substr(0, dot));
                if (identifierMatches(rest, app_.identifier) ||
                    (!soleVendorPrefix_.empty() && identifierMatches(rest, soleVendorPrefix_)))
                    teams_.insert(team);
                for (const auto& other : own_.others())
                    if (identifierMatches(rest, other.identifier))
                        sharedTeams.insert(team);
            }
        }
        // A team that another installed application's containers reveal is shared, and so
        // is any team when the vendor prefix is.
        if (soleVendorPrefix_.empty())
            teams_.clear();
        // The signature names the team outright, but a team names a developer, not a product:
        // every container it prefixes is not this application's ("G69SCX94XU.duck" is shared
        // by the developer's two products, installed or not). The signature's own application
        // groups say which are; the team only confirms what the containers reveal, and a team
        // another installed application is signed by is shared.
        for (const auto& team : family_.teams)
            signedTeam_ = platform::lowercaseString(team.value);
        for (const auto& other : own_.others())
            if (!other.teamIdentifier.empty())
                sharedTeams.insert(platform::lowercaseString(other.teamIdentifier));
        for (const auto& team : sharedTeams)
            teams_.erase(team);
    }

    bool groupIsShared(std::string_view group) const {
        for (const auto& other : own_.others())
            for (const auto& g : other.applicationGroups)
                if (platform::lowercaseString(g) == platform::lowercaseString(group))
                    return true;
        return false;
    }

    void searchFolder(const std::string& folder, const std::string& label, unsigned rules) {
        const auto& entries = listings_.contents(folder);
        const auto& lowered = listings_.lowercased(folder);
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string& entry = entries[i];
            const std::string& lower = lowered[i];
            // Made only for an entry that is taken or looked into: most are neither.
            std::string pathMade;
            auto path = [&]() -> const std::string& {
                if (pathMade.empty())
                    pathMade = platform::appendPathComponent(folder, entry);
                return pathMade;
            };
            if ((rules & kJobs) != 0)
                jobs_.push_back({path(), label});
            if ((rules & kId) != 0) {
                if (const auto* id = identifierOf(lower)) {
                    add(path(), label, Rule::Identifier, id->value, tieOf(*id));
                    continue;
                }
            }
            if ((rules & kVendorId) != 0 &&
                lowercasedIdentifierMatches(lower, soleVendorPrefixLower_)) {
                add(path(), label, Rule::Identifier, soleVendorPrefix_);
                continue;
            }
            if ((rules & kTeam) != 0 && matchesTeam(folder, entry, label))
                continue;
            if ((rules & kOwnFolder) != 0) {
                const std::string* name = ownFolderName(lower);
                // A file of its name with an extension ("Warp.log", "Foo.plist") is its own
                // too; a folder or bundle so named ("Foo.app", "Foo.backup") may be anyone's.
                if (const auto dot = lower.rfind('.');
                    !name && dot != std::string::npos && dot > 0 && dot + 1 < lower.size()) {
                    name = ownFolderName(std::string_view(lower).substr(0, dot));
                    const auto attributes = name ? platform::fs::attributesOfItem(path())
                                                 : std::optional<platform::fs::Attributes>();
                    if (!attributes || attributes->type != platform::fs::FileType::Regular)
                        name = nullptr;
                }
                if (name) {
                    add(path(), label, Rule::OwnFolder, *name);
                    continue;
                }
            }
            bool matched = false;
            if ((rules & kName) != 0) {
                for (const auto& n : names_) {
                    if (!lowercasedNameMatches(lower, n.matched) &&
                        (app_.namesGuessed || !versionedNameMatches(lower, n.lower)))
                        continue;
                    matched = true;
                    if (!foldedNameIsShared(n.folded) && !nameIsShared(entry))
                        add(path(), label, Rule::Name, n.name);
                    break;
                }
            }
            if (!matched && (rules & kCrashReporter) != 0) {
                for (const auto& name : app_.names) {
                    const std::string n = platform::lowercaseString(name) + "_";
                    if (lower.rfind(n, 0) == 0 && lower.ends_with(".plist") &&
                        !nameIsShared(name)) {
                        add(path(), label, Rule::Name, name);
                        matched = true;
                        break;
                    }
                }
            }
            if (!matched && (rules & kCrash) != 0) {
                for (const auto& name : app_.names) {
                    if (crashReportMatches(entry, name)) {
                        add(path(), label, Rule::Name, name);
                        matched = true;
                        break;
                    }
                }
            }
            // A folder named after another application is that application's own, not a
            // vendor's shared one: nothing inside it is looked at (nor read).
            if (!matched && (rules & kVendor) != 0 && listings_.isPlainFolder(folder, i) &&
                !own_.namedAfterOther(entry))
                searchVendorFolder(path(), entry, label);
        }
    }

    // Containers named by the developer's team ("ABCDE12345.com.vendor.shared") or by a
    // group of the vendor ("group.com.vendor"), taken only when no other installed
    // application can share them.
    bool matchesTeam(const std::string& folder, const std::string& entry,
                     const std::string& label) {
        const auto dot = entry.find('.');
        if (dot == std::string::npos)
            return false;
        const std::string head = entry.substr(0, dot);
        const std::string rest = entry.substr(dot + 1);
        const std::string path = platform::appendPathComponent(folder, entry);
        for (const auto& group : family_.groups) {
            if (platform::lowercaseString(entry) != platform::lowercaseString(group.value) &&
                !identifierMatches(entry, group.value))
                continue;
            if (!groupIsShared(group.value))
                add(path, label, Rule::ApplicationGroup, group.value, group.evidence);
            return true;
        }
        const bool team = isTeamLike(head);
        if (team && teams_.count(platform::lowercaseString(head)) != 0) {
            add(path, label, Rule::TeamIdentifier, head,
                platform::lowercaseString(head) == signedTeam_ ? std::string(kTeamInSignature)
                                                               : std::string());
            return true;
        }
        if (!soleVendorPrefix_.empty() && (team || platform::lowercaseString(head) == "group") &&
            identifierMatches(rest, soleVendorPrefix_)) {
            add(path, label, Rule::Identifier, soleVendorPrefix_);
            return true;
        }
        return false;
    }

    // Only the children whose names may start with one of the application's names (or with
    // what follows the vendor's name in it: "Google" + "Chrome") are compared: a vendor's
    // folder holds thousands of cache files, and every former application looks into it.
    void searchVendorFolder(const std::string& vendorPath, const std::string& vendor,
                            const std::string& label) {
        const std::string vendorFolded = folded(vendor);
        std::vector<size_t> candidates;
        for (size_t k = 0; k < app_.names.size(); ++k) {
            const std::string& n = appNamesFolded_[k];
            if (n.size() < 3 || foldedNameIsShared(n))
                continue;
            const auto starting = listings_.mayStartWith(vendorPath, n);
            candidates.insert(candidates.end(), starting.begin(), starting.end());
            if (!vendorFolded.empty() && n.size() >= vendorFolded.size() &&
                n.compare(0, vendorFolded.size(), vendorFolded) == 0) {
                const auto rest = listings_.mayStartWith(
                    vendorPath, std::string_view(n).substr(vendorFolded.size()));
                candidates.insert(candidates.end(), rest.begin(), rest.end());
            }
        }
        if (candidates.empty())
            return;
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        const auto& children = listings_.contents(vendorPath);
        for (const size_t i : candidates) {
            const std::string& child = children[i];
            for (const auto& name : app_.names) {
                if (nameIsShared(name))
                    continue;
                if (vendorChildMatches(vendor, child, name) &&
                    (!app_.namesGuessed || vendorChildIsName(vendor, child, name))) {
                    add(platform::appendPathComponent(vendorPath, child), label, Rule::VendorFolder,
                        vendor + "/" + name);
                    break;
                }
            }
        }
    }

    void judgeJob(const JobCandidate& job) {
        for (const auto& f : found_)
            if (f.path == job.path)
                return;
        const auto program = sweep::launchJobProgram(job.path);
        if (!program)
            return;
        std::vector<std::string> homes{app_.bundlePath};
        for (const auto& f : found_) {
            const bool support = f.location.find("Application Support") != std::string::npos;
            const bool helper = f.location == "/Library/PrivilegedHelperTools";
            if ((support && platform::fs::isDirectory(f.path)) || helper)
                homes.push_back(f.path);
        }
        for (const auto& folder : homes) {
            const bool inside = programLiesIn(*program, folder);
            const bool isTool =
                platform::lowercaseString(*program) == platform::lowercaseString(folder) &&
                folder.rfind("/Library/PrivilegedHelperTools/", 0) == 0;
            if (inside || isTool) {
                add(job.path, job.label, Rule::ProgramPath, *program);
                return;
            }
        }
    }

    std::vector<Finding> finish() {
        std::sort(found_.begin(), found_.end(),
                  [](const Finding& a, const Finding& b) { return a.path < b.path; });
        std::vector<Finding> out;
        const std::string& home = home_;
        for (auto& f : found_) {
            if (!out.empty() &&
                (out.back().path == f.path || f.path.rfind(out.back().path + "/", 0) == 0))
                continue;
            f.system = !(sweep::isUsableHome(home) && f.path.rfind(home + "/", 0) == 0);
            f.size = files::itemSize(f.path);
            out.push_back(std::move(f));
        }
        return out;
    }

    FolderListings& listings_;
    const Ownership& own_;
    const AppIdentity& app_;
    const std::string home_;
    IdentifierFamily family_;
    std::vector<NameVariant> names_;
    std::set<std::string> otherNames_;
    std::string signedTeam_;
    std::string soleVendorPrefix_;
    std::string soleVendorPrefixLower_;  // empty when there is none
    std::string vendorLower_;            // the identifier's vendor prefix, lowercased
    std::vector<LowerIdentifier> familyLower_;
    std::vector<std::string> appNamesFolded_;  // parallel to app_.names
    // The names of its own folders: lowercased and trimmed, as given.
    std::vector<std::pair<std::string, std::string>> ownFolderNames_;
    std::set<std::string> teams_;
    std::vector<Finding> found_;
    std::vector<JobCandidate> jobs_;
};

}  // namespace

std::string_view toString(Rule rule) {
    switch (rule) {
        case Rule::Identifier:
            return "identifier";
        case Rule::Name:
            return "name";
        case Rule::OwnFolder:
            return "own folder";
        case Rule::VendorFolder:
            return "vendor folder";
        case Rule::TeamIdentifier:
            return "team identifier";
        case Rule::ProgramPath:
            return "program path";
        case Rule::ApplicationGroup:
            return "application group";
        case Rule::DotFolder:
            return "dot-folder";
    }
    return "identifier";
}

std::vector<Finding> findLeftovers(const Ownership& ownership, const std::string& home) {
    FolderListings listings;
    return Search(ownership, home, listings).run();
}

std::vector<Finding> findLeftovers(const Ownership& ownership, const std::string& home,
                                   FolderListings& listings) {
    return Search(ownership, home, listings).run();
}

FolderListings::Listing& FolderListings::listing(const std::string& folder) {
    auto it = listed_.find(folder);
    if (it == listed_.end()) {
        Listing l;
        l.names = platform::fs::contentsOfDirectory(folder);
        it = listed_.emplace(folder, std::move(l)).first;
    }
    return it->second;
}

const std::vector<std::string>& FolderListings::contents(const std::string& folder) {
    return listing(folder).names;
}

const std::vector<std::string>& FolderListings::lowercased(const std::string& folder) {
    Listing& l = listing(folder);
    if (l.lower.size() != l.names.size()) {
        l.lower.clear();
        l.lower.reserve(l.names.size());
        for (const auto& name : l.names)
            l.lower.push_back(platform::lowercaseString(name));
    }
    return l.lower;
}

bool FolderListings::isPlainFolder(const std::string& folder, size_t index) {
    Listing& l = listing(folder);
    if (index >= l.names.size())
        return false;
    if (l.plainFolder.size() != l.names.size())
        l.plainFolder.assign(l.names.size(), -1);
    if (l.plainFolder[index] < 0) {
        const auto attributes =
            platform::fs::attributesOfItem(platform::appendPathComponent(folder, l.names[index]));
        l.plainFolder[index] =
            attributes && attributes->type == platform::fs::FileType::Directory ? 1 : 0;
    }
    return l.plainFolder[index] == 1;
}

std::vector<size_t> FolderListings::mayStartWith(const std::string& folder,
                                                 std::string_view foldedStart) {
    Listing& l = listing(folder);
    std::vector<size_t> out;
    if (foldedStart.size() < 3) {
        for (size_t i = 0; i < l.names.size(); ++i)
            out.push_back(i);
        return out;
    }
    if (!l.keyed) {
        l.keys.reserve(l.names.size());
        for (const auto& name : l.names)
            l.keys.push_back(foldedStartKey(name));
        l.keyed = true;
    }
    // A folder is asked a few dozen times at most: a scan of its keys costs less than
    // sorting them.
    const uint32_t key = foldedStartKey(foldedStart);
    for (size_t i = 0; i < l.keys.size(); ++i)
        if (l.keys[i] == key)
            out.push_back(i);
    return out;
}

uint64_t totalSize(const std::vector<Finding>& findings) {
    uint64_t total = 0;
    for (const auto& f : findings)
        total += f.size.value_or(0);
    return total;
}

void removeFindings(RemovalContext& context, const std::vector<Finding>& findings, bool asRoot) {
    for (const auto& f : findings) {
        if ((f.system && !asRoot) || !platform::fs::attributesOfItem(f.path))
            continue;
        SourceScope source(context, "finder: " + std::string(toString(f.rule)));
        files::moveToTrash(context, f.path);
    }
}

}  // namespace vendrel::leftovers
