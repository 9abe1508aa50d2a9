// The removal plan from the command line, as real processes on temporary volumes: `plan`
// lists what every remover would touch with its source, and `remove` takes exactly the
// checked items: for each remover an excluded item stays while the rest goes; a plan file can
// narrow a removal but never widen it; bad plan files and unknown --exclude paths remove
// nothing.
//
// And in process, on the volume of real applications: what a removal takes is exactly what
// its plan checked, file by file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/catalogue/catalogue.h"
#include "app/cli/app_lookup.h"
#include "app/removal/removal_flow.h"
#include "platform/system.h"
#include "tests/support/env.h"
#include "tests/support/real_apps.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

// One item of the fixture application per remover that can plan it.
struct SourceRow {
    const char* what;
    std::string path;
    std::string source;  // a part of the item's "source"
    std::string mode;    // who removes it
};

class VendrelPlan : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.mkdir("/Applications/Vendrel.app/Contents");
        server.put("/qd_default_update_rw/removal_database/kodi.app.txt",
                   "rm -rf ~/Library/KodiExtras\nkillall KodiHelper\n"
                   "rm -rf /Library/Preferences/Kodi\n");
        // Another application whose data a plan file might try to name.
        vol.makeBundle("/Applications/Other.app",
                       {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other.Other"}});
        vol.write(lib + "/Caches/org.other.Other/db", "theirs");
        vol.write(vol.home() + "/Documents/Kodi/playlist.m3u", "the user's");
        // Linked to Kodi by a variant of its name alone (another version's): listed, never
        // checked by default. ("~/Library/Preferences/Kodi" itself would be its own folder.)
        vol.write(lib + "/Preferences/Kodi 19/userdata/sources.xml", "the user's sources");
        rows = {
            {"scanner", lib + "/Caches/com.xbmc.kodi", "caches scanner", "application"},
            {"routine row", lib + "/Logs/kodi.log", "routine Kodi", "application"},
            {"command list line", lib + "/KodiExtras", "command list: rm -rf ~/Library/KodiExtras",
             "application"},
            {"temporary folder", "/private/var/folders/vd/ab12/T/com.xbmc.kodi",
             "temporary folders scanner", "daemon"},
            {"finder rule", lib + "/HTTPStorages/com.xbmc.kodi", "finder: identifier",
             "application"},
            {"identifier folder for the daemon", "/Library/Application Support/com.xbmc.kodi",
             "sweep", "daemon"},
        };
    }

    void install() {
        vol.write("/Library/Preferences/Kodi/settings", "theirs, by the maker's list");
        vol.makeBundle("/Applications/Kodi.app",
                       {{"CFBundleName", "Kodi"}, {"CFBundleIdentifier", "com.xbmc.kodi"}});
        for (const auto& row : rows)
            vol.write(row.path + (row.path.ends_with(".log") ? "" : "/data"), row.what);
    }

    test::ProgramOutput vendrel(const std::vector<std::string>& args) {
        return test::runVendrel(args, /*withErrors=*/true);
    }

    nlohmann::json planOf(const std::string& app) {
        auto run = vendrel({"plan", app, "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        return test::jsonOutput(run.out);
    }

    test::TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    test::TestServer server;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    test::ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string("/Applications/Vendrel.app")};
    std::vector<SourceRow> rows;
};

TEST_F(VendrelPlan, ListsWhatEachRemoverWouldTouchWithItsSource) {
    install();
    const auto plan = planOf("Kodi");
    // The maker's list reached the plan (below) without a file: `plan` writes nothing into
    // the running bundle.
    EXPECT_TRUE(std::filesystem::is_empty(vol.host("/Applications/Vendrel.app/Contents")));
    EXPECT_EQ(plan.at("version"), 2);
    EXPECT_EQ(plan.at("items")[0].at("path"), "/Applications/Kodi.app");
    EXPECT_EQ(plan.at("items")[0].at("kind"), "bundle");
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& item : plan.at("items")) {
        // What lies in the home is written "~/...", so that the plan fits any home.
        std::string path = item.at("path");
        if (path.starts_with("~/"))
            path = vol.home() + path.substr(1);
        byPath[path] = item;
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(byPath.count(row.path)) << plan.dump(1);
        const auto& item = byPath[row.path];
        EXPECT_NE(item.at("source").get<std::string>().find(row.source), std::string::npos)
            << item.dump();
        EXPECT_EQ(item.at("mode"), row.mode);
        EXPECT_EQ(item.at("checked"), true);
        EXPECT_FALSE(item.at("evidence").get<std::string>().empty());
        EXPECT_TRUE(item.at("size").is_number());
    }
    // A command list line that removes no file is an item of its own, under its text.
    ASSERT_TRUE(byPath.count("killall KodiHelper")) << plan.dump(1);
    EXPECT_EQ(byPath["killall KodiHelper"].at("mode"), "daemon");
    // A folder only a variant of the name links to the application is shown for the user to
    // decide.
    const std::string byName = lib + "/Preferences/Kodi 19";
    ASSERT_TRUE(byPath.count(byName)) << plan.dump(1);
    EXPECT_EQ(byPath[byName].at("checked"), false);
    EXPECT_NE(byPath[byName].at("reason").get<std::string>().find("name alone"), std::string::npos);
    // A folder the name finds and the maker's list names too is known by the list, and goes.
    const std::string named = "/Library/Preferences/Kodi";
    ASSERT_TRUE(byPath.count(named)) << plan.dump(1);
    EXPECT_EQ(byPath[named].at("checked"), true);
    EXPECT_EQ(byPath[named].at("source"), "command list: rm -rf /Library/Preferences/Kodi");
    // Neither the other application's data nor the user's documents are in it.
    EXPECT_FALSE(byPath.count(lib + "/Caches/org.other.Other"));
    EXPECT_FALSE(byPath.count(vol.home() + "/Documents/Kodi"));
}

