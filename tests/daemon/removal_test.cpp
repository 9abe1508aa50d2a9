// A removal end to end: the installed application's command line analyses and removes an
// application while the real daemon, reached through the XPC stand-in, does its root part,
// with the maker's server stand-in serving the removal database and taking the report.
//
// The volume (host folders under one temporary root):
//
//   /Applications/Foo.app                 the application, its agent's program inside
//   /Library/Application Support/Foo      system support folder (the daemon's sweep)
//   /Library/LaunchAgents/com.example.foo.agent.plist  Program inside Foo.app
//   /private/var/db/receipts/com.example.foo.bom
//   /Users/Shared/Foo
//   ~/Library/{Application Support/Foo, Caches/com.example.foo, Cookies/..., Containers/...,
//              Saved Application State/..., Preferences/Foo}
//   ~/FooDownloads                        removed only by the served command list ("~")
//   decoys: ~/Documents/Foo, ~/Library/Caches/com.example.fo, ~/Library/Caches/com.other.bar
#include <gtest/gtest.h>
#include <pwd.h>

#include <fstream>

#include "app/removal/removal_flow.h"
#include "common/daemon_messages.h"
#include "common/leftover_finder.h"
#include "common/removal_history.h"
#include "platform/trash.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"

namespace vendrel::test {
namespace {

class AppRemoval : public ::testing::Test {
  protected:
    explicit AppRemoval(std::string home = "/Users/tester") : d(std::move(home)) {}

    void makeFoo(const std::string& bundle = "/Applications/Foo.app") {
        TempVolume& v = d.vol();
        v.makeBundle(bundle, {{"CFBundleName", "Foo"},
                              {"CFBundleIdentifier", "com.example.foo"},
                              {"CFBundleExecutable", "Foo"}});
        v.write(bundle + "/Contents/MacOS/Foo", std::string(2000, 'b'));
        v.write(bundle + "/Contents/Resources/data", std::string(500, 'd'));
        v.write("/Library/Application Support/Foo/state", "s");
        v.write("/Users/Shared/Foo/shared", "s");
        v.write("/private/var/db/receipts/com.example.foo.bom", "r");
        platform::plist::Dictionary agent{{"Label", "com.example.foo.agent"},
                                          {"Program", bundle + "/Contents/MacOS/Foo"}};
        v.write("/Library/LaunchAgents/com.example.foo.agent.plist",
                platform::plist::toXml(platform::plist::Value(agent)));
        const std::string h = v.home();
        for (const char* p :
             {"/Library/Application Support/Foo/db", "/Library/Caches/com.example.foo/c",
              "/Library/Cookies/com.example.foo.binarycookies",
              "/Library/Containers/com.example.foo/Data/x",
              "/Library/Saved Application State/com.example.foo.savedState/w",
              "/Library/Preferences/Foo/p", "/FooDownloads/big"})
            v.write(h + p, "x");
        for (const char* p : {"/Documents/Foo/essay.txt", "/Library/Caches/com.example.fo/keep",
                              "/Library/Caches/com.other.bar/keep"})
            v.write(h + p, "mine");
    }

    void serveCommandList() {
        server.put("/qd_default_update_rw/removal_database/foo.app.txt",
                   "rm -rf ~/FooDownloads\nrm -rf ~/Library/Caches/com.example.foo");
    }

    ProgramOutput remove(const std::vector<std::string>& extra = {"--yes", "--json"}) {
        std::vector<std::string> args{"remove", "Foo"};
        args.insert(args.end(), extra.begin(), extra.end());
        // At real time: the application waits for the daemon's answer, not on the clock.
        return d.app(args, {"VENDREL_SERVER_URL=" + server.url(), "VENDREL_TIME_SCALE=1"});
    }

    // As a user who reviews the plan and also checks the folders only the application's name
    // links to it (they start unchecked), then removes with that plan.
    ProgramOutput removeCheckingNameFolders() {
        const ProgramOutput plan =
            d.app({"plan", "Foo", "--json"}, {"VENDREL_SERVER_URL=" + server.url()});
        if (plan.exitCode != 0)
            return plan;
        auto json = jsonOutput(plan.out);
        for (auto& item : json.at("items"))
            if (item.at("reason").get<std::string>().find("name alone") != std::string::npos)
                item["checked"] = true;
        const std::string file = d.vol().host("/reviewed-plan.json");
        std::ofstream(file) << json.dump();
        return remove({"--yes", "--json", "--plan", file});
    }

    bool decoysIntact() {
        const std::string h = d.vol().home();
        return d.vol().read(h + "/Documents/Foo/essay.txt") == "mine" &&
               d.vol().read(h + "/Library/Caches/com.example.fo/keep") == "mine" &&
               d.vol().read(h + "/Library/Caches/com.other.bar/keep") == "mine";
    }

