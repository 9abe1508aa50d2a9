// Which entries of the library folders belong to the application being removed.
//
// Users judge an uninstaller by one thing: it removes what belongs to the application and
// nothing else. The rules here are shared by the scanners, the engine, the per-product
// routines and the leftover finder, so that every remover draws the same line:
//
// - An identifier matches an entry at component boundaries only (case-insensitive, as on a
//   macOS volume): the entry equals it, continues it after "." ("com.foo.plist",
//   "com.foo.savedState", "com.foo.helper"), ends in it after "." ("group.com.foo",
//   "ABCDE12345.com.foo"), or continues it after a team or group prefix
//   ("ABCDE12345.com.foo.shared"). Never "com.foo2", "com.foobar", "xcom.foo".
// - A fragment without a dot (a routine's "mackeeper", "Paragon") matches as a word: where it
//   occurs, the characters on either side are not letters or digits.
// - A name matches an entry that equals it or equals it with an extension ("Foo",
//   "Foo.log"); never "Foo Tools" or "Foo2".
// - A launchd job belongs to a folder only when its program lies inside that folder (the
//   program path continues the folder's path with "/").
// - Names and identifiers too short or too generic to mean one product match nothing.
// - A product routine's own fragments were written by hand for one product ("com.paragon",
//   "Paragon", "mackeeper") and keep the reach they were written with: containment, so that
//   "com.paragon" takes "com.paragon-software.ntfsd.plist" and "Paragon" takes "ParagonCache".
//   The generic sweep by bundle identifier never gets that reach.
// - An entry that matches the removed application but matches another installed
//   application more specifically (a longer identifier or name) belongs to that other
//   application and stays (see Ownership, which a removal context carries).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vendrel {
class RemovalContext;
}

namespace vendrel::leftovers {

bool identifierMatches(std::string_view entry, std::string_view identifier);
// Every identifier the identifier rule finds in `lowerEntry` (lowercased): identifierMatches()
// holds for an entry and a specific identifier exactly when the identifier, trimmed and
// lowercased, is among them. For a search that asks about many identifiers at once: look
// them up in a set instead of trying each. Views into `lowerEntry`; specificity not judged.
std::vector<std::string_view> identifiersIn(std::string_view lowerEntry);
// identifierMatches() with both sides prepared once: `lowerEntry` lowercased, `lowerIdentifier`
// trimmed, lowercased and specific (callers that test many entries prepare it once).
bool lowercasedIdentifierMatches(std::string_view lowerEntry, std::string_view lowerIdentifier);
// An identifier as the identifier rule compares it: trimmed and lowercased; empty when it is
// not specific (it then matches nothing).
std::string preparedIdentifier(std::string_view identifier);
// nameMatches() likewise: `lowerName` trimmed, lowercased and specific.
bool lowercasedNameMatches(std::string_view lowerEntry, std::string_view lowerName);
bool nameMatches(std::string_view entry, std::string_view name);
// A routine's or the engine's match fragment: identifier rule when it holds a dot, word rule
// otherwise. An unusable fragment (blank, dots only) matches nothing.
bool fragmentMatches(std::string_view entry, std::string_view fragment);

// How far a fragment reaches: at component boundaries (the generic sweep, the finder), or by
// containment (a product routine's hand-written fragments; at least three characters).
enum class Reach { Boundaries, Containment };

// fragmentMatches for one fragment against many entries (a folder's listing, a temporary
// tree): the fragment is checked, trimmed and lowercased once, not once an entry.
class FragmentMatcher {
  public:
    explicit FragmentMatcher(std::string_view fragment, Reach reach = Reach::Boundaries);
    bool matches(std::string_view entry) const;
    const std::string& fragment() const { return fragment_; }
    Reach reach() const { return reach_; }

