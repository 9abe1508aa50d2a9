// The daemon's part of a plan, with the real daemon: the application's removal flow sends the
// checked items outside the home in the plan list, the daemon removes exactly those it also
// finds itself, and leaves what the user unchecked and everything inside the home (which the
// application moves to the user's own Trash).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "app/removal/removal_flow.h"
#include "common/daemon_messages.h"
#include "common/registered_components.h"
#include "platform/clock.h"
#include "platform/launchd.h"
#include "platform/plist.h"
#include "platform/process.h"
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
        services.sendDeleteRequest = [&](const std::string& request) {
            return d.carryOut(request);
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

        EXPECT_EQ(flow.outcome.helper, outcome::HelperPart::Answered) << d.log();
        EXPECT_TRUE(flow.lastRemovalCompleted);
        EXPECT_TRUE(flow.outcome.success);
        EXPECT_TRUE(v.exists(unchecked.path));
        std::map<std::string, outcome::Destination> went;
        for (const auto& r : flow.outcome.removed)
            went[r.path] = r.where;
        for (const auto& row : daemonItems) {
            if (row.path == unchecked.path)
                continue;
            EXPECT_FALSE(v.exists(row.path)) << row.path;
            EXPECT_EQ(went[row.path], outcome::Destination::RootTrash) << row.path;
        }
        // Inside the home: the application's, into the user's own Trash.
        EXPECT_FALSE(v.exists(cache));
        EXPECT_EQ(went[cache], outcome::Destination::UserTrash);
        EXPECT_EQ(went["/Applications/Foo.app"], outcome::Destination::UserTrash);
        EXPECT_EQ(flow.outcome.unchecked, std::vector<std::string>{unchecked.path});
        EXPECT_TRUE(flow.resultBeyondBundle.starts_with("Besides the application, 3 items ("))
            << flow.resultBeyondBundle;
        EXPECT_TRUE(flow.resultBeyondBundle.ends_with(
            ") went: 1 to your Trash, 2 to the administrator's Trash."))
            << flow.resultBeyondBundle;
    }
}

