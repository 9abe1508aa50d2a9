// Removal across a fleet, as real processes on temporary volumes: a plan made on one volume
// (`plan --json`) applied on others that differ removes there exactly what each really has of
// the application; the exported pkginfo reads back with Munki's keys and types and its scripts,
// run by bash, remove the application and then report it gone; the osquery query, run by the
// sqlite3 program on tables filled from a volume with osquery's column names, returns exactly
// the items still present.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/plist.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace fs = std::filesystem;
using platform::plist::Dictionary;

const char* const kId = "net.quill.Quill";

std::string launchJob(const std::string& label) {
    return platform::plist::toXml(Dictionary{{"Label", label}, {"Program", "/usr/bin/true"}});
}

// Quill with one leftover in each place and table the exports look in ("~/" for the home),
// and Other, whose items no plan of Quill's may take.
const std::vector<std::string> kQuillItems = {
    "/Applications/Quill.app",
    "~/Library/Caches/net.quill.Quill",
    "~/Library/Preferences/net.quill.Quill.plist",
    "~/Library/Application Support/net.quill.Quill",
    "~/Library/Application Support/Quill",  // its own folder, by its name
    "/Library/Application Support/net.quill.Quill",
    "/Library/LaunchDaemons/net.quill.Quill.helper.plist",
    "/private/var/db/receipts/net.quill.Quill.pkg.plist",
};
const std::vector<std::string> kOtherItems = {
    "/Applications/Other.app",
    "~/Library/Caches/org.other.Other",
    "/Library/LaunchDaemons/org.other.Other.plist",
};

std::string local(const test::TempVolume& vol, const std::string& item) {
    return item.starts_with("~/") ? vol.home() + item.substr(1) : item;
}

void installQuill(const test::TempVolume& vol) {
    vol.makeBundle("/Applications/Quill.app", {{"CFBundleName", "Quill"},
                                               {"CFBundleIdentifier", kId},
                                               {"CFBundleShortVersionString", "3.1"},
                                               {"CFBundleVersion", "310"}});
    vol.write(local(vol, "~/Library/Caches/net.quill.Quill/cache.db"), "cache");
    vol.write(local(vol, "~/Library/Preferences/net.quill.Quill.plist"), launchJob("prefs"));
    vol.write(local(vol, "~/Library/Application Support/net.quill.Quill/notes.db"), "notes");
    vol.write(local(vol, "~/Library/Application Support/Quill/state.db"), "state");
    vol.write("/Library/Application Support/net.quill.Quill/shared.db", "shared");
    vol.write("/Library/LaunchDaemons/net.quill.Quill.helper.plist",
              launchJob("net.quill.Quill.helper"));
    vol.write("/private/var/db/receipts/net.quill.Quill.pkg.plist", launchJob("receipt"));
}

