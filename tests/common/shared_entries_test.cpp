// An application's privacy permissions, saved passwords and entries in the notification
// settings and the Dock, on real temporary volumes: databases in macOS's schema made by the
// sqlite3 program, keychain items added through the security stand-in, and removals that run
// the real tccutil and security stand-ins. Beside the application lie one with a similar name
// ("Foo Pro", com.foo.apppro) and another of the same maker (com.foo.bar): nothing of theirs is
// listed, and nothing of theirs changes.
#include "common/shared_entries.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "app/cli/plan_view.h"
#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_history.h"
#include "common/removal_plan.h"
#include "platform/keychain.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/privacy_db.h"
#include "tests/support/child_process.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace pl = platform::plist;
namespace privacy = platform::privacy;
namespace keychain = platform::keychain;
using test::TempVolume;

const std::string kApp = "/Applications/Foo.app";
const std::string kUserDb = "/Library/Application Support/com.apple.TCC/TCC.db";  // in the home
const std::string kSecret = "s3cr3t-of-foo";

// The access table as a Mac's ".schema" prints it, typed in by hand: a database made from it by
// the sqlite3 program is what a copy from a Mac looks like to the reader.
const char* kMacSchema =
    "CREATE TABLE admin (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type INTEGER NOT "
    "NULL, auth_value INTEGER NOT NULL, auth_reason INTEGER NOT NULL, auth_version INTEGER NOT "
    "NULL, csreq BLOB, policy_id INTEGER, indirect_object_identifier_type INTEGER, "
    "indirect_object_identifier TEXT NOT NULL DEFAULT 'UNUSED', indirect_object_code_identity "
    "BLOB, flags INTEGER, last_modified INTEGER NOT NULL DEFAULT (CAST(strftime('%s','now') AS "
    "INTEGER)), pid INTEGER, pid_version INTEGER, boot_uuid TEXT NOT NULL DEFAULT 'UNUSED', "
    "last_reminded INTEGER NOT NULL DEFAULT (CAST(strftime('%s','now') AS INTEGER)), PRIMARY KEY "
    "(service, client, client_type, indirect_object_identifier));";

std::string row(const std::string& service, const std::string& client, int type, int auth) {
    return "INSERT INTO access (service, client, client_type, auth_value, auth_reason, "
           "auth_version, csreq, flags, last_modified) VALUES ('" +
           service + "', '" + client + "', " + std::to_string(type) + ", " + std::to_string(auth) +
           ", 2, 1, X'FADE0C00000000', 0, 1700000000);";
}

void sqlite(const TempVolume& vol, const std::string& logical, const std::string& sql) {
    const auto out = test::runProgram({"sqlite3", vol.host(logical), sql}, true);
    ASSERT_EQ(out.exitCode, 0) << out.out;
}

void security(const std::vector<std::string>& args) {
    std::vector<std::string> argv{test::builtProgram("vendrel-security")};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto out = test::runProgram(argv, true);
    ASSERT_EQ(out.exitCode, 0) << out.out;
}

pl::Dictionary tile(const std::string& url, const std::string& label) {
    return {{"tile-data", pl::Dictionary{{"file-data", pl::Dictionary{{"_CFURLString", url},
                                                                      {"_CFURLStringType", 15}}},
                                         {"file-label", label}}},
            {"tile-type", "file-tile"}};
}

struct Volume {
    TempVolume vol;
    std::string userDb = vol.home() + kUserDb;
    std::string systemDb = std::string(privacy::kSystemDatabase);
    std::string ncprefs = vol.home() + "/Library/Preferences/com.apple.ncprefs.plist";
    std::string dock = vol.home() + "/Library/Preferences/com.apple.dock.plist";
    pl::Value ncprefsValue = pl::Dictionary{
        {"apps",
         pl::Array{pl::Dictionary{{"bundle-id", "com.foo.bar"}, {"flags", 1}},
                   pl::Dictionary{{"bundle-id", "com.foo.app"}, {"flags", 8198}, {"path", kApp}},
                   pl::Dictionary{{"bundle-id", "com.foo.apppro"}, {"flags", 4}}}},
        {"dnd_prefs", pl::Data{std::string("\x62\x70\x00\x01", 4)}},
        {"version", 3}};
    pl::Value dockValue = pl::Dictionary{
        {"persistent-apps", pl::Array{tile("file:///Applications/Safari.app/", "Safari"),
                                      tile("file:///Applications/Foo.app/", "Foo"),
                                      tile("file:///Applications/Foo%20Pro.app/", "Foo Pro")}},
        {"persistent-others",
         pl::Array{tile("file:///Users/tester/Downloads/", "Downloads"),
                   tile("file:///Applications/Foo.app/Contents/Resources/Samples/", "Samples")}},
        {"tilesize", 48},
        {"orientation", "left"}};