// A launch daemon of the application, loaded and running with KeepAlive, its program outside
// the bundle: it is unloaded and its program stopped before anything moves, then program and
// property list go together, whether the daemon removes them or the application does as root.
// Nothing of it is loaded or running afterwards, and the removal is a success.
TEST(PlanThroughTheDaemon, ALaunchDaemonIsStoppedThenGoesWithItsProgram) {
    for (const bool throughTheDaemon : {true, false}) {
        SCOPED_TRACE(throughTheDaemon ? "the daemon removes it" : "the application, as root");
        DaemonVolume d;
        const std::string label = "com.example.foo.daemon";
        if (throughTheDaemon)
            d.installDaemon({label});
        else
            d.startLaunchd({label});
        TempVolume& v = d.vol();
        v.makeBundle("/Applications/Foo.app",
                     {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.example.foo"}});
        const std::string program = "/Library/Application Support/Foo/food";
        installProgram(v, program);  // a copy of sleep: it runs for the seconds it is given
        v.mkdir("/Library/LaunchDaemons");
        const std::string job = "/Library/LaunchDaemons/com.example.foo.daemon.plist";
        ASSERT_TRUE(platform::plist::writeXmlFile(
            job,
            platform::plist::Dictionary{{"Label", label},
                                        {"ProgramArguments", platform::plist::Array{program, "60"}},
                                        {"KeepAlive", true}}));
        const auto loaded = platform::launchd::load(job);
        ASSERT_TRUE(loaded.ok) << loaded.text;
        for (int i = 0; i < 200 && platform::runningPrograms({program}).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(platform::runningPrograms({program}).size(), 1u);

        auto record = std::make_shared<InstalledApp>();
        record->name.set("Foo");
        record->installPath.set("/Applications/Foo.app");
        record->bundleId.set("com.example.foo");
        auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
        folders.bundleId = "com.example.foo";
        d.writeRequest(folders);
        dispatch::MainQueue mainQueue;
        RemovalServices services;
        // Through the daemon, its jobs are stopped before the application moves anything.
        bool stoppedBeforeTheBundleMoved = false;
        if (throughTheDaemon) {
            services.sendDeleteRequest = [&](const std::string& request) {
                return d.carryOut(request);
            };
            services.stopSystemJobs = [&](const std::string& request) {
                const bool ok = d.send("stop-launch-jobs", request) ==
                                daemon_messages::kReplyStopLaunchJobsSuccess;
                stoppedBeforeTheBundleMoved = ok && v.exists("/Applications/Foo.app") &&
                                              v.exists(job) &&
                                              platform::runningPrograms({program}).empty();
                return ok;
            };
        }
        RemovalFlow flow(mainQueue, services, "Mac OS X 10.12.x later");
        flow.removesSystemItemsItself = !throughTheDaemon;
        flow.selected = record;
        flow.plan = RemovalFlow::planFor(*record);
        ASSERT_TRUE(flow.plan.find(job));
        flow.confirmationEnded(RemovalFlow::kAlertYes);

        EXPECT_FALSE(v.exists(job));
        EXPECT_FALSE(v.exists(program));
        EXPECT_TRUE(platform::runningPrograms({program}).empty());
        const auto list = platform::launchd::list();
        ASSERT_TRUE(list.reached);
        EXPECT_EQ(list.text.find(label), std::string::npos) << list.text;
        EXPECT_TRUE(flow.outcome.running.empty());
        EXPECT_TRUE(flow.outcome.success) << flow.resultName;
        // launchd says the job is gone and nothing of it runs: no restart is asked for.
        EXPECT_FALSE(flow.outcome.needsRestart);
        EXPECT_EQ(stoppedBeforeTheBundleMoved, throughTheDaemon) << d.log();
    }
}

// The daemon's first phase, asked for directly as an attacker could: it stops only the system
// jobs its own plan finds for the application the request files name and the plan list checks,
// moves nothing, and leaves the request files for the removal that follows. A job of another
// application that the plan list names, a job the user unchecked, and a system job of an
// application a user who does not administer the host owns (root installed the job) keep running.
TEST(PlanThroughTheDaemon, StoppingJobsFirstStopsOnlyTheApplicationsCheckedSystemJobs) {
    struct Job {
        std::string label, plist, program;
    };
    const Job foo{"com.example.foo.daemon", "/Library/LaunchDaemons/com.example.foo.daemon.plist",
                  "/Library/Application Support/Foo/food"};
    const Job other{"org.other.daemon", "/Library/LaunchDaemons/org.other.daemon.plist",
                    "/Library/Application Support/Other/otherd"};
    constexpr uid_t kStranger = 65534;  // "nobody": administers nothing
    struct Row {
        const char* who;
        bool fooChecked;
        bool byStranger;  // the stranger owns Foo.app and asks
        bool fooStops;
    };
    const Row rows[] = {
        {"Foo's job checked", true, false, true},
        {"Foo's job unchecked", false, false, false},
        {"a stranger's own application with a system job", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.who);
        DaemonVolume d;
        d.installDaemon({foo.label, other.label});
        TempVolume& v = d.vol();
        v.makeBundle("/Applications/Foo.app",
                     {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.example.foo"}});
        v.makeBundle("/Applications/Other.app",
                     {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other"}});
        v.mkdir("/Library/LaunchDaemons");
        for (const Job& job : {foo, other}) {
            installProgram(v, job.program);
            ASSERT_TRUE(platform::plist::writeXmlFile(
                job.plist, platform::plist::Dictionary{
                               {"Label", job.label},
                               {"ProgramArguments", platform::plist::Array{job.program, "60"}},
                               {"KeepAlive", true}}));
            ASSERT_TRUE(platform::launchd::load(job.plist).ok);
        }
        ASSERT_TRUE(waitUntil([&] {
            return platform::runningPrograms({foo.program, other.program}).size() == 2;
        }));

        auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
        folders.bundleId = "com.example.foo";
        if (row.byStranger)
            folders.userHome = "/Users/nobody";
        auto planList = d.planListFor(folders);
        ASSERT_EQ(std::count(planList.paths.begin(), planList.paths.end(), foo.plist), 1);
        if (!row.fooChecked)
            std::erase(planList.paths, foo.plist);
        // Forged: another application's job and its program.
        planList.paths.insert(planList.paths.end(), {other.plist, other.program});
        d.writeRequest(folders, std::nullopt, planList);
        const std::string contents(request_files::kInstalledContentsFolder);
        if (row.byStranger) {
            for (const auto& e :
                 std::filesystem::recursive_directory_iterator(v.host("/Applications/Foo.app")))
                ASSERT_EQ(::lchown(e.path().c_str(), kStranger, kStranger), 0);
            for (const std::string& logical :
                 {std::string("/Applications/Foo.app"), request_files::folderListPath(contents),
                  request_files::planListPath(contents)})
                ASSERT_EQ(::lchown(v.host(logical).c_str(), kStranger, kStranger), 0);
        }

        EXPECT_EQ(
            row.byStranger ? d.sendAs(kStranger, "stop-launch-jobs") : d.send("stop-launch-jobs"),
            daemon_messages::kReplyStopLaunchJobsSuccess)
            << d.log();
        const auto loaded = platform::launchd::list();
        ASSERT_TRUE(loaded.reached);
        EXPECT_EQ(loaded.text.find(foo.label) == std::string::npos, row.fooStops) << loaded.text;
        EXPECT_NE(loaded.text.find(other.label), std::string::npos) << loaded.text;
        EXPECT_EQ(platform::runningPrograms({foo.program}).empty(), row.fooStops);
        EXPECT_EQ(platform::runningPrograms({other.program}).size(), 1u);
        for (const auto& path : {std::string("/Applications/Foo.app"), foo.plist, foo.program,
                                 other.plist, other.program})
            EXPECT_TRUE(v.exists(path)) << path;
        EXPECT_TRUE(v.exists(request_files::folderListPath(contents)));
        EXPECT_TRUE(v.exists(request_files::planListPath(contents)));
        for (const Job& job : {foo, other})
            platform::launchd::unload(job.label);
    }
}

// A launch daemon that only the maker's removal list names (its label and name carry neither the
// application's identifier nor its maker's) is one job all the same: its label and program are
// read at plan time, it is unloaded and its program stopped before anything moves, and program
// and property list go together; nothing of it stays loaded and no restart is asked for. Beside
// it, a job the list names too whose program another application's job also runs: both jobs
// and the program stay, with the reason, and the other application's job keeps running.
TEST(PlanThroughTheDaemon, AJobOnlyTheRemovalListNamesIsStoppedAndGoesWithItsProgram) {
    for (const bool throughTheDaemon : {true, false}) {
        SCOPED_TRACE(throughTheDaemon ? "the daemon removes it" : "the application, as root");
        struct Job {
            std::string label, plist, program;
        };
        const Job tunnel{"net.tunnelworks.tunneld",
                         "/Library/LaunchDaemons/net.tunnelworks.tunneld.plist",
                         "/Library/PrivilegedHelperTools/net.tunnelworks.tunneld"};
        const Job shared{"net.tunnelworks.relay",
                         "/Library/LaunchDaemons/net.tunnelworks.relay.plist",
                         "/Library/PrivilegedHelperTools/net.tunnelworks.relay"};
        const Job other{"org.other.relay", "/Library/LaunchDaemons/org.other.relay.plist",
                        shared.program};
        DaemonVolume d;
        const std::vector<std::string> labels{tunnel.label, shared.label, other.label};
        if (throughTheDaemon)
            d.installDaemon(labels);
        else
            d.startLaunchd(labels);
        TempVolume& v = d.vol();
        v.makeBundle("/Applications/Foo.app",
                     {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.example.foo"}});
        v.makeBundle("/Applications/Other.app",
                     {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other"}});
        v.mkdir("/Library/LaunchDaemons");
        installProgram(v, tunnel.program);
        installProgram(v, shared.program);
        for (const Job& job : {tunnel, shared, other})
            ASSERT_TRUE(platform::plist::writeXmlFile(
                job.plist, platform::plist::Dictionary{
                               {"Label", job.label},
                               {"ProgramArguments", platform::plist::Array{job.program, "60"}},
                               {"KeepAlive", true}}));
        // The shared program runs under the other application's job only: the job the list names
        // would start a second copy.
        for (const Job& job : {tunnel, other})
            ASSERT_TRUE(platform::launchd::load(job.plist).ok);
        ASSERT_TRUE(waitUntil([&] {
            return platform::runningPrograms({tunnel.program, shared.program}).size() == 2;
        }));

        const std::string list = "rm -f " + tunnel.plist + ";rm -f " + shared.plist;
        auto record = std::make_shared<InstalledApp>();
        record->name.set("Foo");
        record->installPath.set("/Applications/Foo.app");
        record->bundleId.set("com.example.foo");
        record->removalCommandList.set(RemovalCommandList{list, "/Applications/Foo.app"});
        auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
        folders.bundleId = "com.example.foo";
        d.writeConfirmedRequest(folders, request_files::CommandList{list, "/Applications/Foo.app"});
        dispatch::MainQueue mainQueue;
        RemovalServices services;
        if (throughTheDaemon) {
            services.sendDeleteRequest = [&](const std::string& request) {
                return d.carryOut(request);
            };
            services.stopSystemJobs = [&](const std::string& request) {
                return d.send("stop-launch-jobs", request) ==
                       daemon_messages::kReplyStopLaunchJobsSuccess;
            };
        }
        RemovalFlow flow(mainQueue, services, "Mac OS X 10.12.x later");
        flow.removesSystemItemsItself = !throughTheDaemon;
        flow.selected = record;
        flow.plan = RemovalFlow::planFor(*record);

        const auto job = [&](const std::string& path) {
            return std::find_if(flow.plan.registered.begin(), flow.plan.registered.end(),
                                [&](const registered::Component& c) {
                                    return c.path == path && c.kind == registered::Kind::LaunchJob;
                                });
        };
        ASSERT_NE(job(tunnel.plist), flow.plan.registered.end());
        EXPECT_EQ(job(tunnel.plist)->label, tunnel.label);
        EXPECT_EQ(job(tunnel.plist)->pair, tunnel.program);
        ASSERT_TRUE(flow.plan.find(tunnel.program));
        EXPECT_TRUE(flow.plan.find(tunnel.program)->checked);
        const plan::Item* sharedItem = flow.plan.find(shared.plist);
        ASSERT_TRUE(sharedItem);
        EXPECT_FALSE(sharedItem->checked);
        EXPECT_NE(sharedItem->reason.find(other.label), std::string::npos) << sharedItem->reason;
        EXPECT_FALSE(flow.plan.find(other.plist));
        if (const plan::Item* program = flow.plan.find(shared.program)) {
            EXPECT_FALSE(program->checked);
        }

        flow.confirmationEnded(RemovalFlow::kAlertYes);

        for (const auto& path : {tunnel.plist, tunnel.program})
            EXPECT_FALSE(v.exists(path)) << path << "\n" << d.log();
        for (const auto& path : {shared.plist, shared.program, other.plist})
            EXPECT_TRUE(v.exists(path)) << path;
        EXPECT_TRUE(platform::runningPrograms({tunnel.program}).empty());
        EXPECT_EQ(platform::runningPrograms({shared.program}).size(), 1u);
        const auto loaded = platform::launchd::list();
        ASSERT_TRUE(loaded.reached);
        EXPECT_EQ(loaded.text.find(tunnel.label), std::string::npos) << loaded.text;
        EXPECT_NE(loaded.text.find(other.label), std::string::npos) << loaded.text;
        EXPECT_TRUE(flow.outcome.running.empty());
        EXPECT_FALSE(flow.outcome.needsRestart);
        EXPECT_TRUE(flow.outcome.success) << flow.resultName << "\n" << d.log();
        platform::launchd::unload(other.label);
    }
}

// The look again asks launchd too: a job of the application that is still loaded although its
// property list is gone (the plan had nothing to unload it by) is reported as remaining, and the
// removal is no success; another application's loaded job is not the application's to report.
TEST(PlanThroughTheDaemon, AJobStillLoadedAfterTheRemovalIsReportedAsRemaining) {
    DaemonVolume d;
    const std::string stray = "com.example.foo.stray";
    const std::string other = "org.other.agent";
    d.startLaunchd({stray, other});
    TempVolume& v = d.vol();
    v.makeBundle("/Applications/Foo.app",
                 {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.example.foo"}});
    v.mkdir("/Library/LaunchDaemons");
    for (const std::string& label : {stray, other}) {
        const std::string program = "/opt/" + label + "/run";
        const std::string plist = "/Library/LaunchDaemons/" + label + ".plist";
        installProgram(v, program);
        ASSERT_TRUE(platform::plist::writeXmlFile(
            plist,
            platform::plist::Dictionary{
                {"Label", label}, {"ProgramArguments", platform::plist::Array{program, "60"}}}));
        ASSERT_TRUE(platform::launchd::load(plist).ok);
        ASSERT_TRUE(std::filesystem::remove(v.host(plist)));
    }

    auto record = std::make_shared<InstalledApp>();
    record->name.set("Foo");
    record->installPath.set("/Applications/Foo.app");
    record->bundleId.set("com.example.foo");
    dispatch::MainQueue mainQueue;
    RemovalServices services;
    RemovalFlow flow(mainQueue, services, "Mac OS X 10.12.x later");
    flow.removesSystemItemsItself = true;
    flow.selected = record;
    flow.plan = RemovalFlow::planFor(*record);
    flow.confirmationEnded(RemovalFlow::kAlertYes);

    EXPECT_FALSE(v.exists("/Applications/Foo.app"));
    ASSERT_EQ(flow.outcome.remaining.size(), 1u);
    EXPECT_EQ(flow.outcome.remaining[0].kind, outcome::Remaining::Kind::LoadedJob);
    EXPECT_EQ(flow.outcome.remaining[0].label, stray);
    EXPECT_FALSE(flow.outcome.success);
    EXPECT_EQ(flow.resultName.find("successfully"), std::string::npos) << flow.resultName;
    EXPECT_NE(flow.resultName.find("registrations"), std::string::npos) << flow.resultName;
    for (const std::string& label : {stray, other})
        platform::launchd::unload(label);
}

}  // namespace
}  // namespace vendrel::test