// For each remover: an item left out of the plan stays, everything else checked goes, and
// the removal says what it kept.
TEST_F(VendrelPlan, AnExcludedItemStaysWhateverRemoverWouldTakeIt) {
    if (!platform::runsAsRoot())
        GTEST_SKIP() << "the daemon's items go with the application only when it runs as root";
    for (const auto& excluded : rows) {
        SCOPED_TRACE(excluded.what);
        install();
        auto run = vendrel({"remove", "Kodi", "--yes", "--json", "--exclude", excluded.path});
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const auto out = test::jsonOutput(run.out);
        EXPECT_EQ(out.at("success"), true);
        EXPECT_TRUE(vol.exists(excluded.path));
        for (const auto& row : rows) {
            if (row.path != excluded.path) {
                EXPECT_FALSE(vol.exists(row.path)) << row.what << " " << row.path;
            }
        }
        EXPECT_FALSE(vol.exists("/Applications/Kodi.app"));
        EXPECT_EQ(out.at("unchecked").get<std::set<std::string>>(),
                  (std::set<std::string>{lib + "/Preferences/Kodi 19", excluded.path}));
        EXPECT_TRUE(vol.exists(lib + "/Preferences/Kodi 19/userdata/sources.xml"));
        EXPECT_TRUE(vol.exists(lib + "/Caches/org.other.Other/db"));
        EXPECT_TRUE(vol.exists(vol.home() + "/Documents/Kodi/playlist.m3u"));
        // Clean up what stayed, for the next row.
        std::filesystem::remove_all(vol.host(excluded.path));
    }
}

TEST_F(VendrelPlan, APlanFileNarrowsTheRemovalAndNeverWidensIt) {
    install();
    auto plan = planOf("Kodi");
    const std::string kept = lib + "/Logs/kodi.log";
    for (auto& item : plan.at("items"))
        if (item.at("path") == "~/Library/Logs/kodi.log")
            item["checked"] = false;
    // What Vendrel does not find for Kodi: another application's data, a system file, a path
    // that climbs out of a folder of Kodi's.
    const std::vector<std::string> forged{lib + "/Caches/org.other.Other", "/private/etc/hosts",
                                          lib + "/Caches/com.xbmc.kodi/../org.other.Other"};
    vol.write("/private/etc/hosts", "127.0.0.1 localhost");
    for (const auto& path : forged)
        plan.at("items").push_back({{"path", path}, {"checked", true}});
    const std::string file = vol.host("/plan.json");
    std::ofstream(file) << plan.dump();

    auto run = vendrel({"remove", "Kodi", "--yes", "--json", "--plan", file});
    const auto out = test::jsonOutput(run.out);
    EXPECT_TRUE(vol.exists(kept));
    EXPECT_TRUE(vol.exists(lib + "/Caches/org.other.Other/db"));
    EXPECT_TRUE(vol.exists("/private/etc/hosts"));
    for (const auto& path : forged)
        EXPECT_NE(run.out.find("Vendrel does not find it for Kodi: " + path), std::string::npos)
            << run.out;
    EXPECT_FALSE(vol.exists("/Applications/Kodi.app"));
    EXPECT_FALSE(vol.exists(lib + "/Caches/com.xbmc.kodi"));
    for (const auto& m : out.at("moved"))
        EXPECT_EQ(std::count(forged.begin(), forged.end(), m.at("path")), 0) << m.dump();
}

