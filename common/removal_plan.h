// The removal plan: every item a removal would touch, from every remover, before anything is
// removed. The analysis builds it by running the removers as dry runs (the extended delete
// engine in user mode as the application runs it and in root mode as the daemon runs it, with
// the product routine, the temporary folders and the command list's lines) and by adding the
// leftover finder's findings. The user sees the plan and may uncheck items; the removal then
// carries out exactly the checked ones (RemovalContext::permits), and the daemon, which builds
// the same plan itself, acts only on what both its own plan and the request name.
//
// Each item says where it comes from (source), why it belongs to the application (evidence),
// who removes it (the application into the user's Trash, or the daemon as root), what it is
// (kind) and whether it starts checked. Items start unchecked, with the reason, when they are
// the user's own data (Documents, Desktop, Downloads, /Users/Shared, ...), when nothing but the
// application's name links them to it (no identifier, routine row, removal-list line or
// program; the folder macOS gives the application by its exact name in a per-application place
// is evidence, a variant of the name is not), when they also fit another installed application,
// or when they hold something that stays.
//
// Items that are not files (a command list's "launchctl unload ..." or "killall ..." line) are
// listed under the line's own text as their path; such a path never starts with "/".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/leftover_finder.h"
#include "common/registered_components.h"

namespace vendrel {
class RemovalContext;
}

namespace vendrel::plan {

enum class Remover { Application, Daemon };
// Permission, Password and Setting are entries inside stores the system shares among all
// applications (common/shared_entries.h): a privacy permission, a saved password, an entry in
// the notification settings or the Dock. They are edited out entry by entry, never moved.
enum class Kind {
    Bundle,
    ApplicationData,
    UserData,
    Shared,
    SystemComponent,
    Permission,
    Password,
    Setting
};

// The words of the plan's JSON and of the window: "application", "daemon"; "bundle",
// "application data", "user data", "shared", "system component", "permission", "password",
// "setting".
std::string_view toString(Remover remover);
std::string_view toString(Kind kind);
std::optional<Remover> removerFromString(std::string_view text);
std::optional<Kind> kindFromString(std::string_view text);

struct Item {
    std::string path;  // logical; for an action, the command list line
    std::optional<uint64_t> size;
    std::string source;    // "bundle", "sweep, caches scanner", "routine Growl", "finder: name",
                           // "command list: rm -rf ~/x"
    std::string evidence;  // why it belongs to the application, in words
    Remover remover = Remover::Application;
    Kind kind = Kind::ApplicationData;
    bool checked = true;
    std::string reason;     // why it starts unchecked; empty when it starts checked
    std::string location;   // the folder it is shown under ("~/Library/Caches", "/Library/...")
    bool nameOnly = false;  // matched by the application's name alone
    bool isAction() const { return !path.empty() && path.front() != '/'; }
};

struct Plan {
    // The version of the plan's JSON form; a reader refuses a newer one. Version 2 writes
    // paths inside the user's home as "~/..." so that a plan travels to other machines and
    // homes; version 1 wrote them as this machine's folders (and is still read).
    static constexpr int kFormatVersion = 2;

    std::string appName;
    std::string installPath;
    std::string bundleId;
    std::string userHome;  // the home "~" stands for in the locations
    // The downloaded removal command list the plan was built with: the daemon runs it as
    // root, and the application runs its lines that remove items inside the user's home, so
    // that those go to the user's own Trash.
    std::optional<std::string> commandList;
    std::vector<Item> items;  // the bundle first, then by location and path; one item a path
    // What the leftover finder found (its items are in `items` too); the removal hands the
    // checked ones to leftovers::removeFindings.
    std::vector<leftovers::Finding> findings;
    // What the application registered with the system (its items are in `items` too, unless
    // they lie inside another item); the removal stops, pairs and orders them by these.
    std::vector<registered::Component> registered;

    const Item* find(std::string_view path) const;
    Item* find(std::string_view path);
    // The paths of the checked items (of one remover, or all).
    std::vector<std::string> checkedPaths() const;
    std::vector<std::string> checkedPaths(Remover remover) const;
    uint64_t checkedSize() const;
    size_t checkedCount() const;
};

// What a plan is built from: the application as the analysis read it, and where it runs.
struct Inputs {
    std::string installPath;
    std::string appName;
    std::string bundleId;
    std::optional<std::string> commandList;        // the downloaded removal command list, if any
    std::string userHome;                          // the user's home (logical)
    std::string daemonHome = "/private/var/root";  // the daemon's own home (root's)
    bool withFinder = true;  // add the leftover finder's findings and registered components
    std::optional<uint64_t> bundleSize;  // when the analysis measured it already
};

// Why a finding of the leftover finder belongs to the application, in the plan's words.
std::string findingEvidence(const leftovers::Finding& finding);

// Runs every remover as a dry run and gathers what they would touch. Reads the volume; removes
// and changes nothing.
Plan build(const Inputs& inputs);

// The findings whose items the plan checks.
std::vector<leftovers::Finding> checkedFindings(const Plan& plan);

// Makes `context` carry out `plan`: a removing action goes ahead only for a checked item that
// `takes` accepts (the items of this remover), and a checked item the plan lists as shared
// goes although another application also claims it: the user chose it.
void applyTo(RemovalContext& context, const Plan& plan,
             const std::function<bool(const Item&)>& takes);

// A launch job and the program it runs outside the bundle go together or stay together: a job
// left without its program fails at every start, a program left without its job is a stray, and
// either half removed is a broken service. The items that must share `path`'s checked state: for a
// job, the item of its program (the program's own, or the folder item holding it); for an item that
// is or holds a job's program, that job. Empty for every other item.
std::vector<std::string> pairedWith(const Plan& plan, std::string_view path);

// Keeps every job whole after the user's choices: where one half of a pair is unchecked, the
// other is unchecked too, with the reason ("keeping" wins, it loses nothing). With `only`, just
// the pairs whose two halves that remover takes (the daemon does not see the application's half
// of a request, which the application paired before sending it). Returns the paths it unchecked.
std::vector<std::string> keepJobsWhole(Plan& plan, std::optional<Remover> only = std::nullopt);

// The programs of the plan's checked launch jobs: what the removal stops before anything moves,
// and what still running after it means the removal did not end them.
std::vector<std::string> checkedJobPrograms(const Plan& plan);

// Narrows `own` (the plan Vendrel built itself) to a plan handed in from outside (a file the
// user edited, another machine, the daemon's request): an item of `own` stays checked only
// when `wanted` lists the same path checked. Paths `wanted` checks that `own` does not hold
// are returned: they go nowhere. A plan from outside can only narrow, never widen.
std::vector<std::string> narrowTo(Plan& own, const std::vector<std::string>& wantedChecked);

}  // namespace vendrel::plan
