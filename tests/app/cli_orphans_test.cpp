// Leftovers of removed applications, reset and the Trash watch on the command line, run as real
// processes on temporary volumes: `orphans` lists, `orphans --remove` takes exactly one former
// application's checked items to the Trash and `restore` puts them back; `reset` keeps the
// bundle, its jobs and receipts; `watch` sees an application dropped into the Trash.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/real_apps.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace stdfs = std::filesystem;

class VendrelOrphans : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.mkdir("/Applications/Vendrel.app/Contents");
        vol.mkdir(vol.home() + "/.Trash");
        vol.makeBundle("/Applications/Foo.app",
                       {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "org.foo.Foo"}});
        vol.write(lib + "/Caches/org.foo.Foo/c", "foo");
        vol.write(lib + "/Preferences/org.foo.Foo.plist", "foo");
        vol.write(lib + "/Application Support/Foo/state", "foo");
        vol.write(lib + "/Application Support/Foo 2/state", "another version's, maybe");
        vol.write(
            lib + "/LaunchAgents/org.foo.Foo.agent.plist",
            fixture::detail::plistXml({{"Label", "org.foo.Foo.agent"},
                                       {"Program", "/Applications/Foo.app/Contents/MacOS/Foo"}}));
        // Bar went to the Trash; Baz was deleted. Both left their data.
        vol.makeBundle(vol.home() + "/.Trash/Bar.app",
                       {{"CFBundleName", "Bar"}, {"CFBundleIdentifier", "com.example.bar"}});
        for (const char* p : {"/Caches/com.example.bar/c", "/Preferences/com.example.bar.plist",
                              "/Saved Application State/com.example.bar.savedState/w",
                              "/Application Support/Bar/db", "/Application Support/Bar 2/db"})
            vol.write(lib + p, "bar");
        for (const char* p : {"/Caches/net.baz.Baz/c", "/HTTPStorages/net.baz.Baz/h"})
            vol.write(lib + p, "baz");
        vol.write(vol.home() + "/Documents/Bar/mine.txt", "the user's");
    }

    test::ProgramOutput vendrel(const std::vector<std::string>& args) {
        return test::runVendrel(args, /*withErrors=*/true);
    }

    test::TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    test::ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string("/Applications/Vendrel.app")};
    test::ScopedEnv server{"VENDREL_SERVER_URL", std::string("http://127.0.0.1:9")};
};