// A launch job and its program outside the bundle stay together: whichever half the user keeps
// (by --exclude or by a plan file), the other half stays with it and the removal says so; the rest
// goes. The agent's program lies in a support folder that is an item of its own: the folder is the
// program's half.
TEST_F(VendrelPlan, KeepingHalfOfALaunchJobKeepsBothHalves) {
    const std::string program = lib + "/Application Support/com.xbmc.kodi/kodi-agent";
    const std::string job = lib + "/LaunchAgents/com.xbmc.kodi.agent.plist";
    const auto tilde = [&](const std::string& path) {
        return "~" + path.substr(vol.home().size());
    };
    const auto writeJob = [&] {
        vol.write(program, "#!/bin/sh\n");
        vol.write(job,
                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                  "<key>Label</key><string>com.xbmc.kodi.agent</string>"
                  "<key>Program</key><string>" +
                      program + "</string></dict></plist>");
    };
    install();
    writeJob();
    // The program's half: its own item, or the folder item that holds it.
    std::string programItem;
    const auto before = planOf("Kodi");
    for (const auto& item : before.at("items")) {
        const std::string path = item.at("path");
        if (path == tilde(program) || tilde(program).starts_with(path + "/"))
            programItem = vol.home() + path.substr(1);
    }
    ASSERT_FALSE(programItem.empty());
    struct Case {
        const char* what;
        std::string kept;   // the half the user keeps
        std::string other;  // the half that stays with it
        bool byPlanFile;
    };
    const Case cases[] = {
        {"the program excluded", programItem, job, false},
        {"the job excluded", job, programItem, false},
        {"the job unchecked in a plan file", job, programItem, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install();
        writeJob();
        std::vector<std::string> args{"remove", "Kodi", "--yes", "--json"};
        if (c.byPlanFile) {
            auto plan = planOf("Kodi");
            for (auto& item : plan.at("items"))
                if (item.at("path") == tilde(c.kept))
                    item["checked"] = false;
            std::ofstream(vol.host("/plan.json")) << plan.dump();
            args.insert(args.end(), {"--plan", vol.host("/plan.json")});
        } else {
            args.insert(args.end(), {"--exclude", c.kept});
        }
        auto run = vendrel(args);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(vol.exists(program));
        EXPECT_TRUE(vol.exists(job));
        EXPECT_FALSE(vol.exists("/Applications/Kodi.app"));
        EXPECT_FALSE(vol.exists(lib + "/Caches/com.xbmc.kodi"));
        EXPECT_NE(run.out.find("Vendrel: also kept, " + c.other), std::string::npos) << run.out;
        const auto out = test::jsonOutput(run.out);
        const auto unchecked = out.at("unchecked").get<std::set<std::string>>();
        EXPECT_TRUE(unchecked.count(programItem) && unchecked.count(job)) << out.at("unchecked");
        std::filesystem::remove_all(vol.host(programItem));
        std::filesystem::remove_all(vol.host(job));
    }
    // Nothing kept: both halves go.
    install();
    writeJob();
    auto run = vendrel({"remove", "Kodi", "--yes", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(vol.exists(program));
    EXPECT_FALSE(vol.exists(job));
}

TEST_F(VendrelPlan, BadPlansAndUnknownExclusionsRemoveNothing) {
    install();
    auto plan = planOf("Kodi");
    const auto write = [&](const std::string& name, const std::string& text) {
        const std::string file = vol.host("/" + name);
        std::ofstream(file) << text;
        return file;
    };
    auto newer = plan;
    newer["version"] = 99;
    auto otherApp = plan;
    otherApp["installPath"] = "/Applications/Other.app";
    auto keepsBundle = plan;
    keepsBundle.at("items")[0]["checked"] = false;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", {"--plan", write("a.json", "rm -rf /")}, "is not JSON"},
        {"a newer version", {"--plan", write("b.json", newer.dump())}, "version 99"},
        {"another application's plan",
         {"--plan", write("c.json", otherApp.dump())},
         "was made for /Applications/Other.app"},
        {"the bundle unchecked",
         {"--plan", write("d.json", keepsBundle.dump())},
         "removes nothing"},
        {"a missing file", {"--plan", vol.host("/none.json")}, "cannot read the plan file"},
        {"an exclusion that is no item", {"--exclude", lib + "/Caches/nothing"}, "not an item"},
        {"the bundle excluded", {"--exclude", "/Applications/Kodi.app"}, "cannot be left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"remove", "Kodi", "--yes"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = vendrel(args);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_TRUE(vol.exists("/Applications/Kodi.app/Contents/Info.plist"));
        for (const auto& row : rows)
            EXPECT_TRUE(vol.exists(row.path)) << row.path;
    }
}

// Every file of the volume, as logical paths.
std::set<std::string> filesOf(const test::TempVolume& vol) {
    std::set<std::string> out;
    const std::filesystem::path root(vol.root());
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(it->path())))
            continue;
        out.insert("/" + std::filesystem::relative(it->path(), root).string());
    }
    return out;
}

