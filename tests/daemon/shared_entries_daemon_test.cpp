// The system's privacy database is the daemon's: through the real daemon, the application's
// removal resets its own row in the user's database with the tccutil stand-in, and the daemon
// resets the application's row in the system's, leaving another application's row; an
// administrator's restore puts both back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>

#include "app/removal/removal_flow.h"
#include "common/removal_history.h"
#include "platform/paths.h"
#include "platform/privacy_db.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/support/child_process.h"

namespace vendrel::test {
namespace {

const char* kSchema =
    "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER NOT "
    "NULL, auth_value INTEGER NOT NULL, auth_reason INTEGER NOT NULL, auth_version INTEGER NOT "
    "NULL, csreq BLOB, policy_id INTEGER, indirect_object_identifier_type INTEGER, "
    "indirect_object_identifier TEXT NOT NULL DEFAULT 'UNUSED', indirect_object_code_identity "
    "BLOB, flags INTEGER, last_modified INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (service, "
    "client, client_type, indirect_object_identifier));";

std::string insert(const std::string& service, const std::string& client) {
    return "INSERT INTO access (service, client, client_type, auth_value, auth_reason, "
           "auth_version) VALUES ('" +
           service + "', '" + client + "', 0, 2, 4, 1);";
}

std::vector<std::string> clients(const std::string& db) {
    std::vector<std::string> out;
    for (const auto& row : platform::privacy::readAccess(db, std::nullopt).rows)
        out.push_back(row.service() + " " + row.client());
    return out;
}

TEST(SharedEntriesThroughTheDaemon, EachDatabaseIsResetByItsOwnerAndRestored) {
    // The daemon, installed on the volume, finds the stand-ins through this variable.
    ::setenv("VENDREL_TOOLS_DIR", (std::string(VENDREL_BUILD_DIR) + "/tools/privacy").c_str(), 1);
    DaemonVolume d;
    d.installDaemon();
    TempVolume& v = d.vol();
    v.makeBundle("/Applications/Foo.app", {{"CFBundleName", "Foo"},
                                           {"CFBundleIdentifier", "com.example.foo"},
                                           {"CFBundleExecutable", "Foo"}});
    v.write("/Applications/Foo.app/Contents/MacOS/Foo", "#!/bin/sh\n");
    const std::string systemDb(platform::privacy::kSystemDatabase);
    const std::string userDb = v.home() + "/" + std::string(platform::privacy::kUserDatabase);
    for (const auto& [db, sql] :
         {std::pair{systemDb, std::string(kSchema) +
                                  insert("kTCCServiceSystemPolicyAllFiles", "com.example.foo") +
                                  insert("kTCCServiceSystemPolicyAllFiles", "com.other.app")},
          std::pair{userDb, std::string(kSchema) + insert("kTCCServiceCamera", "com.example.foo") +
                                insert("kTCCServiceCamera", "com.other.app")}}) {
        v.mkdir(platform::deletingLastPathComponent(db));
        const auto made = runProgram({"sqlite3", v.host(db), sql}, true);
        ASSERT_EQ(made.exitCode, 0) << made.out;
    }
    // The user's database is the user's.
    struct stat home {};
    ASSERT_EQ(::stat(v.host(v.home()).c_str(), &home), 0);
    ASSERT_EQ(::chown(v.host(userDb).c_str(), home.st_uid, home.st_gid), 0);

    auto record = std::make_shared<InstalledApp>();
    record->name.set("Foo");
    record->installPath.set("/Applications/Foo.app");
    record->bundleId.set("com.example.foo");
    auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
    folders.bundleId = "com.example.foo";
    d.writeRequest(folders);

    dispatch::MainQueue mainQueue;
    RemovalServices services;
    services.sendDeleteRequest = [&](const std::string& request) { return d.carryOut(request); };
    RemovalFlow flow(mainQueue, services, "Mac OS X 10.12.x later");
    flow.removesSystemItemsItself = false;
    flow.selected = record;
    flow.plan = RemovalFlow::planFor(*record);
    const std::string systemItem =
        "privacy permission for all users: Full Disk Access, com.example.foo";
    const std::string userItem = "privacy permission: Camera, com.example.foo";
    ASSERT_NE(flow.plan.find(systemItem), nullptr);
    EXPECT_EQ(flow.plan.find(systemItem)->remover, plan::Remover::Daemon);
    ASSERT_NE(flow.plan.find(userItem), nullptr);
    EXPECT_EQ(flow.plan.find(userItem)->remover, plan::Remover::Application);
    flow.confirmationEnded(RemovalFlow::kAlertYes);

    EXPECT_EQ(flow.outcome.helper, outcome::HelperPart::Answered) << d.log();
    std::map<std::string, outcome::Destination> went;
    for (const auto& r : flow.outcome.removed)
        went[r.path] = r.where;
    EXPECT_EQ(went[systemItem], outcome::Destination::Recorded) << d.log();
    EXPECT_EQ(went[userItem], outcome::Destination::Recorded);
    EXPECT_TRUE(flow.outcome.success);
    EXPECT_EQ(clients(systemDb),
              std::vector<std::string>{"kTCCServiceSystemPolicyAllFiles com.other.app"});
    EXPECT_EQ(clients(userDb), std::vector<std::string>{"kTCCServiceCamera com.other.app"});

    // An administrator's restore puts back the user's row and the daemon's.
    const auto removals = removal_history::load(v.home());
    ASSERT_FALSE(removals.empty());
    const auto report =
        removal_history::restore(removals.back(), std::chrono::system_clock::now(), v.home());
    EXPECT_TRUE(report.notRestored.empty())
        << (report.notRestored.empty() ? "" : report.notRestored[0].second);
    EXPECT_EQ(clients(systemDb),
              (std::vector<std::string>{"kTCCServiceSystemPolicyAllFiles com.example.foo",
                                        "kTCCServiceSystemPolicyAllFiles com.other.app"}));
    EXPECT_EQ(clients(userDb), (std::vector<std::string>{"kTCCServiceCamera com.example.foo",
                                                         "kTCCServiceCamera com.other.app"}));
    ::unsetenv("VENDREL_TOOLS_DIR");
}

}  // namespace
}  // namespace vendrel::test