TEST_F(VendrelOrphans, ListsFormerApplicationsWithEvidenceAndItems) {
    auto run = vendrel({"orphans", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto apps = test::jsonOutput(run.out).at("formerApplications");
    ASSERT_EQ(apps.size(), 2u) << run.out;
    EXPECT_EQ(apps[0].at("name"), "Bar");
    EXPECT_EQ(apps[0].at("evidence")[0].at("kind"), "bundle in the Trash");
    std::map<std::string, bool> checked;
    for (const auto& item : apps[0].at("items"))
        checked[item.at("path")] = item.at("checked");
    // Its own folder by the name its bundle gives goes; a variant of the name is no evidence.
    EXPECT_EQ(checked, (std::map<std::string, bool>{
                           {lib + "/Application Support/Bar", true},
                           {lib + "/Application Support/Bar 2", false},
                           {lib + "/Caches/com.example.bar", true},
                           {lib + "/Preferences/com.example.bar.plist", true},
                           {lib + "/Saved Application State/com.example.bar.savedState", true}}));
    EXPECT_EQ(apps[1].at("identifier"), "net.baz.Baz");
    EXPECT_EQ(apps[1].at("evidence")[0].at("kind"), "identifier in several places");

    auto text = vendrel({"orphans"});
    ASSERT_EQ(text.exitCode, 0) << text.out;
    EXPECT_NE(text.out.find("Leftovers of removed applications: 2 applications, 7 items"),
              std::string::npos)
        << text.out;
}

TEST_F(VendrelOrphans, RemoveTakesExactlyOneFormerApplicationAndRestorePutsItBack) {
    auto run = vendrel({"orphans", "--remove", "Bar", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out).at("removals")[0];
    EXPECT_TRUE(out.at("success").get<bool>());
    EXPECT_EQ(out.at("moved").size(), 4u) << run.out;
    for (const char* gone :
         {"/Caches/com.example.bar", "/Preferences/com.example.bar.plist",
          "/Saved Application State/com.example.bar.savedState", "/Application Support/Bar"})
        EXPECT_FALSE(vol.exists(lib + gone)) << gone;
    // Named by a variant of the name alone: unchecked, stays. Everything else stays too.
    for (const std::string& kept :
         {lib + "/Application Support/Bar 2/db", lib + "/Caches/net.baz.Baz/c",
          lib + "/Caches/org.foo.Foo/c", lib + "/Application Support/Foo/state",
          vol.home() + "/Documents/Bar/mine.txt",
          vol.home() + "/.Trash/Bar.app/Contents/Info.plist"})
        EXPECT_TRUE(vol.exists(kept)) << kept;

    auto restore = vendrel({"restore", "--id", out.at("history").get<std::string>()});
    ASSERT_EQ(restore.exitCode, 0) << restore.out;
    EXPECT_EQ(vol.read(lib + "/Caches/com.example.bar/c"), "bar");
    EXPECT_TRUE(vol.exists(lib + "/Preferences/com.example.bar.plist"));
}

TEST_F(VendrelOrphans, ANameThatFitsNoFormerApplicationRemovesNothing) {
    for (const char* wanted : {"Foo", "org.foo.Foo", "Documents", "../Bar", "com.example"}) {
        SCOPED_TRACE(wanted);
        auto run = vendrel({"orphans", "--remove", "Bar", "--remove", wanted, "--yes"});
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("not one removed application"), std::string::npos) << run.out;
        EXPECT_TRUE(vol.exists(lib + "/Caches/com.example.bar/c"));
        EXPECT_TRUE(vol.exists(lib + "/Caches/org.foo.Foo/c"));
    }
}

TEST_F(VendrelOrphans, ResetKeepsTheApplicationItsJobsAndRestorePutsItsDataBack) {
    vol.write("/private/var/db/receipts/org.foo.Foo.pkg.plist", "receipt");
    auto run = vendrel({"reset", "Foo", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    EXPECT_FALSE(vol.exists(lib + "/Caches/org.foo.Foo"));
    EXPECT_FALSE(vol.exists(lib + "/Preferences/org.foo.Foo.plist"));
    for (const std::string& kept :
         {std::string("/Applications/Foo.app/Contents/Info.plist"),
          lib + "/LaunchAgents/org.foo.Foo.agent.plist",
          std::string("/private/var/db/receipts/org.foo.Foo.pkg.plist"),
          lib + "/Application Support/Foo 2/state",  // by a variant of its name: unchecked
          lib + "/Caches/com.example.bar/c"})
        EXPECT_TRUE(vol.exists(kept)) << kept;
    // Its own folder in Application Support goes with the rest of its data.
    EXPECT_FALSE(vol.exists(lib + "/Application Support/Foo"));
    EXPECT_EQ(out.at("unchecked"), nlohmann::json::array({lib + "/Application Support/Foo 2"}));

    auto restore = vendrel({"restore", "--id", out.at("history").get<std::string>()});
    ASSERT_EQ(restore.exitCode, 0) << restore.out;
    EXPECT_EQ(vol.read(lib + "/Caches/org.foo.Foo/c"), "foo");
    EXPECT_EQ(vol.read(lib + "/Preferences/org.foo.Foo.plist"), "foo");
}

TEST_F(VendrelOrphans, WatchSeesAnApplicationDroppedIntoTheTrash) {
    vol.makeBundle("/Applications/Qux.app",
                   {{"CFBundleName", "Qux"}, {"CFBundleIdentifier", "io.qux.Qux"}});
    vol.write(lib + "/Caches/io.qux.Qux/c", "qux");
    vol.write(lib + "/Preferences/io.qux.Qux.plist", "qux");
    const std::string output = vol.root() + "/watch.out";
    const pid_t pid = test::startProcess({test::builtProgram("Vendrel"), "watch"}, output);
    ASSERT_GT(pid, 0);
    auto read = [&] {
        std::ifstream in(output);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    auto waitFor = [&](const std::string& text, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (read().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    ASSERT_TRUE(waitFor("Watching the Trash", std::chrono::seconds(20))) << read();
    // An old copy of an installed application is not offered; a dragged application is.
    vol.makeBundle(vol.home() + "/.Trash/Foo old.app",
                   {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "org.foo.Foo"}});
    stdfs::rename(vol.host("/Applications/Qux.app"), vol.host(vol.home() + "/.Trash/Qux.app"));
    EXPECT_TRUE(
        waitFor("Qux was moved to the Trash; 2 items of it remain", std::chrono::seconds(10)))
        << read();
    EXPECT_NE(read().find("Vendrel orphans --remove io.qux.Qux"), std::string::npos);
    EXPECT_EQ(read().find("Foo was moved"), std::string::npos) << read();
    ::kill(pid, SIGTERM);
    const auto status = test::waitProcess(pid, 10);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
}  // namespace vendrel
