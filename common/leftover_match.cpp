#include "common/leftover_match.h"

#include <algorithm>
#include <array>

#include "common/files.h"
#include "common/guard.h"
#include "common/removal_context.h"
#include "common/sweep_support.h"
#include "platform/code_signature.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"

namespace vendrel::leftovers {
namespace {

bool isWordByte(unsigned char c) {
    // Bytes of a multi-byte character count as letters: a name never splits one.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

bool isTeamIdentifier(std::string_view part) {
    return part.size() == 10 && std::all_of(part.begin(), part.end(), [](char c) {
               return isWordByte(static_cast<unsigned char>(c)) &&
                      static_cast<unsigned char>(c) < 0x80;
           });
}

// What may stand before an identifier in a container's name: a team identifier, "group",
// or both ("ABCDE12345.group").
bool isTeamOrGroupPrefix(std::string_view prefix) {
    int parts = 0;
    while (!prefix.empty()) {
        const auto dot = prefix.find('.');
        const auto part = prefix.substr(0, dot);
        if (part != "group" && !isTeamIdentifier(part))
            return false;
        if (++parts > 2)
            return false;
        if (dot == std::string_view::npos)
            break;
        prefix.remove_prefix(dot + 1);
        if (prefix.empty())
            return false;
    }
    return parts > 0;
}

std::string trimmedFragment(std::string_view s) {
    std::string t = platform::trimWhitespaceAndNewlines(s);
    return t;
}

// The one list of names that name no single product, so that no name rule (the finder's, the
// engine's, the application's own folders) ever takes a folder by them. Small on purpose: each
// word is here for a reason, and a real product's name must not be.
// clang-format off
constexpr std::array kGenericNames = {
    // What a product calls its parts: every product has a "Helper", an "Updater", a "Launcher".
    "app", "application", "applications", "helper", "agent", "daemon", "updater", "update",
    "launcher", "installer", "uninstaller", "setup", "service", "services", "plugin", "plugins",
    "extension", "extensions", "framework", "frameworks", "tools", "utilities",
    // What a product keeps in a folder of that name: "Data", "Cache", "Logs" say what, not whose.
    "support", "library", "data", "cache", "caches", "logs", "log", "preferences", "settings",
    "shared", "common", "temp", "tmp", "default",
    // Placeholders a careless Info.plist carries instead of a name.
    "unknown", "untitled", "n/a",
    // What executables are often called instead of their product: a release channel (Warp's is
    // "stable"), the framework's default ("Electron") or the entry point ("main").
    "stable", "beta", "nightly", "electron", "main",
    // Makers' umbrella folders: "Google" holds Chrome's, Drive's and Earth's data, "Microsoft"
    // Office's and Teams', "Adobe" every Creative Cloud product's, "JetBrains" every IDE's,
    // "Mozilla" Firefox's and Thunderbird's, "Apple" the system's own.
    "apple", "google", "microsoft", "adobe", "jetbrains", "mozilla",
    // The user's own folders and the system's places, which an application named like one
    // would otherwise reach.
    "documents", "desktop", "downloads", "users", "user", "system", "containers",
    "group containers", "launchagents", "launchdaemons"};
// clang-format on

// Letters and digits only, lower case: "Product-Pro" and "Product Pro" compare equal.
std::string foldedText(std::string_view s) {
    std::string out;
    for (char c : platform::lowercaseString(s))
        if (isWordByte(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

void addBundles(std::vector<AppIdentity>& out, const std::string& folder,
                std::string_view extension) {
    for (const auto& entry : platform::fs::contentsOfDirectory(folder)) {
        if (!platform::equals65(platform::pathExtension(entry), extension))
            continue;
        const std::string path = platform::appendPathComponent(folder, entry);
        if (files::isLinkOrAlias(path))
            continue;
        out.push_back(identityOf(path));
    }
}

// The identifier rule on a lowercased entry and a lowercased, specific identifier.
bool lowerIdentifierMatches(std::string_view e, std::string_view id) {
    for (size_t pos = e.find(id); pos != std::string::npos; pos = e.find(id, pos + 1)) {
        const size_t end = pos + id.size();
        if (end != e.size() && e[end] != '.')
            continue;
        if (pos == 0)
            return true;
        if (e[pos - 1] != '.')
            continue;
        // "<anything>.com.foo" ends in it; a continuation ("....com.foo.shared") only after a
        // team or group prefix, so "net.other.com.foo.x" stays another product's.
        if (end == e.size() || isTeamOrGroupPrefix(e.substr(0, pos - 1)))
            return true;
    }
    return false;
}

// The word rule on a lowercased entry: the fragment stands whole between non-letters.
bool lowerWordMatches(std::string_view e, std::string_view f) {
    for (size_t pos = e.find(f); pos != std::string::npos; pos = e.find(f, pos + 1)) {
        const size_t end = pos + f.size();
        const bool before = pos == 0 || !isWordByte(static_cast<unsigned char>(e[pos - 1]));
        const bool after = end == e.size() || !isWordByte(static_cast<unsigned char>(e[end]));
        if (before && after)
            return true;
    }
    return false;
}

// Letters and digits of an already lowercased text.
std::string foldedLower(std::string_view lower) {
    std::string out;
    for (char c : lower)
        if (isWordByte(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

bool isGenericWord(std::string_view lower) {
    return std::find(kGenericNames.begin(), kGenericNames.end(), lower) != kGenericNames.end();
}

// The words a name or identifier is made of, lowercased: runs of letters and digits, split
// where a lower-case letter is followed by an upper-case one ("com.vendor.Installer.ProEdition":
// "com", "vendor", "installer", "pro", "edition").
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    char previous = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!isWordByte(u)) {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
            previous = 0;
            continue;
        }
        if (c >= 'A' && c <= 'Z' && previous >= 'a' && previous <= 'z' && !word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        word.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c);
        previous = c;
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

// A word that may tell one product of a maker from another: at least three characters, not only
// digits (a version tells nothing), not a word every product or identifier uses: a generic name,
// an identifier's top-level domain, the platform, a word that joins others ("NTFS for Mac").
bool isDistinctiveWord(std::string_view word) {
    static constexpr std::string_view kIdentifierWords[] = {
        "com", "org", "net", "dev", "edu", "info", "mac", "osx", "macos", "for", "the", "and"};
    if (word.size() < 3 ||
        std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return !isGenericWord(word) &&
           std::find(std::begin(kIdentifierWords), std::end(kIdentifierWords), word) ==
               std::end(kIdentifierWords);
}

// The entry's word is `mark`, or `mark` joined to a word every product uses ("ProHelper",
// "proagent", "InstallerPro" written as one word).
bool wordNamesMark(std::string_view word, std::string_view mark) {
    if (word == mark)
        return true;
    if (word.size() <= mark.size())
        return false;
    if (word.starts_with(mark) && isGenericWord(word.substr(mark.size())))
        return true;
    return word.ends_with(mark) && isGenericWord(word.substr(0, word.size() - mark.size()));
}

}  // namespace

std::vector<std::string_view> identifiersIn(std::string_view e) {
    // lowerIdentifierMatches() accepts an identifier found at `pos`, ending at `end`, when it
    // starts the entry or follows a ".", ends it or precedes a ".", and - when it neither
    // starts nor ends the entry - follows a team or group prefix.
    std::vector<size_t> starts{0};
    std::vector<size_t> ends;
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '.') {
            starts.push_back(i + 1);
            ends.push_back(i);
        }
    }
    ends.push_back(e.size());
    std::vector<std::string_view> out;
    for (const size_t pos : starts) {
        const bool anyEnd = pos == 0 || isTeamOrGroupPrefix(e.substr(0, pos - 1));
        for (const size_t end : ends) {
            if (end <= pos || (!anyEnd && end != e.size()))
                continue;
            out.push_back(e.substr(pos, end - pos));
        }
    }
    return out;
}

std::string preparedIdentifier(std::string_view identifier) {
    std::string id = platform::lowercaseString(trimmedFragment(identifier));
    return !id.empty() && isSpecificIdentifier(id) ? id : std::string();
}

bool lowercasedIdentifierMatches(std::string_view lowerEntry, std::string_view lowerIdentifier) {
    return !lowerIdentifier.empty() && lowerIdentifierMatches(lowerEntry, lowerIdentifier);
}

bool lowercasedNameMatches(std::string_view e, std::string_view n) {
    if (n.empty())
        return false;
    if (e == n)
        return true;
    // "Foo.log", "Foo.plist": the name with an extension, never "Foo.Tools Data" or "Foo2".
    if (e.size() <= n.size() + 1 || e.compare(0, n.size(), n) != 0 || e[n.size()] != '.')
        return false;
    const std::string_view extension = e.substr(n.size() + 1);
    return extension.size() <= 16 && extension.find_first_of(" ./") == std::string_view::npos;
}

bool identifierMatches(std::string_view entry, std::string_view identifier) {
    const std::string id = platform::lowercaseString(trimmedFragment(identifier));
    if (id.empty() || !isSpecificIdentifier(id))
        return false;
    return lowerIdentifierMatches(platform::lowercaseString(entry), id);
}

bool nameMatches(std::string_view entry, std::string_view name) {
    if (!isSpecificName(name))
        return false;
    return lowercasedNameMatches(platform::lowercaseString(entry),
                                 platform::lowercaseString(trimmedFragment(name)));
}

bool fragmentMatches(std::string_view entry, std::string_view fragment) {
    return FragmentMatcher(fragment).matches(entry);
}

FragmentMatcher::FragmentMatcher(std::string_view fragment, Reach reach)
    : reach_(reach), fragment_(fragment) {
    if (!sweep::isUsableFragment(fragment))
        return;
    lower_ = platform::lowercaseString(trimmedFragment(fragment));
    if (reach == Reach::Containment) {
        if (lower_.size() >= 3)
            rule_ = Rule::Contained;
    } else if (lower_.find('.') != std::string::npos) {
        // A file name with an extension ("AirParrotDriver.kext") is matched whole, and by the
        // identifier rule when it is specific enough to be one.
        rule_ = isSpecificIdentifier(lower_) ? Rule::WholeOrIdentifier : Rule::WholeName;
    } else if (lower_.size() >= 3) {
        rule_ = Rule::Word;
    }
}

bool FragmentMatcher::matches(std::string_view entry) const {
    if (rule_ == Rule::Nothing)
        return false;
    const std::string e = platform::lowercaseString(entry);
    switch (rule_) {
        case Rule::WholeOrIdentifier:
            return e == lower_ || lowerIdentifierMatches(e, lower_);
        case Rule::WholeName:
            return e == lower_;
        case Rule::Word:
            return lowerWordMatches(e, lower_);
        case Rule::Contained:
            return e.find(lower_) != std::string::npos;
        case Rule::Nothing:
            break;
    }
    return false;
}

bool programLiesIn(std::string_view program, std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.remove_suffix(1);
    if (!sweep::isSpecificProgramPath(folder))
        return false;
    const std::string p = platform::lowercaseString(program);
    const std::string f = platform::lowercaseString(folder) + "/";
    return p.size() > f.size() && p.compare(0, f.size(), f) == 0;
}

bool isSpecificName(std::string_view name) {
    if (!guard::isUsableName(name))
        return false;
    const std::string t = platform::trimWhitespaceAndNewlines(name);
    if (platform::utf16Length(t) < 3)
        return false;
    const std::string lower = platform::lowercaseString(t);
    return !isGenericWord(lower);
}

bool isSpecificIdentifier(std::string_view identifier) {
    if (!guard::isUsableIdentifier(identifier))
        return false;
    // What follows the first component must say more than a letter, and the whole more than
    // a few: "com.a" and "io.s.s" name nothing; "notion.id", "com.sublimetext.4" and
    // "md.obsidian" do.
    std::string t = platform::trimWhitespaceAndNewlines(identifier);
    const auto dot = t.find('.');
    size_t after = 0;
    for (size_t i = dot + 1; i < t.size(); ++i)
        after += t[i] == '.' ? 0 : 1;
    return after >= 2 && dot + after >= 6;
}

AppIdentity identityOf(const std::string& bundlePath, const std::string& fallbackName,
                       const std::string& fallbackIdentifier) {
    AppIdentity app;
    app.bundlePath = bundlePath;
    std::string name = fallbackName;
    std::string identifier = fallbackIdentifier;
    std::optional<std::string> displayName;
    if (auto info = platform::plist::readDictionary(bundlePath + "/Contents/Info.plist")) {
        if (const auto* n = platform::plist::stringForKey(*info, "CFBundleDisplayName"))
            displayName = *n;
        if (const auto* id = platform::plist::stringForKey(*info, "CFBundleIdentifier"))
            identifier = *id;
        if (const auto* n = platform::plist::stringForKey(*info, "CFBundleName"))
            name = *n;
        const auto* executable = platform::plist::stringForKey(*info, "CFBundleExecutable");
        if (executable && guard::isUsableName(*executable)) {
            app.executable = *executable;
            if (auto signature =
                    platform::codeSignatureOfFile(bundlePath + "/Contents/MacOS/" + *executable)) {
                app.teamIdentifier = signature->teamIdentifier;
                app.applicationGroups = signature->applicationGroups;
            }
        }
        if (!platform::plist::stringForKey(*info, "CFBundleName") && executable)
            name = *executable;
    }
    identifier = platform::trimWhitespace(identifier);
    if (isSpecificIdentifier(identifier))
        app.identifier = identifier;
    auto addName = [&app](std::string n) {
        n = platform::trimWhitespace(n);
        if (!isSpecificName(n))
            return;
        for (const auto& known : app.names)
            if (platform::lowercaseString(known) == platform::lowercaseString(n))
                return;
        app.names.push_back(std::move(n));
    };
    addName(name);
    // The name the Finder and the Dock show, when the bundle names itself otherwise ("Code" is
    // shown "Visual Studio Code"): applications name their folders by it as often.
    if (displayName)
        addName(*displayName);
    addName(platform::deletingPathExtension(platform::lastPathComponent(bundlePath)));
    return app;
}

std::vector<AppIdentity> installedApplications(const std::string& home) {
    const auto homeJoin = [&home](std::string_view literal) -> std::optional<std::string> {
        return sweep::homeJoin(home.empty() ? platform::homeDirectory() : home, literal);
    };
    std::vector<AppIdentity> apps;
    const std::string applications = "/Applications";
    addBundles(apps, applications, "app");
    for (const auto& entry : platform::fs::contentsOfDirectory(applications)) {
        if (platform::equals65(platform::pathExtension(entry), "app"))
            continue;
        const std::string path = platform::appendPathComponent(applications, entry);
        if (!files::isLinkOrAlias(path) && platform::fs::isDirectory(path))
            addBundles(apps, path, "app");
    }
    if (auto folder = homeJoin("/Applications"))
        addBundles(apps, *folder, "app");
    // The catalogue lists what lies on the desktop too: such an application is installed.
    if (auto folder = homeJoin("/Desktop"))
        addBundles(apps, *folder, "app");
    addBundles(apps, "/Library/PreferencePanes", "prefPane");
    if (auto folder = homeJoin("/Library/PreferencePanes"))
        addBundles(apps, *folder, "prefPane");
    return apps;
}

std::vector<std::string> trashedIdentifiers(const std::string& home) {
    std::vector<std::string> ids;
    if (!sweep::isUsableHome(home))
        return ids;
    std::vector<AppIdentity> trashed;
    addBundles(trashed, platform::appendPathComponent(home, ".Trash"), "app");
    for (auto& app : trashed)
        if (!app.identifier.empty())
            ids.push_back(std::move(app.identifier));
    return ids;
}

bool prefixSharedWithAnother(std::string_view prefix, const AppIdentity& removed,
                             const std::vector<AppIdentity>& others, const std::string& home) {
    const auto under = [&](const std::string& id) {
        return !id.empty() && !platform::equals65(id, removed.identifier) &&
               identifierMatches(id, prefix);
    };
    if (std::any_of(others.begin(), others.end(),
                    [&](const AppIdentity& other) { return under(other.identifier); }))
        return true;
    if (home.empty())
        return false;
    const auto trashed = trashedIdentifiers(home);
    return std::any_of(trashed.begin(), trashed.end(), under);
}

Ownership::Ownership(AppIdentity removed, std::vector<AppIdentity> others)
    : removed_(std::move(removed)) {
    removedForms_ = formsOf(removed_);
    others_.reserve(others.size());
    otherForms_.reserve(others.size());
    for (auto& other : others) {
        Forms forms = formsOf(other);
        if (forms.bundlePath == removedForms_.bundlePath)
            continue;
        others_.push_back(std::move(other));
        otherForms_.push_back(std::move(forms));
    }
    index();
}

void Ownership::index() {
    byForm_.clear();
    auto add = [this](const std::string& form, size_t i) {
        auto& list = byForm_[form];
        if (list.empty() || list.back() != i)
            list.push_back(static_cast<uint32_t>(i));
    };
    for (size_t i = 0; i < otherForms_.size(); ++i) {
        const Forms& f = otherForms_[i];
        if (!f.identifier.empty())
            add(f.identifier, i);
        for (const auto& [name, size] : f.names)
            add(name, i);
        for (const auto& [group, size] : f.groups)
            add(group, i);
    }
}

const AppIdentity* Ownership::namedAfterOther(std::string_view entryName) const {
    const std::string lower = platform::lowercaseString(entryName);
    // Whom the entry may be named after: an identifier or group the rule finds in it, or a
    // name it is, or is with an extension.
    std::vector<uint32_t> candidates;
    auto collect = [&](std::string_view form) {
        const auto it = byForm_.find(std::string(form));
        if (it != byForm_.end())
            candidates.insert(candidates.end(), it->second.begin(), it->second.end());
    };
    for (const auto& key : identifiersIn(lower))
        collect(key);
    if (const auto dot = lower.rfind('.'); dot != std::string::npos && dot > 0)
        collect(std::string_view(lower).substr(0, dot));
    if (candidates.empty())
        return nullptr;
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // As claimant() judges, among those only.
    const size_t own = strength(removedForms_, lower, nullptr);
    const AppIdentity* best = nullptr;
    size_t bestStrength = own;
    for (const uint32_t i : candidates) {
        const size_t s = strength(otherForms_[i], lower, nullptr);
        if (s > bestStrength) {
            best = &others_[i];
            bestStrength = s;
        }
    }
    return best;
}

Ownership Ownership::removing(AppIdentity removed) const {
    Ownership next;
    next.removed_ = std::move(removed);
    next.removedForms_ = formsOf(next.removed_);
    next.others_.reserve(others_.size());
    next.otherForms_.reserve(others_.size());
    for (size_t i = 0; i < others_.size(); ++i) {
        if (otherForms_[i].bundlePath == next.removedForms_.bundlePath)
            continue;
        next.others_.push_back(others_[i]);
        next.otherForms_.push_back(otherForms_[i]);
    }
    next.index();
    return next;
}

Ownership::Forms Ownership::formsOf(const AppIdentity& app) {
    Forms f;
    f.bundlePath = platform::standardizePath(app.bundlePath);
    if (!app.identifier.empty()) {
        const std::string id = platform::lowercaseString(trimmedFragment(app.identifier));
        if (!id.empty() && isSpecificIdentifier(id)) {
            f.identifier = id;
            f.identifierSize = app.identifier.size();
        }
        f.foldedIdentifier = foldedText(app.identifier);
    }
    for (const auto& name : app.names) {
        if (isSpecificName(name))
            f.names.emplace_back(platform::lowercaseString(trimmedFragment(name)), name.size());
        f.foldedNames.push_back(foldedText(name));
    }
    for (const auto& group : app.applicationGroups) {
        const std::string g = platform::lowercaseString(trimmedFragment(group));
        if (!g.empty() && isSpecificIdentifier(g))
            f.groups.emplace_back(g, group.size());
    }
    auto addWords = [&f](std::string_view text) {
        for (auto& word : wordsOf(text))
            if (isDistinctiveWord(word) &&
                std::find(f.words.begin(), f.words.end(), word) == f.words.end())
                f.words.push_back(std::move(word));
    };
    addWords(app.identifier);
    for (const auto& name : app.names)
        addWords(name);
    addWords(app.executable);
    return f;
}

// How specifically the entry belongs to `app`: the length of its identifier or name that
// matches, 0 when none does. With containment (`foldedEntry` given), also the folded length
// of an identifier or name that occurs in the folded entry.
size_t Ownership::strength(const Forms& app, std::string_view lowerEntry,
                           const std::string* foldedEntry) {
    size_t best = 0;
    if (!app.identifier.empty() && lowerIdentifierMatches(lowerEntry, app.identifier))
        best = app.identifierSize;
    for (const auto& [name, size] : app.names)
        if (size > best && lowercasedNameMatches(lowerEntry, name))
            best = size;
    for (const auto& [group, size] : app.groups)
        if (size > best && lowerIdentifierMatches(lowerEntry, group))
            best = size;
    if (foldedEntry) {
        auto contained = [&](const std::string& f) {
            if (f.size() >= 3 && f.size() > best && foldedEntry->find(f) != std::string::npos)
                best = f.size();
        };
        contained(app.foldedIdentifier);
        for (const auto& name : app.foldedNames)
            contained(name);
    }
    return best;
}

std::shared_ptr<const Ownership> Ownership::forRemoval(const std::string& installPath,
                                                       const std::string& name,
                                                       const std::string& identifier,
                                                       const std::string& home) {
    // The bundle may already be in a Trash: its identity then comes from the record.
    AppIdentity removed = identityOf(installPath, name, identifier);
    if (removed.identifier.empty() && isSpecificIdentifier(platform::trimWhitespace(identifier)))
        removed.identifier = platform::trimWhitespace(identifier);
    return std::make_shared<Ownership>(std::move(removed), installedApplications(home));
}

const AppIdentity* Ownership::claimant(std::string_view entryName, std::string_view matchedOn,
                                       Reach reach) const {
    const size_t matched = reach == Reach::Containment ? foldedText(matchedOn).size()
                                                       : trimmedFragment(matchedOn).size();
    const std::string lower = platform::lowercaseString(entryName);
    std::string foldedEntry;
    if (reach == Reach::Containment)
        foldedEntry = foldedLower(lower);
    const std::string* folded = reach == Reach::Containment ? &foldedEntry : nullptr;
    const size_t own = std::max(matched, strength(removedForms_, lower, folded));
    const AppIdentity* best = nullptr;
    size_t bestStrength = own;
    for (size_t i = 0; i < others_.size(); ++i) {
        const size_t s = strength(otherForms_[i], lower, folded);
        if (s > bestStrength) {
            best = &others_[i];
            bestStrength = s;
        }
    }
    if (best || reach != Reach::Containment)
        return best;
    // A fragment written for a whole product line ("com.vendor", "Vendor") reaches the entries
    // of every product of the maker, where the identifier or name of a sibling that is
    // installed need not stand whole: "com.vendor.Installer.Studio", "StudioHelper". What tells
    // the sibling from the removed application (a word of its identifier or names that the
    // removed application's and the fragment's do not have) keeps the entry the sibling's.
    const auto entryWords = wordsOf(entryName);
    if (entryWords.empty())
        return nullptr;
    const auto fragmentWords = wordsOf(matchedOn);
    auto isOwn = [&](const std::string& word) {
        return std::find(removedForms_.words.begin(), removedForms_.words.end(), word) !=
                   removedForms_.words.end() ||
               std::find(fragmentWords.begin(), fragmentWords.end(), word) != fragmentWords.end();
    };
    size_t bestMark = 0;
    for (size_t i = 0; i < others_.size(); ++i) {
        for (const auto& mark : otherForms_[i].words) {
            if (mark.size() <= bestMark || isOwn(mark))
                continue;
            for (const auto& word : entryWords) {
                if (wordNamesMark(word, mark)) {
                    best = &others_[i];
                    bestMark = mark.size();
                    break;
                }
            }
        }
    }
    return best;
}

const AppIdentity* Ownership::holderInside(const std::string& path) const {
    const std::string last = platform::lastPathComponent(path);
    if (const auto* other = claimant(last, {}))
        return other;
    return holderOfContents(path);
}

const AppIdentity* Ownership::holderOfContents(const std::string& path) const {
    if (!platform::fs::isDirectory(path) || platform::fs::isSymbolicLink(path))
        return nullptr;
    for (const auto& entry : platform::fs::contentsOfDirectory(path)) {
        const std::string lower = platform::lowercaseString(entry);
        const size_t own = strength(removedForms_, lower, nullptr);
        for (size_t i = 0; i < others_.size(); ++i) {
            if (strength(otherForms_[i], lower, nullptr) > own)
                return &others_[i];
        }
    }
    return nullptr;
}

bool belongsToRemoval(RemovalContext& context, const std::string& entryPath,
                      const FragmentMatcher& fragment) {
    const std::string name = platform::lastPathComponent(entryPath);
    if (!fragment.matches(name))
        return false;
    if (const auto* ownership = context.ownership.get()) {
        if (const auto* other = ownership->claimant(name, fragment.fragment(), fragment.reach())) {
            if (context.isChosenDespiteOwner(entryPath))
                return true;
            context.record(JournalAction::Skipped, entryPath,
                           std::string(kClaimedBy) + other->bundlePath,
                           JournalCause::ClaimedByAnother, other->bundlePath);
            return false;
        }
    }
    return true;
}

}  // namespace vendrel::leftovers