  private:
    enum class Rule { Nothing, WholeOrIdentifier, WholeName, Word, Contained };
    Reach reach_ = Reach::Boundaries;
    Rule rule_ = Rule::Nothing;
    std::string fragment_;  // as given
    std::string lower_;     // trimmed and lowercased
};

bool programLiesIn(std::string_view program, std::string_view folder);

// A display name specific enough to name one product's folders: usable as a folder name, at
// least three characters, and not a word every product uses ("Helper", "Updater", ...).
bool isSpecificName(std::string_view name);
// An identifier specific enough to match one product: guard::isUsableIdentifier, at least two
// characters besides dots after its first component, and at least six in all.
bool isSpecificIdentifier(std::string_view identifier);

// One installed application (or preference pane) as the matching rules see it.
struct AppIdentity {
    std::string bundlePath;
    std::string identifier;          // CFBundleIdentifier, trimmed; empty when unusable
    std::vector<std::string> names;  // CFBundleName, CFBundleDisplayName and the bundle's file
                                     // name without extension, when specific; no duplicates
    std::string executable;          // CFBundleExecutable, when usable as a name
    // From the main executable's code signature: what the developer's other applications
    // share with this one.
    std::string teamIdentifier;
    std::vector<std::string> applicationGroups;
    // The names were guessed from the identifier ("Steam" of "com.valvesoftware.steam"), not
    // read from a bundle: the finder then matches them whole only, without variants or
    // versions, and never takes a folder as the application's own by them (a guess names a
    // product far less surely than its bundle does).
    bool namesGuessed = false;
};

// Reads the identity of the bundle at `bundlePath` (its Info.plist), or of a bundle that
// is gone when `fallbackName`/`fallbackIdentifier` are given.
AppIdentity identityOf(const std::string& bundlePath, const std::string& fallbackName = {},
                       const std::string& fallbackIdentifier = {});

// The applications and preference panes installed on the volume, wherever the catalogue finds
// them: "/Applications" and its sub-folders ("Utilities", a vendor's folder), the home's
// Applications and Desktop, and both PreferencePanes folders. Linked folders are
// not searched. `home` is the user's home folder (the running account's when empty).
std::vector<AppIdentity> installedApplications(const std::string& home = {});

// The identifiers of the applications lying at the top of `home`'s Trash (links not
// followed): moved there by a removal in progress or by the user, they may come back, and what
// is named after them is still theirs. A maker's prefix they share names no single application.
std::vector<std::string> trashedIdentifiers(const std::string& home);

// Whether an application other than `removed` has an identifier under `prefix` (the identifier
// rule): one of `others`, or one in `home`'s Trash (none looked for when `home` is empty).
bool prefixSharedWithAnother(std::string_view prefix, const AppIdentity& removed,
                             const std::vector<AppIdentity>& others, const std::string& home);

// The removal in progress: the application that goes, and every other installed one.
class Ownership {
  public:
    // `others` must not hold the removed bundle; entries with the removed bundle's path are
    // dropped.
    Ownership(AppIdentity removed, std::vector<AppIdentity> others);
    // Another removal among the same applications: `removed` goes, and the others are this
    // ownership's others but the one at `removed`'s bundle path (this one's removed
    // application is not among them). What the rules compare of each other application is not
    // worked out again: the search for former applications makes one ownership for each.
    Ownership removing(AppIdentity removed) const;
    // Scans the volume for the others; `home` as for installedApplications().
    static std::shared_ptr<const Ownership> forRemoval(const std::string& installPath,
                                                       const std::string& name,
                                                       const std::string& identifier,
                                                       const std::string& home = {});

    const AppIdentity& removed() const { return removed_; }
    const std::vector<AppIdentity>& others() const { return others_; }

    // The other application that `entryName` belongs to more specifically than to the
    // fragment (or name) it was matched on, if any. With Reach::Containment (an entry a
    // routine's fragment took by containment) an identifier or name also fits where it occurs
    // in the entry, letters and digits compared ("com.vendor.Product-Pro-Installer" fits
    // "Product Pro" and "com.vendor.productpro" better than "com.vendor.product"), and an entry
    // that holds a word only another application's identifier or names have (not the removed
    // application's, nor the fragment's) is that application's, wherever the word stands:
    // "com.vendor.Installer.Studio" and "StudioHelper" are those of the installed
    // "com.vendor.studio".
    const AppIdentity* claimant(std::string_view entryName, std::string_view matchedOn,
                                Reach reach = Reach::Boundaries) const;
    // The other application whose data lies directly inside the folder at `path` (an entry
    // named after its identifier or one of its names), if any, the folder's own name aside:
    // for a path a product routine names itself, which is the product's own by its row.
    const AppIdentity* holderOfContents(const std::string& path) const;
    // The other application whose data lies directly inside the folder at `path` (an entry
    // named after its identifier or one of its names), if any: such a folder is shared.
    const AppIdentity* holderInside(const std::string& path) const;
    // claimant(entryName, {}): the other application the entry is named after (by identifier,
    // name or application group) more specifically than after the removed one, if any. Looked
    // up, not tried against every other application: for a search that asks about each entry
    // of a folder.
    const AppIdentity* namedAfterOther(std::string_view entryName) const;

  private:
    // An identity's identifier, names and groups as the rules compare them, worked out once:
    // a removal asks about every entry it touches, against every installed application.
    struct Forms {
        std::string bundlePath;  // standardized
        std::string identifier;  // lowercased; empty when it matches nothing
        size_t identifierSize = 0;
        std::vector<std::pair<std::string, size_t>> names;   // lowercased, with the raw size
        std::vector<std::pair<std::string, size_t>> groups;  // likewise
        std::string foldedIdentifier;                        // for containment
        std::vector<std::string> foldedNames;
        // The words of its identifier, names and executable that may tell it from another
        // product of its maker (lowercased; "studio" of "com.vendor.Studio"): for containment.
        std::vector<std::string> words;
    };
    Ownership() = default;
    static Forms formsOf(const AppIdentity& app);
    static size_t strength(const Forms& app, std::string_view lowerEntry,
                           const std::string* foldedEntry);

    void index();

    AppIdentity removed_;
    std::vector<AppIdentity> others_;
    Forms removedForms_;
    std::vector<Forms> otherForms_;  // parallel to others_
    // The others by each identifier, name and group, as the rules compare them: indices into
    // others_, in order.
    std::unordered_map<std::string, std::vector<uint32_t>> byForm_;
};

// The journal's words for an entry another installed application claims; a plan lists such
// an entry unchecked, with its claimant.
inline constexpr std::string_view kClaimedBy = "belongs to the installed application ";
inline constexpr std::string_view kSharedWith = "shared with the installed application ";

// The scanners' test: the fragment matches the entry's name, and no other installed
// application claims it (a journal line says which one when it does), unless the user chose
// the entry in the plan despite that.
bool belongsToRemoval(RemovalContext& context, const std::string& entryPath,
                      const FragmentMatcher& fragment);

}  // namespace vendrel::leftovers