    Volume() {
        vol.makeBundle(kApp, {{"CFBundleIdentifier", "com.foo.app"}, {"CFBundleName", "Foo"}});
        vol.makeBundle(
            kApp + "/Contents/Library/LoginItems/FooHelper.app",
            {{"CFBundleIdentifier", "com.foo.app.helper"}, {"CFBundleName", "FooHelper"}});
        vol.makeBundle("/Applications/Foo Pro.app",
                       {{"CFBundleIdentifier", "com.foo.apppro"}, {"CFBundleName", "Foo Pro"}});
        vol.makeBundle("/Applications/Bar.app",
                       {{"CFBundleIdentifier", "com.foo.bar"}, {"CFBundleName", "Bar"}});
        vol.mkdir(platform::deletingLastPathComponent(userDb));
        vol.mkdir(platform::deletingLastPathComponent(systemDb));
        sqlite(vol, userDb,
               std::string(kMacSchema) + row("kTCCServiceCamera", "com.foo.app", 0, 2) +
                   row("kTCCServiceMicrophone", "com.foo.app", 0, 0) +
                   row("kTCCServiceCamera", "com.foo.app.helper", 0, 2) +
                   row("kTCCServiceAccessibility", kApp + "/Contents/MacOS/Foo", 1, 2) +
                   row("kTCCServiceCamera", "com.foo.apppro", 0, 2) +
                   row("kTCCServiceAccessibility", "/Applications/Foo Pro.app", 1, 2) +
                   row("kTCCServiceScreenCapture", "com.foo.bar", 0, 2) +
                   row("kTCCServiceMicrophone", "com.foo.app.evil", 0, 2));
        sqlite(vol, systemDb,
               std::string(kMacSchema) +
                   row("kTCCServiceSystemPolicyAllFiles", "com.foo.app", 0, 2) +
                   row("kTCCServiceSystemPolicyAllFiles", "com.foo.bar", 0, 2));
        vol.mkdir(vol.home() + "/Library/Preferences");
        vol.write(ncprefs, pl::toXml(ncprefsValue));
        vol.write(dock, pl::toXml(dockValue));
        security({"add-generic-password", "-s", "com.foo.app", "-a", "alice", "-l", "Foo", "-T",
                  kApp, "-w", kSecret});
        security({"add-generic-password", "-s", "com.foo.app.token", "-a", "alice", "-w",
                  "token-secret"});
        security({"add-internet-password", "-s", "example.com", "-a", "alice", "-l", "com.foo.app",
                  "-w", "web-secret"});
        security(
            {"add-generic-password", "-s", "com.foo.apppro", "-a", "alice", "-w", "pro-secret"});
        security({"add-generic-password", "-s", "com.foo.bar", "-a", "alice", "-w", "bar-secret"});
    }

    plan::Plan plan() const {
        plan::Inputs in;
        in.installPath = kApp;
        in.appName = "Foo";
        in.bundleId = "com.foo.app";
        in.userHome = vol.home();
        return plan::build(in);
    }
};

std::map<std::string, const plan::Item*> entries(const plan::Plan& plan) {
    std::map<std::string, const plan::Item*> out;
    for (const auto& item : plan.items)
        if (shared_entries::isEntry(item))
            out.emplace(item.path, &item);
    return out;
}

std::vector<privacy::Row> rows(const std::string& db) {
    auto reading = privacy::readAccess(db, std::nullopt);
    EXPECT_FALSE(reading.problem.has_value()) << db;
    return reading.rows;
}

// "service client" of each row, for messages.
std::vector<std::string> names(const std::vector<privacy::Row>& all) {
    std::vector<std::string> out;
    for (const auto& r : all)
        out.push_back(r.service() + " " + r.client());
    return out;
}

std::vector<keychain::Item> sortedKeychain(const std::string& home) {
    auto items = keychain::read(home, std::nullopt).items;
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return std::tie(a.attributes.service, a.attributes.account) <
               std::tie(b.attributes.service, b.attributes.account);
    });
    return items;
}