void installOther(const test::TempVolume& vol) {
    vol.makeBundle("/Applications/Other.app",
                   {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other.Other"}});
    vol.write(local(vol, "~/Library/Caches/org.other.Other/db"), "theirs");
    vol.write("/Library/LaunchDaemons/org.other.Other.plist", launchJob("org.other.Other"));
}

// Every file of the volume, as logical paths.
std::set<std::string> filesOf(const test::TempVolume& vol) {
    std::set<std::string> out;
    for (auto it = fs::recursive_directory_iterator(vol.root());
         it != fs::recursive_directory_iterator(); ++it)
        if (!fs::is_directory(fs::symlink_status(it->path())))
            out.insert("/" + fs::relative(it->path(), vol.root()).string());
    return out;
}

bool within(const std::string& path, const std::string& folder) {
    return path == folder || path.starts_with(folder + "/");
}

// The files that left the volume must be exactly those inside `items`.
void expectExactlyGone(const test::TempVolume& vol, const std::set<std::string>& before,
                       const std::vector<std::string>& items) {
    const auto after = filesOf(vol);
    for (const auto& file : before) {
        const bool taken = !after.count(file);
        const bool planned = std::any_of(items.begin(), items.end(), [&](const std::string& i) {
            return within(file, local(vol, i));
        });
        EXPECT_EQ(taken, planned) << file;
    }
}

class Fleet : public ::testing::Test {
  protected:
    // What every volume needs: Vendrel's own bundle, fast waits, the maker's server.
    struct Machine {
        explicit Machine(const std::string& home) : vol(home) {
            vol.mkdir("/Applications/Vendrel.app/Contents");
        }
        test::TempVolume vol;
        test::TestServer server;
    };

    static test::ProgramOutput vendrel(const std::vector<std::string>& args) {
        return test::runVendrel(args, /*withErrors=*/true);
    }

    static std::string writeFile(const std::string& hostPath, const std::string& text) {
        fs::create_directories(fs::path(hostPath).parent_path());
        std::ofstream(hostPath) << text;
        return hostPath;
    }

    // Quill's plan as `plan --json` writes it on a volume of its own.
    static nlohmann::json planFromAnotherMachine() {
        Machine source("/Users/maker");
        installQuill(source.vol);
        auto run = vendrel({"plan", "Quill", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return test::jsonOutput(run.out);
    }

    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    test::ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string("/Applications/Vendrel.app")};
};

TEST_F(Fleet, APlanNamesItemsByTheHomeAndTheApplicationNotByOneMachine) {
    const auto plan = planFromAnotherMachine();
    EXPECT_EQ(plan.at("version"), 2);
    EXPECT_EQ(plan.at("installPath"), "/Applications/Quill.app");
    EXPECT_EQ(plan.at("bundleId"), kId);
    EXPECT_EQ(plan.dump().find("/Users/maker"), std::string::npos) << plan.dump(1);
    std::set<std::string> checked;
    for (const auto& item : plan.at("items"))
        if (item.at("checked") == true)
            checked.insert(item.at("path").get<std::string>());
    EXPECT_EQ(checked, std::set<std::string>(kQuillItems.begin(), kQuillItems.end()))
        << plan.dump(1);
}

// Three volumes that differ from the one the plan was made on: only what each really has of
// Quill goes, whatever the plan names, and a second run finds nothing and succeeds.
TEST_F(Fleet, APlanAppliedOnOtherVolumesTakesOnlyWhatEachHasOfTheApplication) {
    const auto plan = planFromAnotherMachine();
    // Paths of Other's that a hostile plan names as Quill's.
    const std::vector<std::string> forged = {
        "~/Library/Caches/org.other.Other",
        "~/Library/Caches/net.quill.Quill/../org.other.Other",
        "/Library/LaunchDaemons/org.other.Other.plist",
        "/Applications/Other.app",
    };
    struct Case {
        const char* what;
        std::string home;
        std::string missing;  // an item this volume lacks
        bool forgedPaths;
    };
    const Case cases[] = {
        {"another home", "/Users/alice", "", false},
        {"an item missing", "/Users/maker", "~/Library/Application Support/net.quill.Quill", false},
        {"another application's items named by forged paths", "/Users/bob", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Machine target(c.home);
        test::TempVolume& vol = target.vol;
        installQuill(vol);
        installOther(vol);
        if (!c.missing.empty())
            fs::remove_all(vol.host(local(vol, c.missing)));
        auto file = plan;
        if (c.forgedPaths)
            for (const auto& path : forged)
                file.at("items").push_back({{"path", path}, {"checked", true}});
        const std::string planFile = writeFile(vol.host("/private/tmp/quill.json"), file.dump());
        const auto before = filesOf(vol);

        const auto run = vendrel({"apply", planFile, "--yes", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        const auto out = test::jsonOutput(run.out);
        EXPECT_EQ(out.at("success"), true) << out.dump(1);
        expectExactlyGone(vol, before, kQuillItems);
        for (const auto& item : kOtherItems)
            EXPECT_TRUE(vol.exists(local(vol, item))) << item;
        if (c.forgedPaths) {
            for (const auto& path : forged) {
                const auto& refused = out.at("notFound");
                EXPECT_NE(std::find(refused.begin(), refused.end(), path), refused.end())
                    << path << "\n"
                    << out.dump(1);
            }
        }

        const auto again = vendrel({"apply", planFile, "--yes", "--json"});
        EXPECT_EQ(again.exitCode, 0) << again.out;
        EXPECT_TRUE(test::jsonOutput(again.out).at("moved").empty()) << again.out;
    }
}

// Leftovers of a Quill removed by hand are found by the plan's identifier and go; a bundle of
// another application at the plan's install path is not Quill and stays, with all else.
TEST_F(Fleet, APlanFindsTheApplicationByItsIdentifierNotByItsPathAlone) {
    const auto plan = planFromAnotherMachine();
    {
        Machine target("/Users/alice");
        installQuill(target.vol);
        fs::remove_all(target.vol.host("/Applications/Quill.app"));
        const std::string planFile =
            writeFile(target.vol.host("/private/tmp/quill.json"), plan.dump());
        const auto before = filesOf(target.vol);
        const auto run = vendrel({"apply", planFile, "--yes", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(test::jsonOutput(run.out).at("application"), nullptr) << run.out;
        expectExactlyGone(target.vol, before, kQuillItems);
    }
    {
        Machine target("/Users/alice");
        installQuill(target.vol);
        target.vol.makeBundle(
            "/Applications/Quill.app",
            {{"CFBundleName", "Quill"}, {"CFBundleIdentifier", "com.else.Quill"}});
        const std::string planFile =
            writeFile(target.vol.host("/private/tmp/quill.json"), plan.dump());
        const auto before = filesOf(target.vol);
        const auto run = vendrel({"apply", planFile, "--yes", "--json"});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find("holds another application"), std::string::npos) << run.out;
        EXPECT_EQ(filesOf(target.vol), before);
    }
}

TEST_F(Fleet, APlanItCannotReadRemovesNothingAndExitsTwo) {
    auto plan = planFromAnotherMachine();
    Machine target("/Users/alice");
    installQuill(target.vol);
    const auto write = [&](const std::string& name, const std::string& text) {
        return writeFile(target.vol.host("/private/tmp/" + name), text);
    };
    auto newer = plan;
    newer["version"] = 3;
    auto keepsBundle = plan;
    keepsBundle.at("items")[0]["checked"] = false;
    auto climbs = plan;
    climbs["installPath"] = "/Applications/../Users/alice/Quill.app";
    struct Case {
        const char* what;
        std::string file;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", write("a.json", "rm -rf /"), "is not JSON"},
        {"a newer version", write("b.json", newer.dump()), "version 3"},
        {"the bundle unchecked", write("c.json", keepsBundle.dump()), "removes nothing"},
        {"an install path that climbs", write("d.json", climbs.dump()), "no application"},
        {"a missing file", target.vol.host("/none.json"), "cannot read the plan file"},
    };
    const auto before = filesOf(target.vol);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = vendrel({"apply", c.file, "--yes"});
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(filesOf(target.vol), before);
    }
}

// A plan of version 1 (this machine's home written out) still reads, and travels.
TEST_F(Fleet, AVersionOnePlanStillApplies) {
    auto plan = planFromAnotherMachine();
    plan["version"] = 1;
    plan["home"] = "/Users/maker";
    for (auto& item : plan.at("items")) {
        const std::string path = item.at("path");
        if (path.starts_with("~/"))
            item["path"] = "/Users/maker" + path.substr(1);
    }
    Machine target("/Users/alice");
    installQuill(target.vol);
    const std::string planFile = writeFile(target.vol.host("/private/tmp/v1.json"), plan.dump());
    const auto before = filesOf(target.vol);
    const auto run = vendrel({"apply", planFile, "--yes"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    expectExactlyGone(target.vol, before, kQuillItems);
}

TEST_F(Fleet, MunkiPkginfoHasMunkisKeysAndItsScriptsRemoveTheApplication) {
    Machine mac("/Users/alice");
    installQuill(mac.vol);
    installOther(mac.vol);
    const auto run =
        test::runVendrel({"export", "munki", "Quill", "--vendrel", test::builtProgram("Vendrel")});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto parsed = platform::plist::parse(run.out);
    ASSERT_TRUE(parsed && parsed->dictionary()) << run.out;
    const Dictionary& info = *parsed->dictionary();

    using V = decltype(platform::plist::Value::v);
    const auto typeOf = [&](const Dictionary& d, const std::string& key) -> int {
        const auto* v = platform::plist::valueForKey(d, key);
        return v ? static_cast<int>(v->v.index()) : -1;
    };
    constexpr int kString = 0, kBool = 3, kArray = 6, kDict = 7;
    static_assert(std::is_same_v<std::variant_alternative_t<kArray, V>, platform::plist::Array>);
    struct Key {
        const char* key;
        int type;
    };
    for (const Key& k : {Key{"name", kString},
                         {"display_name", kString},
                         {"version", kString},
                         {"installs", kArray},
                         {"uninstallable", kBool},
                         {"uninstall_method", kString},
                         {"uninstall_script", kString},
                         {"uninstallcheck_script", kString},
                         {"blocking_applications", kArray},
                         {"catalogs", kArray},
                         {"installer_type", kString}}) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(typeOf(info, k.key), k.type);
    }
    EXPECT_EQ(*platform::plist::stringForKey(info, "name"), "Quill");
    EXPECT_EQ(*platform::plist::stringForKey(info, "display_name"), "Quill");
    EXPECT_EQ(*platform::plist::stringForKey(info, "version"), "3.1");
    EXPECT_EQ(*platform::plist::stringForKey(info, "uninstall_method"), "uninstall_script");
    EXPECT_EQ(platform::plist::valueForKey(info, "uninstallable")->v, V(true));
    const auto& installs = *platform::plist::valueForKey(info, "installs")->array();
    ASSERT_EQ(installs.size(), 1u);
    ASSERT_EQ(installs[0].v.index(), static_cast<size_t>(kDict));
    const Dictionary& app = *installs[0].dictionary();
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"type", "application"},
                                                          {"path", "/Applications/Quill.app"},
                                                          {"CFBundleIdentifier", kId},
                                                          {"CFBundleShortVersionString", "3.1"}})
        EXPECT_EQ(platform::plist::stringForKey(app, key) ? *platform::plist::stringForKey(app, key)
                                                          : "(missing)",
                  value)
            << key;
    const auto& blocking = *platform::plist::valueForKey(info, "blocking_applications")->array();
    ASSERT_FALSE(blocking.empty());
    for (const auto& b : blocking)
        EXPECT_EQ(b.v.index(), static_cast<size_t>(kString));
    EXPECT_EQ(*blocking[0].string(), "Quill.app");

    const std::string removal = writeFile(mac.vol.host("/private/tmp/uninstall.sh"),
                                          *platform::plist::stringForKey(info, "uninstall_script"));
    const std::string check =
        writeFile(mac.vol.host("/private/tmp/check.sh"),
                  *platform::plist::stringForKey(info, "uninstallcheck_script"));
    EXPECT_EQ(test::runProgram({"bash", check}, true).exitCode, 0) << "Quill is there";
    const auto before = filesOf(mac.vol);
    const auto removed = test::runProgram({"bash", removal}, true);
    EXPECT_EQ(removed.exitCode, 0) << removed.out;
    expectExactlyGone(mac.vol, before, kQuillItems);
    EXPECT_EQ(test::runProgram({"bash", check}, true).exitCode, 1) << "Quill is gone";
    const auto again = test::runProgram({"bash", removal}, true);
    EXPECT_EQ(again.exitCode, 0) << again.out;
    // Something left again (a user's cache came back): the check asks for a removal.
    mac.vol.write(local(mac.vol, "~/Library/Caches/net.quill.Quill/cache.db"), "back");
    EXPECT_EQ(test::runProgram({"bash", check}, true).exitCode, 0);
}

// The removal script runs for each home on the Mac, and a missing Vendrel is an error.
TEST_F(Fleet, TheRemovalScriptTakesEachUsersItemsAndNeedsVendrel) {
    Machine mac("/Users/alice");
    installQuill(mac.vol);
    mac.vol.write("/Users/bob/Library/Caches/net.quill.Quill/cache.db", "bob's");
    mac.vol.write("/Users/Shared/Library/Caches/net.quill.Quill/keep", "shared");
    const auto run =
        test::runVendrel({"export", "script", "Quill", "--vendrel", test::builtProgram("Vendrel")});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string script = writeFile(mac.vol.host("/private/tmp/remove.sh"), run.out);
    const auto removed = test::runProgram({"bash", script}, true);
    EXPECT_EQ(removed.exitCode, 0) << removed.out;
    EXPECT_FALSE(mac.vol.exists("/Users/bob/Library/Caches/net.quill.Quill"));
    EXPECT_FALSE(mac.vol.exists("/Applications/Quill.app"));
    EXPECT_TRUE(mac.vol.exists("/Users/Shared/Library/Caches/net.quill.Quill/keep"));

    const auto missing = test::runVendrel({"export", "script", "Quill", "--vendrel", "/nowhere"});
    // Quill is gone: the export needs it installed.
    EXPECT_EQ(missing.exitCode, 2);
    installQuill(mac.vol);
    const auto again = test::runVendrel({"export", "script", "Quill", "--vendrel", "/nowhere"});
    const std::string noVendrel = writeFile(mac.vol.host("/private/tmp/none.sh"), again.out);
    const auto refused = test::runProgram({"bash", noVendrel}, true);
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_TRUE(mac.vol.exists("/Applications/Quill.app"));
}

// Names come from the bundle's Info.plist and paths from the volume: neither may become a
// command in a script that every Mac runs as root.
TEST_F(Fleet, AHostileNameOrPathNeverBecomesACommandInTheScripts) {
    Machine mac("/Users/alice");
    const std::string bundlePath = "/Applications/Evil'$(touch \"$VENDREL_ROOT/p1\")'.app";
    mac.vol.makeBundle(bundlePath, {{"CFBundleName", "Evil\ntouch \"$VENDREL_ROOT/p2\" #"},
                                    {"CFBundleIdentifier", "net.evil.app"}});
    mac.vol.write(local(mac.vol, "~/Library/Caches/net.evil.app/x"), "cache");
    const auto run = test::runVendrel(
        {"export", "munki", bundlePath, "--vendrel", test::builtProgram("Vendrel")});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto parsed = platform::plist::parse(run.out);
    ASSERT_TRUE(parsed && parsed->dictionary()) << run.out;
    const Dictionary& info = *parsed->dictionary();
    const std::string removal = writeFile(mac.vol.host("/private/tmp/uninstall.sh"),
                                          *platform::plist::stringForKey(info, "uninstall_script"));
    const std::string check =
        writeFile(mac.vol.host("/private/tmp/check.sh"),
                  *platform::plist::stringForKey(info, "uninstallcheck_script"));
    EXPECT_EQ(test::runProgram({"bash", check}, true).exitCode, 0);
    const auto removed = test::runProgram({"bash", removal}, true);
    EXPECT_EQ(removed.exitCode, 0) << removed.out;
    EXPECT_EQ(test::runProgram({"bash", check}, true).exitCode, 1);
    EXPECT_FALSE(mac.vol.exists(bundlePath));
    EXPECT_FALSE(mac.vol.exists("/p1"));
    EXPECT_FALSE(mac.vol.exists("/p2"));
}

// osquery's tables as the test fills them from a volume: the columns osquery names, with the
// rows its tables would hold for the places the query reads.
class OsqueryTables {
  public:
    // The database lies beside the volume, not in it.
    explicit OsqueryTables(const test::TempVolume& vol) : vol_(vol), db_(vol.root() + ".osquery") {}
    ~OsqueryTables() {
        fs::remove(db_);
        fs::remove(db_ + ".sql");
    }
    OsqueryTables(const OsqueryTables&) = delete;
    OsqueryTables& operator=(const OsqueryTables&) = delete;

    void fill() {
        std::string sql =
            "CREATE TABLE apps (name TEXT, path TEXT, bundle_executable TEXT, "
            "bundle_identifier TEXT, bundle_name TEXT, bundle_short_version TEXT, "
            "bundle_version TEXT);\n"
            "CREATE TABLE launchd (path TEXT, name TEXT, label TEXT, program TEXT, "
            "run_at_load TEXT, program_arguments TEXT);\n"
            "CREATE TABLE package_receipts (package_id TEXT, package_filename TEXT, "
            "version TEXT, location TEXT, install_time DOUBLE, installer_name TEXT, "
            "path TEXT);\n"
            "CREATE TABLE file (path TEXT, directory TEXT, filename TEXT, inode BIGINT, "
            "uid BIGINT, gid BIGINT, mode TEXT, size BIGINT, type TEXT);\n";
        for (auto it = fs::recursive_directory_iterator(vol_.root());
             it != fs::recursive_directory_iterator(); ++it) {
            const std::string path = "/" + fs::relative(it->path(), vol_.root()).string();
            const fs::path p(path);
            const bool dir = fs::is_directory(fs::symlink_status(it->path()));
            sql += "INSERT INTO file VALUES (" + q(path) + ", " + q(p.parent_path().string()) +
                   ", " + q(p.filename().string()) + ", 0, 0, 0, '0755', 0, " +
                   q(dir ? "directory" : "regular") + ");\n";
            if (dir && path.ends_with(".app") && path.starts_with("/Applications/")) {
                const auto info = platform::plist::readDictionary(path + "/Contents/Info.plist");
                const auto* id =
                    info ? platform::plist::stringForKey(*info, "CFBundleIdentifier") : nullptr;
                sql += "INSERT INTO apps (name, path, bundle_identifier) VALUES (" +
                       q(p.filename().string()) + ", " + q(path) + ", " + q(id ? *id : "") + ");\n";
            }
            const std::string folder = p.parent_path().string();
            if (!dir && (folder == "/Library/LaunchDaemons" || folder == "/Library/LaunchAgents" ||
                         folder.ends_with("/Library/LaunchAgents")))
                sql += "INSERT INTO launchd (path, name) VALUES (" + q(path) + ", " +
                       q(p.filename().string()) + ");\n";
            if (!dir && folder == "/private/var/db/receipts" && path.ends_with(".plist"))
                sql +=
                    "INSERT INTO package_receipts (package_id, package_filename, path) "
                    "VALUES (" +
                    q(p.stem().string()) + ", " + q(p.stem().string() + ".pkg") + ", " + q(path) +
                    ");\n";
        }
        const std::string file = db_ + ".sql";
        std::ofstream(file) << sql;
        fs::remove(db_);
        const auto run = test::runProgram({"sqlite3", "-batch", db_, ".read " + file}, true);
        ASSERT_EQ(run.exitCode, 0) << run.out;
    }

    // The "item" column of each row the query returns.
    std::multiset<std::string> items(const std::string& query) const {
        const auto run =
            test::runProgram({"sqlite3", "-batch", "-separator", "\t", db_, query}, true);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::multiset<std::string> out;
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t a = line.find('\t'), b = line.find('\t', a + 1);
            out.insert(line.substr(a + 1, b - a - 1));
        }
        return out;
    }

    std::string rows(const std::string& query) const {
        return test::runProgram({"sqlite3", "-batch", db_, query}, true).out;
    }

  private:
    static std::string q(const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("''") : std::string(1, c);
        return out + "'";
    }
    const test::TempVolume& vol_;
    std::string db_;
};

TEST_F(Fleet, TheOsqueryQueryReturnsExactlyTheItemsStillPresent) {
    Machine mac("/Users/alice");
    installQuill(mac.vol);
    installOther(mac.vol);
    // Near misses that are not Quill's items: "_" for ".", a deeper folder, the shared
    // folder, another application.
    for (const char* trap : {"/Users/alice/Library/Caches/net_quill.Quill/x",
                             "/Users/alice/x/Library/Caches/net.quill.Quill/x",
                             "/Users/Shared/Library/Caches/net.quill.Quill/x",
                             "/Library/Application Support/net.quill.QuillPro/x"})
        mac.vol.write(trap, "not Quill's");
    const auto query = test::runVendrel({"export", "osquery", "Quill"});
    ASSERT_EQ(query.exitCode, 0) << query.out;
    const auto policy = test::runVendrel({"export", "osquery", "Quill", "--policy"});
    ASSERT_EQ(policy.exitCode, 0) << policy.out;
    for (const char* table : {"FROM apps", "FROM launchd", "FROM package_receipts", "FROM file"})
        EXPECT_NE(query.out.find(table), std::string::npos) << table << "\n" << query.out;

    // Each step takes items away; the query returns those still there, no more, no less.
    mac.vol.write("/Users/bob/Library/Caches/net.quill.Quill/x", "bob's");
    std::multiset<std::string> present(kQuillItems.begin(), kQuillItems.end());
    present.insert("~/Library/Caches/net.quill.Quill");  // bob's too
    const std::vector<std::vector<std::string>> steps = {
        {},
        {"/Library/LaunchDaemons/net.quill.Quill.helper.plist",
         "/private/var/db/receipts/net.quill.Quill.pkg.plist", "/Applications/Quill.app"},
        {"~/Library/Caches/net.quill.Quill", "/Users/bob/Library/Caches/net.quill.Quill"},
        {"~/Library/Preferences/net.quill.Quill.plist",
         "~/Library/Application Support/net.quill.Quill",
         "/Library/Application Support/net.quill.Quill"},
    };
    OsqueryTables tables(mac.vol);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        for (const auto& item : steps[i]) {
            fs::remove_all(mac.vol.host(local(mac.vol, item)));
            if (!item.starts_with("/Users/bob"))
                present.erase(present.find(item));
        }
        if (i == 2)
            present.erase("~/Library/Caches/net.quill.Quill");
        tables.fill();
        EXPECT_EQ(tables.items(query.out), present);
        EXPECT_EQ(tables.rows(policy.out), present.empty() ? "1\n" : "") << policy.out;
    }
}

}  // namespace
}  // namespace vendrel
