// Removals side by side: an administrator who is not root starts five removals at once, with a
// plan and an analysis of a sixth application beside them, against the real daemon at real
// time; then puts each removal back. Round after round, with fresh applications:
//
//   - every command succeeds, and each removal moved exactly the checked items of the plan its
//     user was shown before (its own, not another's), its own items to the user's Trash and
//     the system items to root's, and nothing else left the volume;
//   - the sixth application and its items are untouched, and its plan is the one shown before;
//   - the history holds five removals with five ids, and restoring each (the user's part as
//     the user, the daemon's as root for the user, as "sudo Vendrel restore" does) brings back
//     every file byte for byte, with its owner and mode.
//
// The administrator is the host's "vendrel-admin" (scripts/install-deps.sh); without it the
// test skips. Each round prints its times, for information only.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "platform/strings.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/daemon/removal_scenario.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"

namespace vendrel::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;
constexpr int kRoundsWithCommandLists = 5;
constexpr const char* kStaying = "Heronry";
const std::vector<std::string> kBirds{"Auk", "Bittern", "Crake", "Dunlin", "Eider"};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string describe(const DaemonVolume::Run& run) {
    return "exit " + std::to_string(run.exitCode) + "\nstdout:\n" + run.out + "\nstderr:\n" +
           run.err;
}

class RemovalsSideBySide : public ::testing::Test {
  protected:
    RemovalsSideBySide() : d(std::string("/Users/") + kTestAdministratorName) {}

    void SetUp() override {
        admin = testAdministrator();
        if (!admin)
            GTEST_SKIP() << kNoTestAdministrator;
        d.installDaemon();
        prepareForAdministrator(d, *admin);
    }

    std::optional<nlohmann::json> jsonOf(const DaemonVolume::Run& run) {
        try {
            return jsonOutput(run.out);
        } catch (const nlohmann::json::exception& e) {
            ADD_FAILURE() << "no JSON: " << e.what() << "\n" << describe(run);
            return std::nullopt;
        }
    }

    std::optional<nlohmann::json> planOf(const std::string& name) {
        const auto run = d.appAs(*admin, {"plan", name, "--json"});
        EXPECT_EQ(run.exitCode, 0) << describe(run);
        return jsonOf(run);
    }

    // Every field of every item, in order: what the user was shown.
    static std::vector<std::string> shown(const nlohmann::json& plan) {
        std::vector<std::string> out;
        for (const auto& item : plan.at("items"))
            out.push_back(item.dump());
        return out;
    }

    void removeSideBySide(int rounds, bool withCommandLists);

    // A folder of the user's that only the application's command list names.
    std::string downloadsOf(const ScenarioApp& app) const {
        return d.vol().home() + "/" + app.name + "Downloads";
    }
    // The removal database serves the application a command list for it and for one of its
    // system items (which the application's own sweeps find as well).
    void serveCommandList(const ScenarioApp& app) {
        const std::string folder = downloadsOf(app);
        d.vol().write(folder + "/big.dmg", folder);
        chownTree(d.vol(), folder, admin->uid, admin->gid);
        server.put("/qd_default_update_rw/removal_database/" + platform::lowercaseString(app.name) +
                       ".app.txt",
                   "rm -rf ~/" + app.name + "Downloads\nrm -rf /Library/Caches/" + app.id);
    }

    // Real waits, in the daemon (it starts after this is set) and in the application.
    ScopedEnv realTime{"VENDREL_TIME_SCALE", std::string("1")};
    TestServer server;  // the removal database and the reports: nothing is served
    DaemonVolume d;
    std::optional<Account> admin;
};