    DaemonVolume d;
    TestServer server;
};

TEST_F(AppRemoval, RemovesEverythingThatBelongsToTheApplicationAndNothingElse) {
    d.installDaemon();
    makeFoo();
    serveCommandList();
    ASSERT_EQ(d.app({"settings", "--report", "on"}).exitCode, 0) << "the user allows the report";
    const ProgramOutput run = removeCheckingNameFolders();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    EXPECT_TRUE(out["removed"].get<bool>());
    EXPECT_EQ(out["resultName"], "Foo has been successfully removed.");

    TempVolume& v = d.vol();
    const std::string h = v.home();
    EXPECT_FALSE(v.exists("/Applications/Foo.app"));
    EXPECT_TRUE(v.exists(h + "/.Trash/Foo.app")) << "the application moved the bundle";
    for (const char* gone :
         {"/Library/Application Support/Foo", "/private/var/db/receipts/com.example.foo.bom",
          "/Library/LaunchAgents/com.example.foo.agent.plist"})
        EXPECT_FALSE(v.exists(gone)) << gone;
    // "/Users/Shared" holds what users made: the plan lists it unchecked, and it stays.
    EXPECT_TRUE(v.exists("/Users/Shared/Foo/shared"));
    for (const char* gone :
         {"/Library/Application Support/Foo", "/Library/Caches/com.example.foo",
          "/Library/Cookies/com.example.foo.binarycookies", "/Library/Containers/com.example.foo",
          "/Library/Saved Application State/com.example.foo.savedState",
          "/Library/Preferences/Foo"})
        EXPECT_FALSE(v.exists(h + gone)) << gone;
    // The command list's line for the home ran with "~" standing for the user's home, not root's.
    EXPECT_TRUE(waitUntil([&] { return !v.exists(h + "/FooDownloads"); }));
    EXPECT_TRUE(decoysIntact());

    const auto posts = server.waitForPosts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/ucloudcenter/uninstall.php");
    EXPECT_NE(posts[0].body.find("Foo"), std::string::npos);

    // Everything the application moved comes back, and, run by root, what the daemon moved
    // to root's Trash too; nothing is overwritten.
    const ProgramOutput restore = d.app({"restore", "--last"});
    EXPECT_EQ(restore.exitCode, 0) << restore.out;
    EXPECT_TRUE(v.exists("/Applications/Foo.app/Contents/MacOS/Foo"));
    EXPECT_TRUE(v.exists(h + "/Library/Containers/com.example.foo/Data/x"));
    EXPECT_EQ(v.read("/Library/Application Support/Foo/state"), "s") << restore.out;
    EXPECT_TRUE(v.exists("/private/var/db/receipts/com.example.foo.bom"));
}

// An administrator is not root: "sudo Vendrel restore" runs as root with sudo's SUDO_UID, and
// must find the removal in the administrator's home, not root's, and put back both Trashes.
class AppRemovalOfAnAdministrator : public AppRemoval {
  protected:
    AppRemovalOfAnAdministrator() : AppRemoval(homeOfNobody()) {}
    static std::string homeOfNobody() {
        const passwd* pw = ::getpwnam("nobody");
        return pw ? std::string("/Users/") + pw->pw_name : "/Users/tester";
    }
};

TEST_F(AppRemovalOfAnAdministrator, SudoRestorePutsBackBothTrashesFromTheCallersHome) {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "the host has no user \"nobody\"";
    d.installDaemon();
    makeFoo();
    serveCommandList();
    const ProgramOutput run = removeCheckingNameFolders();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    TempVolume& v = d.vol();
    ASSERT_FALSE(v.exists("/Library/Application Support/Foo/state"));
    ASSERT_FALSE(v.exists(v.home() + "/Library/Caches/com.example.foo/c"));

    // Root on its own reads its own home, which holds no removal.
    const ProgramOutput asRoot = d.app({"restore", "--last"}, {"VENDREL_HOME="});
    EXPECT_EQ(asRoot.exitCode, 2) << asRoot.out;
    EXPECT_FALSE(v.exists("/Applications/Foo.app"));

    const ProgramOutput bySudo = d.app(
        {"restore", "--last"}, {"VENDREL_HOME=", "SUDO_UID=" + std::to_string(nobody->pw_uid)});
    EXPECT_EQ(bySudo.exitCode, 0) << bySudo.out;
    EXPECT_TRUE(v.exists("/Applications/Foo.app/Contents/MacOS/Foo")) << bySudo.out;
    EXPECT_TRUE(v.exists(v.home() + "/Library/Caches/com.example.foo/c")) << bySudo.out;
    EXPECT_EQ(v.read("/Library/Application Support/Foo/state"), "s") << bySudo.out;
    EXPECT_TRUE(v.exists("/private/var/db/receipts/com.example.foo.bom")) << bySudo.out;
    EXPECT_TRUE(decoysIntact());
}

TEST_F(AppRemoval, AnsweringNoRemovesAndSendsNothing) {
    d.installDaemon();
    makeFoo();
    const ProgramOutput run = d.app({"remove", "Foo"}, {"VENDREL_SERVER_URL=" + server.url()});
    EXPECT_NE(run.out.find("Are you sure you want to remove Foo ?"), std::string::npos) << run.out;
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(d.vol().exists("/Applications/Foo.app/Contents/MacOS/Foo"));
    EXPECT_TRUE(d.vol().exists("/Library/Application Support/Foo/state"));
    EXPECT_TRUE(server.waitForPosts(1, 1.0).empty());
}

TEST_F(AppRemoval, ARefusedLocationSendsTheReportButRemovesNothing) {
    d.installDaemon();
    ASSERT_EQ(d.app({"settings", "--report", "on"}).exitCode, 0) << "the user allows the report";
    makeFoo("/Applications/Games/Sub/Foo.app");
    const ProgramOutput run = d.app({"remove", "/Applications/Games/Sub/Foo.app", "--yes"},
                                    {"VENDREL_SERVER_URL=" + server.url()});
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(d.vol().exists("/Applications/Games/Sub/Foo.app/Contents/MacOS/Foo"));
    EXPECT_TRUE(d.vol().exists("/Library/Application Support/Foo/state"));
    EXPECT_EQ(server.waitForPosts(1).size(), 1u);
}

TEST_F(AppRemoval, WithoutTheDaemonTheApplicationsOwnPartStillRuns) {
    makeFoo();
    const ProgramOutput run = remove();
    EXPECT_EQ(run.exitCode, 0) << run.out;
    TempVolume& v = d.vol();
    EXPECT_FALSE(v.exists("/Applications/Foo.app"));
    EXPECT_FALSE(v.exists(v.home() + "/Library/Caches/com.example.foo"));
    EXPECT_TRUE(v.exists(v.home() + "/FooDownloads/big")) << "no command list without the daemon";
    EXPECT_TRUE(decoysIntact());
}

// A user who is not root cannot move what lies outside the home: the flow hands the checked
// leftovers there to the daemon in the leftover list, and the report says where each went.
// Deleting at once: the application's items and the daemon's are gone and in neither Trash.
// The history lists them as deleted, the daemon's in root's record of that removal, and
// nothing of it comes back.
TEST_F(AppRemoval, DeleteAtOnceBypassesBothTrashes) {
    d.installDaemon();
    makeFoo();
    serveCommandList();
    const ProgramOutput run = remove({"--yes", "--json", "--delete"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = jsonOutput(run.out);
    EXPECT_TRUE(out["success"].get<bool>()) << run.out;
    const std::string id = out["history"];
    EXPECT_FALSE(id.empty()) << "the removal is in the history";

    TempVolume& v = d.vol();
    const std::string h = v.home();
    for (const std::string& gone : {std::string("/Applications/Foo.app"),
                                    std::string("/private/var/db/receipts/com.example.foo.bom"),
                                    h + "/Library/Containers/com.example.foo"})
        EXPECT_FALSE(v.exists(gone)) << gone;
    EXPECT_FALSE(v.exists("/Library/Application Support/Foo/state"))
        << "its own folder by its name: checked, and deleted";
    EXPECT_TRUE(v.exists("/Users/Shared/Foo/shared")) << "the user's own: unchecked, it stays";
    for (const auto& moved : out["moved"])
        EXPECT_EQ(moved["where"], "deleted") << moved.dump();
    EXPECT_FALSE(v.exists(h + "/.Trash/Foo.app"));
    EXPECT_FALSE(v.exists("/private/var/root/.Trash/Foo"));
    EXPECT_TRUE(platform::trash::records(platform::trash::kRootTrashFolder).empty());
    EXPECT_TRUE(decoysIntact());

    const auto removals = removal_history::load(h);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].id, id);
    EXPECT_TRUE(removal_history::deletedAtOnce(removals[0]));
    size_t daemonItems = 0;
    for (const auto& record : removal_history::loadDaemonRecords(h)) {
        EXPECT_EQ(record.forRemoval, id);
        for (const auto& item : record.items) {
            EXPECT_TRUE(item.deleted()) << item.originalPath;
            ++daemonItems;
        }
    }
    EXPECT_GT(daemonItems, 0u) << "the daemon's deletions are in root's record";
    EXPECT_EQ(removals[0].items.size() + daemonItems, out["moved"].size())
        << "the history counts what the result counts";
    const ProgramOutput restore = d.app({"restore", "--last"});
    EXPECT_EQ(restore.exitCode, 1) << restore.out;
    EXPECT_NE(restore.out.find("Nothing of it can be put back"), std::string::npos) << restore.out;
    EXPECT_FALSE(v.exists("/Applications/Foo.app"));
}

}  // namespace
}  // namespace vendrel::test
