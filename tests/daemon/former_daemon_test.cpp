// The system items of an application that is already gone, with the real daemon: the request
// names the former application; the daemon searches for it again itself and removes only what
// its own search finds, whatever the request's plan list names.
#include <gtest/gtest.h>

#include "app/removal/data_removal.h"
#include "common/daemon_messages.h"
#include "common/former_apps.h"
#include "platform/plist.h"
#include "tests/daemon/daemon_fixture.h"

namespace vendrel::test {
namespace {

struct GoneApp {
    std::string job = "/Library/LaunchDaemons/com.example.gone.helper.plist";
    std::string support = "/Library/Application Support/com.example.gone";
    std::string cache;
    std::string prefs;
};

GoneApp leaveGoneApp(TempVolume& v) {
    GoneApp g;
    v.write(g.job, platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                       {"Label", "com.example.gone.helper"},
                       {"Program", "/Applications/Gone.app/Contents/MacOS/helper"}})));
    v.write(g.support + "/state", "s");
    g.cache = v.home() + "/Library/Caches/com.example.gone";
    v.write(g.cache + "/c", "c");
    g.prefs = v.home() + "/Library/Preferences/com.example.gone.plist";
    v.write(g.prefs, "p");
    // Another vendor's job, alive, and a system file: never a former application's.
    v.write("/Library/LaunchDaemons/com.other.agent.plist",
            platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                {"Label", "com.other.agent"}, {"Program", "/Library/Other/agent"}})));
    v.write("/Library/Other/agent", "#!/bin/sh\n");
    v.write("/private/etc/hosts", "127.0.0.1 localhost\n");
    return g;
}

TEST(FormerApplicationThroughTheDaemon, SystemItemsGoThroughTheDaemonUserItemsToTheUsersTrash) {
    DaemonVolume d;
    d.installDaemon();
    TempVolume& v = d.vol();
    const GoneApp g = leaveGoneApp(v);

    const auto apps = former_apps::find(v.home());
    // The job names the bundle that went; its data in two places names its identifier.
    const auto* gone = former_apps::select(apps, "Gone");
    ASSERT_NE(gone, nullptr);
    auto plan = former_apps::planOf(*gone, v.home());
    ASSERT_NE(plan.find(g.job), nullptr);
    EXPECT_EQ(plan.find(g.job)->remover, plan::Remover::Daemon);
    data_removal::Options options;
    options.formerIdentifier = gone->identifier;
    options.sendToDaemon = [&](const std::string& request) { return d.carryOut(request); };
    const auto outcome = data_removal::carryOut(plan, options);

    EXPECT_EQ(outcome.helper, outcome::HelperPart::Answered) << d.log();
    EXPECT_TRUE(outcome.success) << (outcome.left.empty() ? "" : outcome.left[0].path);
    std::map<std::string, outcome::Destination> went;
    for (const auto& r : outcome.removed)
        went[r.path] = r.where;
    EXPECT_EQ(went[g.job], outcome::Destination::RootTrash);
    EXPECT_EQ(went[g.support], outcome::Destination::RootTrash);
    EXPECT_EQ(went[g.cache], outcome::Destination::UserTrash);
    EXPECT_EQ(went[g.prefs], outcome::Destination::UserTrash);
    EXPECT_EQ(gone->identifier, "com.example.gone");
    EXPECT_TRUE(v.exists("/Library/LaunchDaemons/com.other.agent.plist"));
}

// A request written by hand: its plan list names what the daemon's own search does not find.
TEST(FormerApplicationThroughTheDaemon, APlanListCanOnlyNarrowTheDaemonsOwnSearch) {
    DaemonVolume d;
    d.installDaemon();
    TempVolume& v = d.vol();
    const GoneApp g = leaveGoneApp(v);
    struct Attack {
        const char* what;
        std::string former;  // the identifier the request names
        std::vector<std::string> items;
    };
    const std::vector<Attack> attacks = {
        {"another vendor's live job",
         "com.example.gone",
         {"/Library/LaunchDaemons/com.other.agent.plist", "/private/etc/hosts"}},
        {"a path climbing out",
         "com.example.gone",
         {"/Library/Application Support/com.example.gone/../../LaunchDaemons/"
          "com.other.agent.plist"}},
        {"a former application that is not there",
         "com.other.agent",
         {"/Library/LaunchDaemons/com.other.agent.plist"}},
        {"a protected folder", "com.example.gone", {"/Library", "/Library/LaunchDaemons"}},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.what);
        auto folders = d.folderListFor("/Applications/Gone.app", "Gone");
        folders.formerIdentifier = attack.former;
        d.writeRequest(folders, std::nullopt,
                       request_files::PlanList{"/Applications/Gone.app", attack.items});
        EXPECT_EQ(d.send("delete-folders-files"), daemon_messages::kReplyDeleteFoldersFilesSuccess);
        EXPECT_TRUE(v.exists("/Library/LaunchDaemons/com.other.agent.plist"));
        EXPECT_TRUE(v.exists("/private/etc/hosts"));
        EXPECT_TRUE(v.exists("/Library/Other/agent"));
        // Named by nobody: the former application's own items stay too.
        EXPECT_TRUE(v.exists(g.job));
        EXPECT_TRUE(v.exists(g.support + "/state"));
    }
    // An older request without the field still means a bundle's removal: the gone bundle's
    // request removes what the daemon's own plan for it finds and the list checks.
    auto folders = d.folderListFor("/Applications/Gone.app", "Gone");
    folders.bundleId = "com.example.gone";
    d.writeRequest(folders, std::nullopt,
                   request_files::PlanList{"/Applications/Gone.app", {"/private/etc/hosts"}});
    d.send("delete-folders-files");
    EXPECT_TRUE(v.exists("/private/etc/hosts"));
}

}  // namespace
}  // namespace vendrel::test
