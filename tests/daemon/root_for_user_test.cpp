// Vendrel run as root with a user's home named (VENDREL_HOME, as a management tool or a script
// run by root does it, without sudo's SUDO_UID): each item goes where its owner can take it
// back. The user's items (in the home, and the bundle) go to the user's Trash under the user's
// record; the system items to root's Trash under root's own record, which names the user's
// removal, whether the daemon took them or root did itself. `restore --id` run by root for the
// user (sudo) then puts every item back. What root made in the user's home stays usable by the
// user: a removal the user runs afterwards is recorded and put back like any. With the daemon
// installed and without it.
//
// The user is the host's test administrator "vendrel-admin" (scripts/install-deps.sh): a restore
// by root for a user acts with that user's file access in the home, so the home must belong to
// a real account. Without it the test skips.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "common/removal_history.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/daemon/removal_scenario.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"

namespace vendrel::test {
namespace {

TEST(RemovalByRootForAUser, EachItemGoesToItsOwnersTrashAndComesBackWithSudoRestore) {
    const auto admin = testAdministrator();
    if (!admin)
        GTEST_SKIP() << kNoTestAdministrator;
    TestServer server;  // the removal database and the reports: nothing is served

    struct Case {
        const char* name;
        bool daemon;
    };
    for (const Case& c : {Case{"the daemon takes the system items", true},
                          Case{"without the daemon root takes everything itself", false}}) {
        SCOPED_TRACE(c.name);
        DaemonVolume d(admin->home());
        if (c.daemon)
            d.installDaemon();
        prepareForAdministrator(d, *admin);
        const TempVolume& v = d.vol();
        const std::string home = v.home();
        const ScenarioApp app = makeScenarioApp(v, "Osprey", admin->uid, admin->gid);
        // Root, the home named, no sudo.
        const std::vector<std::string> asRoot{"VENDREL_HOME=" + home, "SUDO_UID="};

        const ProgramOutput planRun = d.app({"plan", app.name, "--json"}, asRoot);
        ASSERT_EQ(planRun.exitCode, 0) << planRun.out;
        const auto planned = checkedItems(jsonOutput(planRun.out), home);
        std::set<std::string> usersItems{app.bundle};
        usersItems.insert(app.homeItems.begin(), app.homeItems.end());
        const std::set<std::string> systemItems(app.systemItems.begin(), app.systemItems.end());
        for (const auto& items : {usersItems, systemItems})
            for (const auto& item : items)
                EXPECT_TRUE(planned.count(item)) << item << "\n" << planRun.out;
        const Listing before = listVolume(d);

        const ProgramOutput run = d.app({"remove", app.name, "--yes", "--json"}, asRoot);
        EXPECT_EQ(run.exitCode, 0) << run.out << "\n" << d.log();
        const auto out = jsonOutput(run.out);
        EXPECT_TRUE(out.at("success").get<bool>()) << run.out << "\n" << d.log();
        const std::string id = out.at("history").get<std::string>();
        ASSERT_FALSE(id.empty()) << run.out;
        std::set<std::string> moved;
        for (const auto& m : out.at("moved")) {
            const std::string path = m.at("path").get<std::string>();
            const std::string trashed = m.at("trashedPath").get<std::string>();
            moved.insert(path);
            const std::string trash =
                usersItems.count(path) ? home + "/.Trash" : std::string("/private/var/root/.Trash");
            EXPECT_TRUE(isAtOrUnder(trashed, trash)) << path << " -> " << trashed;
        }
        EXPECT_EQ(moved, planned) << run.out;
        EXPECT_EQ(gone(before, listVolume(d)), under(before, moved));

        // The user's record holds the user's items; root's records that name this removal hold
        // the system items, and nothing else names them.
        std::set<std::string> inUsersRecord, inRootsRecords;
        for (const auto& r : removal_history::load(home))
            if (r.id == id)
                for (const auto& item : r.items)
                    inUsersRecord.insert(item.originalPath);
        for (const auto& r : removal_history::loadDaemonRecords(home)) {
            EXPECT_EQ(r.forRemoval, id) << "a record of root's for no removal, or another";
            if (r.forRemoval == id)
                for (const auto& item : r.items)
                    inRootsRecords.insert(item.originalPath);
        }
        EXPECT_EQ(inUsersRecord, usersItems);
        EXPECT_EQ(inRootsRecords, systemItems);

        // Root for the user, through sudo: everything comes back, byte for byte.
        const ProgramOutput restore = d.app(
            {"restore", "--id", id}, {"VENDREL_HOME=", "SUDO_UID=" + std::to_string(admin->uid)});
        EXPECT_EQ(restore.exitCode, 0) << restore.out;
        EXPECT_EQ(differences(before, listVolume(d)), std::vector<std::string>{}) << restore.out;

        // What root made in the user's home (the Trash, its put-back records, the history) is
        // the user's: the user's own removals afterwards are recorded and come back whole.
        const ScenarioApp own = makeScenarioApp(v, "Kite", admin->uid, admin->gid, false);
        const Listing withOwn = listVolume(d);
        const auto ownRun = d.appAs(*admin, {"remove", own.name, "--yes", "--json"});
        EXPECT_EQ(ownRun.exitCode, 0) << ownRun.out << ownRun.err;
        const std::string ownId = jsonOutput(ownRun.out).at("history").get<std::string>();
        ASSERT_FALSE(ownId.empty()) << ownRun.out << ownRun.err;
        const auto ownRestore = d.appAs(*admin, {"restore", "--id", ownId});
        EXPECT_EQ(ownRestore.exitCode, 0) << ownRestore.out << ownRestore.err;
        EXPECT_EQ(differences(withOwn, listVolume(d)), std::vector<std::string>{})
            << ownRestore.out << ownRestore.err;
    }
}

}  // namespace
}  // namespace vendrel::test
