// What the tests of whole removals by an administrator share: an application with its data in
// the places a real one leaves it, a volume prepared the way an administrator's Mac is, and a
// listing of the volume to tell exactly what a removal took and whether a restore put it back.
//
//   const ScenarioApp app = makeScenarioApp(d.vol(), "Auk", admin.uid, admin.gid);
//   const Listing before = listVolume(d.vol());
//   ... remove, restore ...
//   EXPECT_EQ(differences(before, listVolume(d.vol())), std::vector<std::string>{});
#pragma once

#include <sys/types.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/daemon/daemon_fixture.h"

namespace vendrel::test {

struct ScenarioApp {
    std::string name;
    std::string id;
    std::string bundle;
    // The items a removal should take, as its plan names them: those inside the user's home and
    // those outside it, which only root may move (the daemon's part).
    std::vector<std::string> homeItems;
    std::vector<std::string> systemItems;
};

// An application "/Applications/<name>.app" of "com.example.<name>" with a program, its
// LaunchAgent (whose program is inside the bundle) and a receipt, and data in the home
// (Caches, Preferences, Application Support, Saved Application State) and outside it (the same
// places in /Library). Every file holds its own bytes (its path and a few binary ones), so that
// a file put back in the wrong place, or a wrong file, shows. The bundle and the home's items
// belong to `owner`, who installed and used the application; the system items to root.
// Without `systemItems` the application keeps all its data in the home.
ScenarioApp makeScenarioApp(const TempVolume& vol, const std::string& name, uid_t owner,
                            gid_t group, bool systemItems = true);
// Removes what makeScenarioApp made (as root, from the test), wherever restores left it.
void removeScenarioApp(const TempVolume& vol, const ScenarioApp& app);

// Hands `logical` and everything under it to the account (links themselves, never followed).
void chownTree(const TempVolume& vol, const std::string& logical, uid_t uid, gid_t gid);

// The volume as an administrator's Mac has it, for `admin`'s requests through the installed
// application: its folders are open to others; the home is theirs; "/Applications" is writable by
// the administrators' group, as it is on a Mac, so that they move an application they installed to
// their Trash and put it back; the installed Vendrel's bundle and Contents folders are theirs (the
// application was installed by them), so that its analysis and removals write their request files
// there. The bundle's files stay root's: they are hard links to the build's, and a change of owner
// would change the build.
void prepareForAdministrator(const DaemonVolume& d, const Account& admin);

struct Entry {
    char type = '?';  // 'f' file, 'd' folder, 'l' link
    uid_t uid = 0;
    unsigned mode = 0;
    std::string content;  // a file's bytes, a link's target
    bool operator==(const Entry&) const = default;
};
using Listing = std::map<std::string, Entry>;  // by logical path

// Every item of the volume, except what Vendrel and the test machinery write for themselves
// (the Trashes with their put-back records, the histories, root's home, the installed Vendrel
// with its request folders, the daemon's socket, the logs) and `aside`.
Listing listVolume(const DaemonVolume& d, const std::vector<std::string>& aside = {});
// What differs between two listings, one line per path (at most `max` lines); empty when equal.
std::vector<std::string> differences(const Listing& before, const Listing& after, size_t max = 30);
// The paths of `before` that are not in `after`.
std::set<std::string> gone(const Listing& before, const Listing& after);
// The paths of `listing` at or under any of `items`.
std::set<std::string> under(const Listing& listing, const std::set<std::string>& items);

bool isAtOrUnder(const std::string& path, const std::string& folder);

// The checked items of a plan printed by `plan --json`, as logical paths ("~" is `home`).
std::set<std::string> checkedItems(const nlohmann::json& plan, const std::string& home);

}  // namespace vendrel::test