void RemovalsSideBySide::removeSideBySide(int rounds, bool withCommandLists) {
    const std::string home = d.vol().home();
    const ScenarioApp staying = makeScenarioApp(d.vol(), kStaying, admin->uid, admin->gid);
    if (withCommandLists)
        serveCommandList(staying);
    const auto stayingPlan = planOf(kStaying);
    ASSERT_TRUE(stayingPlan);
    std::set<std::string> stayingItems{staying.bundle};
    stayingItems.insert(staying.homeItems.begin(), staying.homeItems.end());
    stayingItems.insert(staying.systemItems.begin(), staying.systemItems.end());
    stayingItems.insert(downloadsOf(staying));
    const auto stayingOf = [&](const Listing& all) {
        Listing out;
        for (const auto& path : under(all, stayingItems))
            out.emplace(path, all.at(path));
        return out;
    };
    const Listing stayingBefore = stayingOf(listVolume(d));
    ASSERT_FALSE(stayingBefore.empty());

    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const auto roundStart = Clock::now();
        std::vector<ScenarioApp> apps;
        for (const auto& bird : kBirds)
            apps.push_back(makeScenarioApp(d.vol(), bird + std::string(1, char('A' + round)),
                                           admin->uid, admin->gid));
        if (withCommandLists)
            for (const auto& app : apps)
                serveCommandList(app);

        // The plans the user is shown, before anything moves.
        const auto planning = Clock::now();
        std::vector<DaemonVolume::Started> planRuns;
        for (const auto& app : apps)
            planRuns.push_back(d.startAppAs(*admin, {"plan", app.name, "--json"}));
        std::vector<DaemonVolume::Run> planDone;
        for (const auto& run : planRuns)
            planDone.push_back(DaemonVolume::finish(run));
        std::vector<std::set<std::string>> planned;
        for (size_t i = 0; i < apps.size(); ++i) {
            const ScenarioApp& app = apps[i];
            const auto& run = planDone[i];
            ASSERT_EQ(run.exitCode, 0) << describe(run);
            const auto plan = jsonOf(run);
            ASSERT_TRUE(plan);
            planned.push_back(checkedItems(*plan, home));
            // The plan holds what the application left, all of it checked: a removal that
            // takes nothing would pass the checks below.
            for (const auto& items : {app.homeItems, app.systemItems, {app.bundle}})
                for (const auto& item : items)
                    EXPECT_TRUE(planned.back().count(item)) << app.name << ": " << item;
            if (withCommandLists) {
                EXPECT_TRUE(planned.back().count(downloadsOf(app)))
                    << app.name << ": its command list's item\n"
                    << run.out;
            }
        }
        const double planSeconds = secondsSince(planning);
        const Listing before = listVolume(d);

        // All at once.
        const auto started = Clock::now();
        std::vector<DaemonVolume::Started> runs;
        for (const auto& app : apps)
            runs.push_back(d.startAppAs(*admin, {"remove", app.name, "--yes", "--json"}));
        runs.push_back(d.startAppAs(*admin, {"plan", kStaying, "--json"}));
        runs.push_back(d.startAppAs(*admin, {"analyze", kStaying}));
        std::vector<DaemonVolume::Run> done;
        for (const auto& run : runs)
            done.push_back(DaemonVolume::finish(run));
        const double removalSeconds = secondsSince(started);

        for (const auto& run : done)
            EXPECT_EQ(run.exitCode, 0) << describe(run);
        const Listing after = listVolume(d);
        std::set<std::string> allMoved;
        std::vector<std::string> ids;
        for (size_t i = 0; i < apps.size(); ++i) {
            SCOPED_TRACE(apps[i].name);
            const auto out = jsonOf(done[i]);
            if (!out)
                continue;
            EXPECT_TRUE(out->value("success", false)) << describe(done[i]) << "\ndaemon's log:\n"
                                                      << d.log() << "\nlaunchd's log:\n"
                                                      << d.vol().read("/launchd.log");
            std::set<std::string> moved;
            for (const auto& m : out->at("moved")) {
                const std::string path = m.at("path").get<std::string>();
                moved.insert(path);
                // The user's items to the user's Trash, the system's to root's.
                const std::string trashed = m.at("trashedPath").get<std::string>();
                const bool users = isAtOrUnder(path, home) || isAtOrUnder(path, apps[i].bundle);
                EXPECT_TRUE(isAtOrUnder(
                    trashed, users ? home + "/.Trash" : std::string("/private/var/root/.Trash")))
                    << path << " -> " << trashed;
            }
            EXPECT_EQ(moved, planned[i]) << describe(done[i]);
            allMoved.insert(moved.begin(), moved.end());
            ids.push_back(out->value("history", std::string()));
        }
        // Nothing else left the volume, and what the removals took is gone whole.
        EXPECT_EQ(gone(before, after), under(before, allMoved));
        EXPECT_EQ(differences(stayingBefore, stayingOf(after)), std::vector<std::string>{});
        if (const auto plan = jsonOf(done[apps.size()])) {
            EXPECT_EQ(shown(*plan), shown(*stayingPlan)) << "the staying application's plan";
        }

        // Five removals, five ids, each the record of its own.
        const auto history = d.appAs(*admin, {"history", "--json"});
        ASSERT_EQ(history.exitCode, 0) << describe(history);
        std::map<std::string, std::string> recorded;  // id: application
        for (const auto& r : jsonOutput(history.out))
            for (const auto& app : apps)
                if (r.at("appName") == app.name) {
                    EXPECT_TRUE(r.at("finished").get<bool>()) << r.dump();
                    recorded.emplace(r.at("id").get<std::string>(), app.name);
                }
        EXPECT_EQ(recorded.size(), apps.size()) << history.out;
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), apps.size());
        for (size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(recorded[ids[i]], apps[i].name) << ids[i];

        // Each put back: the user's part by the user, the daemon's by root acting for the user.
        const auto restoring = Clock::now();
        for (const auto& id : ids) {
            SCOPED_TRACE(id);
            const auto mine = d.appAs(*admin, {"restore", "--id", id});
            EXPECT_EQ(mine.exitCode, 0) << describe(mine);
            const auto roots = d.app({"restore", "--id", id},
                                     {"VENDREL_HOME=", "SUDO_UID=" + std::to_string(admin->uid)});
            EXPECT_EQ(roots.exitCode, 0) << roots.out;
        }
        const double restoreSeconds = secondsSince(restoring);
        EXPECT_EQ(differences(before, listVolume(d)), std::vector<std::string>{});

        for (const auto& app : apps) {
            removeScenarioApp(d.vol(), app);
            std::error_code ignored;
            std::filesystem::remove_all(d.vol().host(downloadsOf(app)), ignored);
        }
        std::cout << "round " << round + 1 << ": five plans " << planSeconds
                  << " s, five removals with a plan and an analysis " << removalSeconds
                  << " s, ten restores " << restoreSeconds << " s, round "
                  << secondsSince(roundStart) << " s" << std::endl;
    }
}

TEST_F(RemovalsSideBySide, FiveRemovalsAtOnceEachTakeExactlyTheirPlanAndComeBackWhole) {
    removeSideBySide(kRounds, /*withCommandLists=*/false);
}

// The same with a command list from the removal database for each application (one line in the
// home, one outside it): each analysis fetches its own, and each removal runs its own list, never
// another's nor none, whatever the others fetch meanwhile.
TEST_F(RemovalsSideBySide, WithCommandListsEachRemovalRunsItsOwnList) {
    removeSideBySide(kRoundsWithCommandLists, /*withCommandLists=*/true);
}

}  // namespace
}  // namespace vendrel::test