TEST(SharedEntries, PlanListsExactlyTheApplicationsOwn) {
    Volume v;
    const auto plan = v.plan();
    const auto found = entries(plan);

    struct Expected {
        std::string path;
        plan::Kind kind;
        bool checked;
        plan::Remover remover;
    };
    const std::vector<Expected> expected{
        {"privacy permission: Camera, com.foo.app", plan::Kind::Permission, true,
         plan::Remover::Application},
        {"privacy permission: Microphone, com.foo.app", plan::Kind::Permission, true,
         plan::Remover::Application},
        {"privacy permission: Camera, com.foo.app.helper", plan::Kind::Permission, true,
         plan::Remover::Application},
        {"privacy permission: Accessibility, /Applications/Foo.app/Contents/MacOS/Foo",
         plan::Kind::Permission, true, plan::Remover::Application},
        {"privacy permission for all users: Full Disk Access, com.foo.app", plan::Kind::Permission,
         true, plan::Remover::Daemon},
        {"saved password: com.foo.app, account alice", plan::Kind::Password, false,
         plan::Remover::Application},
        {"saved password: com.foo.app.token, account alice", plan::Kind::Password, false,
         plan::Remover::Application},
        {"saved internet password: example.com, account alice", plan::Kind::Password, false,
         plan::Remover::Application},
        {"notification settings: com.foo.app", plan::Kind::Setting, true,
         plan::Remover::Application},
        {"Dock tile: /Applications/Foo.app", plan::Kind::Setting, true, plan::Remover::Application},
        {"Dock tile (other): /Applications/Foo.app/Contents/Resources/Samples", plan::Kind::Setting,
         true, plan::Remover::Application},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        auto it = found.find(e.path);
        ASSERT_NE(it, found.end());
        EXPECT_EQ(it->second->kind, e.kind);
        EXPECT_EQ(it->second->checked, e.checked);
        EXPECT_EQ(it->second->remover, e.remover);
        EXPECT_EQ(it->second->location, shared_entries::kLocation);
        EXPECT_EQ(it->second->reason.empty(), e.checked);
    }
    std::vector<std::string> listed;
    for (const auto& [path, item] : found)
        listed.push_back(path);
    EXPECT_EQ(listed.size(), expected.size()) << ::testing::PrintToString(listed);

    // The plan's JSON names the kinds, and nothing of a password.
    const std::string json = cli::planJson(plan).dump();
    for (const char* kind : {"\"permission\"", "\"password\"", "\"setting\""})
        EXPECT_NE(json.find(kind), std::string::npos) << kind;
    for (const char* secret : {"s3cr3t-of-foo", "token-secret", "web-secret"})
        EXPECT_EQ(json.find(secret), std::string::npos) << secret;
}

