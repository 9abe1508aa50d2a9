// Leftovers of applications that are already gone: what applications dragged to the Trash (or
// removed by hand) left in the library folders.
//
// Only positive evidence makes a former application. "No installed application claims this
// folder" is never enough: most such folders belong to programs that are not applications,
// to the system, or to the user. Something must name the application:
//
//   - a bundle lying in a Trash: its Info.plist gives the identifier and name it left behind;
//   - a container or group container whose metadata names an identifier;
//   - a launch job whose program is missing (and not on a volume that is merely unmounted);
//   - an identifier that appears in several of the standard places (preferences, caches,
//     saved state, HTTP storage, containers, ...);
//   - a package receipt whose payload's application bundle is gone.
//
// An identifier that an installed application or preference pane has, or one of their nested
// bundles (helpers, login items, extensions), or that one of theirs continues, is no former
// application's: its data belongs to the installed family. Apple's own identifiers are never
// one. The items of a former application are then found with the leftover finder's places and
// boundary rules, as for a removal: what an installed application's identifier or name fits
// stays out, and so do the user's own folders.
//
// Nothing here removes anything; planOf() turns one former application into a removal plan.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/removal_plan.h"

namespace vendrel::former_apps {

enum class Evidence { TrashedBundle, Container, LaunchJob, SeveralPlaces, Receipt };
// "bundle in the Trash", "container metadata", "launch job without its program",
// "identifier in several places", "package receipt".
std::string_view toString(Evidence evidence);

struct Item {
    std::string path;      // logical
    std::string location;  // the folder it lies in, "~" for the home
    std::string evidence;  // why it belongs to the former application, in words
    bool strong = false;   // named by the identifier (or a program path), not by name alone
    bool system = false;   // outside the user's home: the daemon removes it
    std::optional<uint64_t> size;
};

struct FormerApp {
    std::string identifier;  // CFBundleIdentifier it had
    std::string name;        // its name, when something gave it; else empty
    std::string bundlePath;  // where it was installed, when known
    // What shows that it existed: each kind once, with what it saw.
    std::vector<std::pair<Evidence, std::string>> evidence;
    std::vector<Item> items;  // by path
    uint64_t size() const;
    // The name the user knows it by: its name, else its identifier.
    std::string displayName() const;
};

// The former applications whose leftovers lie in `home` (the running account's when empty) and
// in the volume's system folders, by display name. Reads the volume; changes nothing.
std::vector<FormerApp> find(const std::string& home = {});

// The former application the user names: by identifier (exactly, ignoring case), else by name
// (the name rule of common/leftover_match.h). Null when none or more than one fits.
const FormerApp* select(const std::vector<FormerApp>& apps, std::string_view nameOrIdentifier);

// The removal plan of one former application: no bundle, its items each checked when its
// evidence is strong, removed by the application (inside `home`) or the daemon.
plan::Plan planOf(const FormerApp& app, const std::string& home);

}  // namespace vendrel::former_apps
