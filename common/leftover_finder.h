// The leftover finder: what an application left in the places the extended delete engine
// does not sweep (or sweeps only for "com." identifiers), found with the matching rules of
// common/leftover_match.h and shown to the user before anything is removed.
//
// Each finding carries its evidence: the rule that matched and what it matched on, so that
// the user (and a test) can see why an item is said to belong to the application. Nothing
// here removes anything; removeFindings() does, and only what it is handed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/leftover_match.h"

namespace vendrel {
class RemovalContext;
}

namespace vendrel::leftovers {

enum class Rule {
    Identifier,        // the entry's name carries the bundle identifier
    Name,              // the entry is named after the application (or a variant of its name)
    OwnFolder,         // the folder macOS gives the application by its name: a direct child of
                       // a per-application place (Application Support, Caches, Logs,
                       // Preferences, Saved Application State, HTTPStorages, WebKit) named
                       // exactly like the application, a name no other application bears (a
                       // plain file: with an extension too)
    VendorFolder,      // named after the application inside a vendor's folder ("Google/Chrome")
    TeamIdentifier,    // a container named by the developer's team identifier
    ProgramPath,       // a launchd job whose program lies in the bundle, a support folder or a
                       // helper tool of the application
    ApplicationGroup,  // a container named by an application group of its signature
    DotFolder,         // "~/.<name>" or "~/.config/<name>": often the user's own data, so
                       // a plan lists it unchecked
};
std::string_view toString(Rule rule);

struct Finding {
    std::string path;      // logical
    std::string location;  // the folder it was found in ("~/Library/Caches", "/Library/...")
    Rule rule;
    std::string evidence;  // what the rule matched on: identifier, name, team, program path
    // How the bundle ties what was matched on to the application, when not by its own
    // identifier or name: "identifier of its login item", "application group in its
    // signature" (see common/identifier_family.h). Empty otherwise.
    std::string tie;
    std::optional<uint64_t> size;
    bool system = false;  // outside the user's home: removed as root
};

// Everything of `ownership.removed()` that the places listed in leftover_finder.cpp hold,
// minus what another installed application claims. Sorted by path, no duplicates; an item
// inside another finding is not listed on its own. `home` is the user's home folder whose
// Library is searched (the running account's when empty: the daemon, running as root, names
// the requesting user's).
std::vector<Finding> findLeftovers(const Ownership& ownership, const std::string& home = {});

// The listings of the folders a search reads, kept for further searches of the same volume:
// the search for the leftovers of many former applications reads each folder once, and works
// out once what every search compares of an entry (its lowercased name, whether it is a folder,
// its name's first letters and digits). Only for searches that follow one another closely; a
// listing is not refreshed.
class FolderListings {
  public:
    const std::vector<std::string>& contents(const std::string& folder);
    // contents(folder), each name lowercased.
    const std::vector<std::string>& lowercased(const std::string& folder);
    // Whether the folder's `index`th entry is a folder itself, not a link to one.
    bool isPlainFolder(const std::string& folder, size_t index);
    // The entries (indices, in listing order) whose names, letters and digits only and
    // lowercased, may start with `foldedStart`: every one that does, and maybe a few more.
    std::vector<size_t> mayStartWith(const std::string& folder, std::string_view foldedStart);

  private:
    struct Listing {
        std::vector<std::string> names;
        std::vector<std::string> lower;        // filled on first use
        std::vector<signed char> plainFolder;  // -1 until known
        std::vector<uint32_t> keys;            // first letters, packed
        bool keyed = false;
    };
    Listing& listing(const std::string& folder);
    std::unordered_map<std::string, Listing> listed_;
};

// findLeftovers(), reading folders through `listings`.
std::vector<Finding> findLeftovers(const Ownership& ownership, const std::string& home,
                                   FolderListings& listings);

// Sum of the findings' sizes.
uint64_t totalSize(const std::vector<Finding>& findings);

// Moves each user finding (and, when running as root, each system finding) to the Trash the
// context chooses. Findings already gone (the engine took them) are passed over; system
// findings in user mode are left for the daemon. Where each went, or why it stayed, the
// removal's look-again says (common/removal_executor.h).
void removeFindings(RemovalContext& context, const std::vector<Finding>& findings, bool asRoot);

}  // namespace vendrel::leftovers