TEST(SharedEntries, RemovalTakesExactlyTheCheckedAndRestorePutsThemBack) {
    Volume v;
    const auto userRows = rows(v.userDb);
    const auto systemRows = rows(v.systemDb);
    const auto keychainItems = sortedKeychain(v.vol.home());
    const std::string ncprefsBytes = v.vol.read(v.ncprefs);
    const std::string dockBytes = v.vol.read(v.dock);

    auto plan = v.plan();
    // The user checks one of the passwords; the others stay unchecked.
    plan.find("saved password: com.foo.app, account alice")->checked = true;
    std::vector<std::string> checked;
    for (const auto& [path, item] : entries(plan))
        if (item->checked)
            checked.push_back(path);

    // Vendrel run as root for the user: it takes the system's rows too. The bundle, which
    // says who the application's family is, goes first.
    RemovalContext context(Mode::User, v.vol.home(), v.vol.home());
    executor::Options options;
    options.asRoot = true;
    const auto out = executor::execute(plan, context, options);
    for (const auto& path : checked) {
        SCOPED_TRACE(path);
        const auto* gone = out.goneItem(path);
        ASSERT_NE(gone, nullptr) << (out.stayedItem(path) ? out.stayedItem(path)->detail : "");
        EXPECT_EQ(gone->where, outcome::Destination::Recorded);
    }

    // Exactly those went: every other row, item and entry is as it was.
    auto without = [](std::vector<privacy::Row> all, const std::vector<std::string>& clients) {
        std::erase_if(all, [&](const privacy::Row& r) {
            return std::find(clients.begin(), clients.end(), r.service() + " " + r.client()) !=
                   clients.end();
        });
        return all;
    };
    const auto expectedUserRows =
        without(userRows, {"kTCCServiceCamera com.foo.app", "kTCCServiceMicrophone com.foo.app",
                           "kTCCServiceCamera com.foo.app.helper",
                           "kTCCServiceAccessibility /Applications/Foo.app/Contents/MacOS/Foo"});
    EXPECT_EQ(names(rows(v.userDb)), names(expectedUserRows));
    EXPECT_EQ(rows(v.userDb), expectedUserRows);
    EXPECT_EQ(rows(v.systemDb),
              without(systemRows, {"kTCCServiceSystemPolicyAllFiles com.foo.app"}));
    auto keptItems = keychainItems;
    std::erase_if(keptItems, [](const keychain::Item& i) {
        return i.attributes.service == "com.foo.app" &&
               i.attributes.itemClass == keychain::ItemClass::Generic;
    });
    EXPECT_EQ(sortedKeychain(v.vol.home()), keptItems);
    auto ncprefs = v.ncprefsValue;
    auto& apps = std::get<pl::Array>(std::get<pl::Dictionary>(ncprefs.v)["apps"].v);
    apps.erase(apps.begin() + 1);
    EXPECT_EQ(v.vol.read(v.ncprefs), pl::toXml(ncprefs));
    auto dock = v.dockValue;
    auto& dockApps = std::get<pl::Array>(std::get<pl::Dictionary>(dock.v)["persistent-apps"].v);
    dockApps.erase(dockApps.begin() + 1);
    auto& others = std::get<pl::Array>(std::get<pl::Dictionary>(dock.v)["persistent-others"].v);
    others.erase(others.begin() + 1);
    EXPECT_EQ(v.vol.read(v.dock), pl::toXml(dock));

    // The record that keeps the password is the user's alone; nothing else holds the secret.
    const std::string record = v.vol.home() + "/" + std::string(shared_entries::kRecordsFolder);
    struct stat st {};
    ASSERT_EQ(::stat(v.vol.host(record).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(v.vol.host(record + "/" + out.historyId + ".plist").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const auto& e : out.journal.entries())
        EXPECT_EQ((e.subject + e.detail).find(kSecret), std::string::npos);
    const auto history = removal_history::load(v.vol.home());
    ASSERT_FALSE(history.empty());
    const auto& removal = history.back();
    EXPECT_EQ(removal.id, out.historyId);
    const std::string historyBytes = v.vol.read(
        v.vol.home() + "/Library/Application Support/Vendrel/Removals/" + removal.id + ".plist");
    EXPECT_EQ(historyBytes.find(kSecret), std::string::npos);

    // Restore puts back every row, the password and the entries as they were.
    const auto report =
        removal_history::restore(removal, std::chrono::system_clock::now(), v.vol.home());
    EXPECT_TRUE(report.notRestored.empty())
        << (report.notRestored.empty() ? "" : report.notRestored[0].second);
    EXPECT_TRUE(v.vol.exists(kApp + "/Contents/Info.plist"));
    EXPECT_EQ(rows(v.userDb), userRows);
    EXPECT_EQ(rows(v.systemDb), systemRows);
    EXPECT_EQ(sortedKeychain(v.vol.home()), keychainItems);
    EXPECT_EQ(v.vol.read(v.ncprefs), ncprefsBytes);
    EXPECT_EQ(v.vol.read(v.dock), dockBytes);

    // A second restore finds everything back and changes nothing.
    const auto again =
        removal_history::restore(removal, std::chrono::system_clock::now(), v.vol.home());
    EXPECT_TRUE(again.restored.empty());
    EXPECT_TRUE(again.notRestored.empty());
    EXPECT_EQ(v.vol.read(v.dock), dockBytes);
    EXPECT_EQ(rows(v.userDb), userRows);
}

TEST(SharedEntries, UnreadableStoresAreNamedAndLeftAlone) {
    struct Case {
        std::string name;
        std::function<void(Volume&)> spoil;
        std::string store;  // which file, in Volume's terms
        std::string item;   // the plan's item naming it
        std::string words;  // in its reason
    };
    const std::vector<Case> cases{
        {"database is a link",
         [](Volume& v) {
             v.vol.write("/elsewhere/TCC.db", v.vol.read(v.userDb));
             ::unlink(v.vol.host(v.userDb).c_str());
             v.vol.symlink("/elsewhere/TCC.db", v.userDb);
         },
         "user", "privacy permission database", "a symbolic link"},
        {"database of another user",
         [](Volume& v) { ASSERT_EQ(::chown(v.vol.host(v.userDb).c_str(), 12345, 12345), 0); },
         "user", "privacy permission database", "owned by another user"},
        {"database that is not one",
         [](Volume& v) { v.vol.write(v.userDb, std::string(4096, 'x')); }, "user",
         "privacy permission database", "not a readable privacy database"},
        {"settings list that does not parse",
         [](Volume& v) { v.vol.write(v.ncprefs, "<?xml version=\"1.0\"?><plist><dict><key>"); },
         "ncprefs", "notification settings", "not a property list"},
        {"keychain that does not parse",
         [](Volume& v) {
             v.vol.write(v.vol.home() + "/" + std::string(keychain::kKeychainFile), "garbage");
         },
         "keychain", "saved passwords: keychain", "not a keychain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Volume v;
        c.spoil(v);
        const std::string store = c.store == "user" ? v.userDb
                                  : c.store == "ncprefs"
                                      ? v.ncprefs
                                      : v.vol.home() + "/" + std::string(keychain::kKeychainFile);
        const std::string before = v.vol.read(store);
        auto plan = v.plan();
        plan::Item* item = plan.find(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->checked);
        EXPECT_NE(item->reason.find(c.words), std::string::npos) << item->reason;
        // Checked all the same (a plan file may say so), it stays, and the file is untouched.
        item->checked = true;
        RemovalContext context(Mode::User, v.vol.home(), v.vol.home());
        executor::Options options;
        options.removesApplication = false;
        const auto out = executor::execute(plan, context, options);
        const auto* left = out.stayedItem(c.item);
        ASSERT_NE(left, nullptr);
        EXPECT_NE(left->detail.find(c.words), std::string::npos) << left->detail;
        EXPECT_EQ(v.vol.read(store), before);
    }
}

TEST(SharedEntries, LockedDatabaseIsLeftAloneByTheStandIn) {
    Volume v;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(v.vol.host(v.userDb).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto reading = privacy::readAccess(v.userDb, std::nullopt);
    ASSERT_TRUE(reading.problem.has_value());
    EXPECT_EQ(reading.problem->why, privacy::Refusal::Locked);
    const auto out = test::runProgram(
        {test::builtProgram("vendrel-tccutil"), "reset", "Camera", "com.foo.app"}, true);
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.out.find("locked"), std::string::npos) << out.out;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rows(v.userDb).size(), 8u);
}

}  // namespace
}  // namespace vendrel