bool within(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The goal users judge by: what goes is what the plan checked, nothing more, nothing less,
// for every application of the fixture, each removed while the others are installed.
TEST(RemovalPlanOnRealApplications, ARemovalTakesExactlyWhatItsPlanChecked) {
    test::TempVolume vol;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    const auto volume = fixture::buildRealAppsVolume(
        VENDREL_SOURCE_DIR "/tests/data/real_apps.json", vol.root(), vol.home());
    dispatch::MainQueue mainQueue;
    for (const auto& app : volume.apps) {
        SCOPED_TRACE(app.name);
        std::string error;
        const auto record = cli::resolve(app.bundle, error);
        ASSERT_TRUE(record) << error;
        RemovalFlow flow(mainQueue, {}, "Mac OS X 10.12.x later");
        flow.removesSystemItemsItself = true;  // the volume is the tester's own
        flow.selected = *record;
        flow.plan = RemovalFlow::planFor(**record);
        const auto plan = flow.plan;
        const auto before = filesOf(vol);
        flow.confirmationEnded(RemovalFlow::kAlertYes);
        ASSERT_TRUE(flow.lastRemovalCompleted);
        const auto after = filesOf(vol);

        // What only the system removes (an activated system extension, a login item) stays,
        // and the result names it with its steps; everything else checked goes.
        std::set<std::string> systemKeeps;
        for (const auto& c : plan.registered)
            if (const auto* item = plan.find(c.path);
                item && item->checked && !c.steps.empty() && !c.path.ends_with(".kext"))
                systemKeeps.insert(c.path);
        std::set<std::string> checked, moved, left;
        for (const auto& item : plan.items)
            if (item.checked && !item.isAction() && !systemKeeps.count(item.path))
                checked.insert(item.path);
        for (const auto& r : flow.outcome.removed)
            moved.insert(r.path);
        for (const auto& l : flow.outcome.left) {
            left.insert(l.path);
            EXPECT_EQ(l.why, outcome::StayReason::SystemKeepsIt) << l.path;
            EXPECT_FALSE(l.detail.empty()) << l.path;
        }
        EXPECT_EQ(moved, checked);
        EXPECT_EQ(left, systemKeeps);
        // Every file that left the volume's places (the Trash aside) lay inside a checked item.
        const std::string trash = vol.home() + "/.Trash/";
        for (const auto& file : before) {
            if (after.count(file) || file.rfind(trash, 0) == 0)
                continue;
            EXPECT_TRUE(std::any_of(checked.begin(), checked.end(),
                                    [&](const std::string& c) { return within(file, c); }))
                << "taken without being in the plan: " << file;
        }
        for (const auto& item : volume.keep)
            EXPECT_TRUE(vol.exists(item)) << "trap " << item;
        mainQueue.drain();
    }
}

}  // namespace
}  // namespace vendrel
