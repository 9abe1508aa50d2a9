// The daemon's part of a plan, with the real daemon: the application's removal flow sends the
// checked items outside the home in the plan list, the daemon removes exactly those it also
// finds itself, and leaves what the user unchecked and everything inside the home (which the
// application moves to the user's own Trash).
#include <gtest/gtest.h>

#include <map>

#include "app/removal/removal_flow.h"
#include "common/daemon_messages.h"
#include "platform/launchd.h"
#include "platform/plist.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/support/child_process.h"

namespace vendrel::test {
namespace {

TEST(PlanThroughTheDaemon, AnUncheckedItemStaysAndTheCheckedOnesGoWhereTheyBelong) {
    struct Row {
        const char* source;
        std::string path;
    };
    const std::vector<Row> daemonItems = {
        {"finder: a helper tool", "/Library/PrivilegedHelperTools/com.example.foo.helper"},
        {"sweep: the system support folder", "/Library/Application Support/com.example.foo"},
        {"sweep: a launch agent running the bundle",
         "/Library/LaunchAgents/com.example.foo.agent.plist"},
    };
    for (const auto& unchecked : daemonItems) {
        SCOPED_TRACE(std::string("unchecked: ") + unchecked.source);
        DaemonVolume d;
        d.installDaemon();
        TempVolume& v = d.vol();
        v.makeBundle("/Applications/Foo.app", {{"CFBundleName", "Foo"},
                                               {"CFBundleIdentifier", "com.example.foo"},
                                               {"CFBundleExecutable", "Foo"}});
        v.write("/Applications/Foo.app/Contents/MacOS/Foo", "#!/bin/sh\n");
        v.write(daemonItems[0].path, "tool");
        v.write(daemonItems[1].path + "/state", "s");
        platform::plist::Dictionary agent{{"Label", "com.example.foo.agent"},
                                          {"Program", "/Applications/Foo.app/Contents/MacOS/Foo"}};
        v.write(daemonItems[2].path, platform::plist::toXml(platform::plist::Value(agent)));
        const std::string cache = v.home() + "/Library/Caches/com.example.foo";
        v.write(cache + "/c", "x");

        auto record = std::make_shared<InstalledApp>();
        record->name.set("Foo");
        record->installPath.set("/Applications/Foo.app");
        record->bundleId.set("com.example.foo");
        auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
        folders.bundleId = "com.example.foo";
        d.writeRequest(folders);  // what the analysis leaves for the daemon

        dispatch::MainQueue mainQueue;
        RemovalServices services;
        std::string reply;
        services.sendDeleteRequest = [&] {
            reply = d.send("delete-folders-files");
            return true;
        };
        RemovalFlow flow(mainQueue, services, "Mac OS X 10.12.x later");
        flow.removesSystemItemsItself = false;
        flow.selected = record;
        flow.plan = RemovalFlow::planFor(*record);
        for (const auto& row : daemonItems) {
            const plan::Item* item = flow.plan.find(row.path);
            ASSERT_TRUE(item) << row.path;
            EXPECT_EQ(item->remover, plan::Remover::Daemon) << row.path;
        }
        flow.plan.find(unchecked.path)->checked = false;
        flow.confirmationEnded(RemovalFlow::kAlertYes);

        EXPECT_EQ(reply, daemon_messages::kReplyDeleteFoldersFilesSuccess);
        EXPECT_TRUE(flow.lastRemovalCompleted);
        EXPECT_TRUE(flow.outcome.success);
        EXPECT_TRUE(v.exists(unchecked.path));
        std::map<std::string, std::string> went;
        for (const auto& r : flow.outcome.removed)
            went[r.path] = r.where;
        for (const auto& row : daemonItems) {
            if (row.path == unchecked.path)
                continue;
            EXPECT_FALSE(v.exists(row.path)) << row.path;
            EXPECT_EQ(went[row.path], "root's Trash") << row.path;
        }
        // Inside the home: the application's, into the user's own Trash.
        EXPECT_FALSE(v.exists(cache));
        EXPECT_EQ(went[cache], "user's Trash");
        EXPECT_EQ(went["/Applications/Foo.app"], "user's Trash");
        EXPECT_EQ(flow.outcome.unchecked, std::vector<std::string>{unchecked.path});
        EXPECT_TRUE(flow.resultBeyondBundle.starts_with("Besides the application, 3 items ("))
            << flow.resultBeyondBundle;
        EXPECT_TRUE(flow.resultBeyondBundle.ends_with(
            ") went: 1 to your Trash, 2 to the administrator's Trash."))
            << flow.resultBeyondBundle;
    }
}

// A launch daemon whose property list went with the removal may still be loaded, its program
// running: the removal is then not called a success, and the result says which job it is.
TEST(PlanThroughTheDaemon, AJobStillLoadedIsNamedAndTheRemovalIsNoSuccess) {
    DaemonVolume d;
    const std::string label = "com.example.foo.daemon";
    d.startLaunchd({label});
    TempVolume& v = d.vol();
    v.makeBundle("/Applications/Foo.app",
                 {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.example.foo"}});
    installProgram(v, "/Library/Application Support/Foo/food");
    v.mkdir("/Library/LaunchDaemons");
    const std::string job = "/Library/LaunchDaemons/com.example.foo.daemon.plist";
    ASSERT_TRUE(platform::plist::writeXmlFile(
        job, platform::plist::Dictionary{{"Label", label},
                                         {"Program", "/Library/Application Support/Foo/food"},
                                         {"KeepAlive", true}}));
    const auto loaded = platform::launchd::load(job);
    ASSERT_TRUE(loaded.ok) << loaded.text;

    auto record = std::make_shared<InstalledApp>();
    record->name.set("Foo");
    record->installPath.set("/Applications/Foo.app");
    record->bundleId.set("com.example.foo");
    dispatch::MainQueue mainQueue;
    RemovalFlow flow(mainQueue, {}, "Mac OS X 10.12.x later");
    flow.removesSystemItemsItself = true;
    flow.selected = record;
    flow.plan = RemovalFlow::planFor(*record);
    ASSERT_TRUE(flow.plan.find(job));
    flow.confirmationEnded(RemovalFlow::kAlertYes);

    EXPECT_FALSE(v.exists(job));
    EXPECT_TRUE(flow.lastRemovalCompleted);
    EXPECT_FALSE(flow.outcome.success);
    EXPECT_TRUE(flow.outcome.needsRestart);
    ASSERT_EQ(flow.outcome.running.size(), 1u);
    EXPECT_NE(flow.outcome.running[0].find(label), std::string::npos);
    EXPECT_EQ(flow.resultName, "Foo was removed, but some of it is still running.");
    platform::launchd::unload(label);
}

}  // namespace
}  // namespace vendrel::test