namespace vendrel {
namespace {

// Vendrel run as root for a user whose home is not root's: the tools run as the user and the
// lists are written with the user's file access, so that the keychain and the settings stay
// the user's (a keychain owned by root would be refused by the user's own tools afterwards).
TEST(SharedEntries, RunAsRootTheUsersStoresStayTheUsers) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    Volume v;
    constexpr uid_t kUser = 12345;
    ASSERT_EQ(::chmod(v.vol.root().c_str(), 0755), 0);
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(v.vol.host(v.vol.home())))
        ASSERT_EQ(::lchown(entry.path().c_str(), kUser, kUser), 0);
    ASSERT_EQ(::chown(v.vol.host(v.vol.home()).c_str(), kUser, kUser), 0);
    auto plan = v.plan();
    plan.find("saved password: com.foo.app, account alice")->checked = true;
    RemovalContext context(Mode::User, v.vol.home(), v.vol.home());
    executor::Options options;
    options.removesApplication = false;
    options.asRoot = true;
    const auto out = executor::execute(plan, context, options);
    for (const char* path :
         {"saved password: com.foo.app, account alice", "privacy permission: Camera, com.foo.app",
          "Dock tile: /Applications/Foo.app"}) {
        SCOPED_TRACE(path);
        const auto* gone = out.goneItem(path);
        ASSERT_NE(gone, nullptr) << (out.stayedItem(path) ? out.stayedItem(path)->detail : "");
        EXPECT_EQ(gone->where, outcome::Destination::Recorded);
    }
    for (const std::string& file :
         {keychain::keychainPath(v.vol.home()), v.dock, v.ncprefs, v.userDb}) {
        SCOPED_TRACE(file);
        struct stat st {};
        ASSERT_EQ(::stat(v.vol.host(file).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kUser);
    }
    EXPECT_EQ(keychain::read(v.vol.home(), kUser).items.size(), 4u);
}

}  // namespace
}  // namespace vendrel
