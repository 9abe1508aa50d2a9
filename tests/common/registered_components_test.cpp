// What an application registered with the system, on real temporary volumes: packages through their
// receipts and boms, launch jobs stopped (real processes) and removed with their programs, links,
// plug-ins, browser manifests and the system components that files alone cannot remove.
#include "common/registered_components.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <tuple>

#include "common/files.h"
#include "common/removal_context.h"
#include "common/removal_plan.h"
#include "platform/package_receipts.h"
#include "platform/plist.h"
#include "platform/process.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/macho.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using platform::receipts::EntryType;
using platform::receipts::PayloadEntry;
using test::TempVolume;

const std::string kApp = "/Applications/Foo.app";
const std::string kId = "com.foo.Foo";

std::string jobPlist(const std::string& label, const std::string& program) {
    return platform::plist::toXml(platform::plist::Value(
        platform::plist::Dictionary{{"Label", label}, {"Program", program}}));
}

std::chrono::system_clock::time_point at(int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// A package installed as the installer does it: its receipt, and its payload's files on disk.
void install(const TempVolume& vol, const std::string& id, const std::string& prefix, int64_t date,
             const std::vector<std::string>& files) {
    std::vector<PayloadEntry> payload;
    for (const auto& f : files) {
        payload.push_back({f, EntryType::File});
        const std::string logical = (prefix == "/" ? "" : prefix) + "/" + f;
        if (!vol.exists(logical))
            vol.write(logical, id);
    }
    ASSERT_TRUE(platform::receipts::writeReceipt({id, "1.0", prefix, at(date)}, payload));
}

plan::Plan planOf(const TempVolume& vol) {
    plan::Inputs in;
    in.installPath = kApp;
    in.appName = "Foo";
    in.bundleId = kId;
    in.userHome = vol.home();
    return plan::build(in);
}

// The whole removal of the registered items as root, in the removal's order.
void removeAsRoot(const TempVolume& vol, const plan::Plan& plan, const std::string& app = kApp) {
    RemovalContext context(Mode::Root, "/private/var/root", vol.home());
    plan::applyTo(context, plan, [](const plan::Item&) { return true; });
    registered::stopJobs(context, plan, true);
    files::moveToTrash(context, app);
    const auto withheld = registered::removeItems(context, plan, true);
    registered::forgetReceipts(context, plan, true, withheld);
}

class Registered : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.makeBundle(kApp, {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", kId}});
        vol.makeBundle("/Applications/Other.app",
                       {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other.Other"}});
        vol.mkdir("/private/var/root/.Trash");
        vol.mkdir(vol.home() + "/.Trash");
    }
    TempVolume vol;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
};

//   com.foo.pkg.app      /Applications/Foo.app                         installs the bundle
//   com.foo.pkg.support  /Library/Frameworks/FooKit.framework/...      same installation
//                        /Library/Application Support/Foo/engine.dylib
//                        /Library/Frameworks/Shared.framework/Shared   also org.other.pkg
//   com.foo.pkg.daemon   /Library/PrivilegedHelperTools/com.foo.helper + its job
//   com.foo.pkg.later    a day later: another installation, not the family's
TEST_F(Registered, APackageFamilyGoesWithItsFilesAndItsReceiptsGoLast) {
    install(vol, "com.foo.pkg.app", "/", 1'700'000'000,
            {"Applications/Foo.app/Contents/Info.plist"});
    install(vol, "com.foo.pkg.support", "/Library", 1'700'000'060,
            {"Frameworks/FooKit.framework/Versions/A/FooKit",
             "Application Support/Foo/engine.dylib", "Frameworks/Shared.framework/Shared"});
    vol.write("/Library/LaunchDaemons/com.foo.helper.plist",
              jobPlist("com.foo.helper", "/Library/PrivilegedHelperTools/com.foo.helper"));
    install(vol, "com.foo.pkg.daemon", "/", 1'700'000'030,
            {"Library/PrivilegedHelperTools/com.foo.helper",
             "Library/LaunchDaemons/com.foo.helper.plist"});
    install(vol, "com.foo.pkg.later", "/", 1'700'100'000, {"Library/Application Support/Later/x"});
    install(vol, "org.other.pkg", "/", 1'700'000'000,
            {"Library/Frameworks/Shared.framework/Shared"});

    const plan::Plan plan = planOf(vol);
    const auto receipt = [](const std::string& id, const char* ext) {
        return "/private/var/db/receipts/" + id + ext;
    };
    struct Expect {
        std::string path;
        bool listed, checked;
    };
    const std::vector<Expect> expected = {
        {"/Library/Frameworks/FooKit.framework", true, true},
        {"/Library/Application Support/Foo", true, true},
        {"/Library/PrivilegedHelperTools/com.foo.helper", true, true},
        {"/Library/LaunchDaemons/com.foo.helper.plist", true, true},
        {receipt("com.foo.pkg.app", ".bom"), true, true},
        {receipt("com.foo.pkg.support", ".plist"), true, true},
        {receipt("com.foo.pkg.daemon", ".bom"), true, true},
        {"/Library/Frameworks/Shared.framework/Shared", true, false},
        {"/Library/Frameworks/Shared.framework", false, false},
        {"/Library/Application Support/Later/x", false, false},
        {receipt("com.foo.pkg.later", ".plist"), false, false},
        {receipt("org.other.pkg", ".plist"), false, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const plan::Item* item = plan.find(e.path);
        ASSERT_EQ(item != nullptr, e.listed);
        if (item) {
            EXPECT_EQ(item->checked, e.checked) << item->reason;
        }
    }
    EXPECT_NE(
        plan.find("/Library/Frameworks/FooKit.framework")->evidence.find("com.foo.pkg.support"),
        std::string::npos);
    EXPECT_NE(
        plan.find("/Library/Frameworks/Shared.framework/Shared")->reason.find("org.other.pkg"),
        std::string::npos);

    removeAsRoot(vol, plan);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        EXPECT_EQ(vol.exists(e.path), !e.checked);
    }
    EXPECT_TRUE(vol.exists(receipt("org.other.pkg", ".bom")));
}

// A maker's folder the packages made in a Library folder goes whole when nothing else is in it,
// so that no empty folders stay behind; with anything else inside, only the files go.
TEST_F(Registered, AMakersFolderGoesWholeOnlyWhenItHoldsNothingButThePackagesFiles) {
    const std::string app = "/Applications/Bar Backup.app";
    vol.makeBundle(app,
                   {{"CFBundleName", "Bar Backup"}, {"CFBundleIdentifier", "com.barworks.backup"}});
    install(vol, "com.barworks.backup.pkg", "/", 1'700'000'000,
            {"Applications/Bar Backup.app/Contents/Info.plist",
             "Library/Application Support/Barworks/agent",
             "Library/Application Support/Barworks/Schedules/default.plist",
             "Library/Preferences/Barworks/defaults.plist", "usr/local/lib/barworks/libbar.dylib"});
    vol.write("/Library/Preferences/Barworks/notes.txt", "the administrator's");

    plan::Inputs in;
    in.installPath = app;
    in.appName = "Bar Backup";
    in.bundleId = "com.barworks.backup";
    in.userHome = vol.home();
    const plan::Plan plan = plan::build(in);
    const plan::Item* whole = plan.find("/Library/Application Support/Barworks");
    ASSERT_TRUE(whole) << "the maker's folder holding only the package's files";
    EXPECT_TRUE(whole->checked);
    EXPECT_NE(whole->evidence.find("com.barworks.backup.pkg"), std::string::npos);
    for (const char* kept : {"/Library/Preferences/Barworks", "/usr/local/lib/barworks"})
        EXPECT_FALSE(plan.find(kept)) << kept;
    for (const char* file :
         {"/Library/Preferences/Barworks/defaults.plist", "/usr/local/lib/barworks/libbar.dylib"})
        EXPECT_TRUE(plan.find(file) && plan.find(file)->checked) << file;

    removeAsRoot(vol, plan, app);
    EXPECT_FALSE(vol.exists("/Library/Application Support/Barworks"));
    EXPECT_FALSE(vol.exists("/Library/Preferences/Barworks/defaults.plist"));
    EXPECT_TRUE(vol.exists("/Library/Preferences/Barworks/notes.txt"));
    EXPECT_TRUE(vol.exists("/usr/local/lib/barworks"));
    EXPECT_FALSE(vol.exists("/private/var/db/receipts/com.barworks.backup.pkg.plist"));
}

// Whether another package lists a file of the family is decided by its full payload, under its
// own prefix: a bom that lists the file below another prefix claims it; a bom that uses all the
// file's names in other paths, and one whose prefix does not hold the file, do not.
TEST_F(Registered, AnotherPackageClaimsAFileOnlyWhereItsPayloadListsIt) {
    install(vol, "com.foo.pkg.app", "/", 1'700'000'000,
            {"Applications/Foo.app/Contents/Info.plist"});
    install(vol, "com.foo.pkg.support", "/", 1'700'000'060,
            {"Library/Application Support/Foo/engine.dylib",
             "Library/Application Support/Foo/data/x.dat", "Library/Foo Tools/tool"});
    install(vol, "org.other.a", "/Library", 1'600'000'000,
            {"Application Support/Foo/engine.dylib"});
    install(vol, "org.other.b", "/", 1'600'000'000,
            {"Library/Application Support/Foo Tools/tool", "Library/data/Foo/x.dat"});
    install(vol, "org.other.c", "/Applications", 1'600'000'000,
            {"Library/Application Support/Foo/data/x.dat"});

    const plan::Plan plan = planOf(vol);
    const auto engine = std::find_if(
        plan.registered.begin(), plan.registered.end(),
        [](const auto& c) { return c.path == "/Library/Application Support/Foo/engine.dylib"; });
    ASSERT_NE(engine, plan.registered.end());
    EXPECT_FALSE(engine->checked);
    EXPECT_NE(engine->reason.find("org.other.a"), std::string::npos) << engine->reason;
    for (const char* ours :
         {"/Library/Application Support/Foo/data/x.dat", "/Library/Foo Tools/tool"})
        EXPECT_TRUE(plan.find(ours) && plan.find(ours)->checked) << ours;
    // The application's own folder holds the other package's file: it cannot go whole.
    const plan::Item* own = plan.find("/Library/Application Support/Foo");
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->checked);
    EXPECT_NE(own->reason.find("Foo/engine.dylib, which stays"), std::string::npos) << own->reason;
    removeAsRoot(vol, plan);
    EXPECT_TRUE(vol.exists("/Library/Application Support/Foo/engine.dylib"));
    EXPECT_FALSE(vol.exists("/Library/Application Support/Foo/data/x.dat"));
    EXPECT_FALSE(vol.exists("/Library/Foo Tools/tool"));
    for (const char* theirs :
         {"/Library/Application Support/Foo Tools/tool", "/Library/data/Foo/x.dat",
          "/Applications/Library/Application Support/Foo/data/x.dat"})
        EXPECT_TRUE(vol.exists(theirs)) << theirs;
}

TEST_F(Registered, AReceiptIsForgottenOnlyWhenItsFilesWent) {
    install(
        vol, "com.foo.Foo.pkg", "/", 1'700'000'000,
        {"Applications/Foo.app/Contents/Info.plist", "Library/Frameworks/FooKit.framework/FooKit",
         "Library/Application Support/Foo/engine.dylib"});
    plan::Plan plan = planOf(vol);
    ASSERT_TRUE(plan.find("/Library/Frameworks/FooKit.framework"));
    plan.find("/Library/Frameworks/FooKit.framework")->checked = false;  // the user keeps it

    removeAsRoot(vol, plan);
    EXPECT_FALSE(vol.exists("/Library/Application Support/Foo"));
    EXPECT_TRUE(vol.exists("/Library/Frameworks/FooKit.framework/FooKit"));
    EXPECT_TRUE(vol.exists("/private/var/db/receipts/com.foo.Foo.pkg.plist"));
    EXPECT_TRUE(vol.exists("/private/var/db/receipts/com.foo.Foo.pkg.bom"));
}

TEST_F(Registered, AHostileReceiptRemovesNothing) {
    install(vol, "com.foo.Foo.pkg", "/", 1'700'000'000,
            {"Applications/Foo.app/Contents/Info.plist", "Library/Application Support/Foo/x"});
    // Truncated: the bom reads as absent, the package's files are not known to be its own.
    const std::string bom = vol.read("/private/var/db/receipts/com.foo.Foo.pkg.bom");
    vol.write("/private/var/db/receipts/com.foo.Foo.pkg.bom", bom.substr(0, bom.size() / 2));
    // A receipt whose prefix climbs out, naming a bom that lists everything below it.
    vol.write("/private/var/db/receipts/com.foo.Foo.evil.plist",
              platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                  {"PackageIdentifier", "com.foo.Foo.evil"}, {"InstallPrefixPath", "../.."}})));
    vol.write("/private/var/db/receipts/com.foo.Foo.evil.bom",
              platform::receipts::toBom({{"Users/tester/Documents/thesis.txt", EntryType::File}}));
    vol.write(vol.home() + "/Documents/thesis.txt", "years of work");

    const plan::Plan plan = planOf(vol);
    for (const auto& c : plan.registered)
        EXPECT_NE(c.kind, registered::Kind::PackageFile) << c.path;
    removeAsRoot(vol, plan);
    EXPECT_TRUE(vol.exists(vol.home() + "/Documents/thesis.txt"));
}

// Jobs: a root helper and a user agent, both running (real processes), programs outside the bundle;
// a job whose program lies behind a link; a job whose program another package owns.
TEST_F(Registered, JobsAreStoppedThenRemovedWithTheirPrograms) {
    const std::string helper = "/Library/PrivilegedHelperTools/com.foo.Foo.helper";
    const std::string agent = vol.home() + "/Library/Application Support/com.foo.Foo/agent";
    test::installProgram(vol, helper);
    test::installProgram(vol, agent);
    vol.write("/Library/LaunchDaemons/com.foo.Foo.helper.plist",
              jobPlist("com.foo.Foo.helper", helper));
    vol.write(vol.home() + "/Library/LaunchAgents/com.foo.Foo.agent.plist",
              jobPlist("com.foo.Foo.agent", agent));
    // Behind a link: the program is not followed, the folder the link names stays whole.
    vol.write("/opt/real/tool", "not the application's");
    vol.symlink(vol.root() + "/opt/real", "/Library/Application Support/com.foo.Foo-tools");
    vol.write(
        "/Library/LaunchAgents/com.foo.Foo.linked.plist",
        jobPlist("com.foo.Foo.linked", "/Library/Application Support/com.foo.Foo-tools/tool"));
    // Climbing out of its folder.
    vol.write("/Library/LaunchAgents/com.foo.Foo.climb.plist",
              jobPlist("com.foo.Foo.climb",
                       "/Library/PrivilegedHelperTools/com.foo.x/../../../etc/passwd"));
    vol.write("/etc/passwd", "root");
    // Another package installed this job's program: the job would be left half removed.
    const std::string shared = "/Library/PrivilegedHelperTools/com.foo.Foo.shared";
    vol.write("/Library/LaunchDaemons/com.foo.Foo.shared.plist",
              jobPlist("com.foo.Foo.shared", shared));
    install(vol, "org.other.pkg", "/", 1'700'000'000, {shared.substr(1)});

    test::Child helperProcess(vol.host(helper));
    test::Child agentProcess(vol.host(agent));
    ASSERT_EQ(platform::runningPrograms({helper, agent}).size(), 2u);

    const plan::Plan plan = planOf(vol);
    ASSERT_TRUE(plan.find(helper));
    const auto program =
        std::find_if(plan.registered.begin(), plan.registered.end(),
                     [&](const registered::Component& c) { return c.path == helper; });
    ASSERT_NE(program, plan.registered.end());
    EXPECT_EQ(program->kind, registered::Kind::JobProgram);
    EXPECT_EQ(program->pair, "/Library/LaunchDaemons/com.foo.Foo.helper.plist");
    const plan::Item* sharedJob = plan.find("/Library/LaunchDaemons/com.foo.Foo.shared.plist");
    ASSERT_TRUE(sharedJob);
    EXPECT_FALSE(sharedJob->checked);
    EXPECT_NE(sharedJob->reason.find("org.other.pkg"), std::string::npos);
    EXPECT_FALSE(plan.find("/opt/real/tool"));
    EXPECT_FALSE(plan.find("/etc/passwd"));

    removeAsRoot(vol, plan);
    EXPECT_TRUE(helperProcess.killedWithin(std::chrono::seconds(5)));
    EXPECT_TRUE(agentProcess.killedWithin(std::chrono::seconds(5)));
    EXPECT_TRUE(platform::runningPrograms({helper, agent}).empty());
    for (const auto& gone :
         {helper, agent, std::string("/Library/LaunchDaemons/com.foo.Foo.helper.plist"),
          vol.home() + "/Library/LaunchAgents/com.foo.Foo.agent.plist"})
        EXPECT_FALSE(vol.exists(gone)) << gone;
    for (const auto& kept : {std::string("/opt/real/tool"), std::string("/etc/passwd"), shared,
                             std::string("/Library/LaunchDaemons/com.foo.Foo.shared.plist")})
        EXPECT_TRUE(vol.exists(kept)) << kept;
}

// A job whose program the user kept keeps its property list too: never half removed.
TEST_F(Registered, AJobStaysWhileItsProgramStays) {
    const std::string helper = "/Library/PrivilegedHelperTools/com.foo.Foo.helper";
    vol.write(helper, "program");
    vol.write("/Library/LaunchDaemons/com.foo.Foo.helper.plist",
              jobPlist("com.foo.Foo.helper", helper));
    plan::Plan plan = planOf(vol);
    ASSERT_TRUE(plan.find(helper));
    // Whichever half the user keeps, the other half says it stays with that one.
    const std::string job = "/Library/LaunchDaemons/com.foo.Foo.helper.plist";
    for (const auto& [unchecked, keptOne, says] :
         {std::tuple{helper, job, "kept with its program " + helper},
          std::tuple{job, helper, "kept with the launch job " + job}}) {
        SCOPED_TRACE(unchecked);
        plan::Plan choice = plan;
        choice.find(unchecked)->checked = false;
        EXPECT_EQ(plan::keepJobsWhole(choice), std::vector<std::string>{keptOne});
        EXPECT_FALSE(choice.find(keptOne)->checked);
        EXPECT_EQ(choice.find(keptOne)->reason.rfind(says, 0), 0u) << choice.find(keptOne)->reason;
    }
    plan.find(helper)->checked = false;
    removeAsRoot(vol, plan);
    EXPECT_TRUE(vol.exists(helper));
    EXPECT_TRUE(vol.exists("/Library/LaunchDaemons/com.foo.Foo.helper.plist"));
}

TEST_F(Registered, LinksPlugInsManifestsAndSystemComponentsAreFoundWithWhatHappensToThem) {
    const std::string nativeHosts =
        vol.home() + "/Library/Application Support/Google/Chrome/NativeMessagingHosts";
    vol.symlink(kApp + "/Contents/MacOS/foo", "/usr/local/bin/foo");
    vol.symlink("../../../Applications/Foo.app/Contents/Resources/bar", "/usr/local/bin/bar");
    vol.symlink("/Applications/Other.app/Contents/MacOS/other", "/usr/local/bin/other");
    vol.makeBundle(vol.home() + "/Library/Input Methods/FooInput.app",
                   {{"CFBundleIdentifier", kId + ".inputmethod"}});
    vol.makeBundle("/Library/QuickLook/OtherLook.qlgenerator",
                   {{"CFBundleIdentifier", "org.other.Other.quicklook"}});
    vol.write(nativeHosts + "/com.foo.native.json",
              R"({"name": "com.foo.native", "path": ")" + kApp + R"(/Contents/MacOS/host"})");
    vol.write(nativeHosts + "/org.other.json", R"({"path": "/Applications/Other.app/x"})");
    vol.makeBundle("/Library/Extensions/FooVPN.kext", {{"CFBundleIdentifier", kId + ".kext"}});
    const std::string sysext = "/Library/SystemExtensions/0A1B2C3D-0000-4000-8000-000000000001/" +
                               kId + ".vpn.systemextension";
    vol.makeBundle(sysext, {{"CFBundleIdentifier", kId + ".vpn"}});
    vol.write("/Library/Preferences/com.apple.networkextension.plist",
              "...<string>" + kId + ".vpn</string>...");
    vol.write(vol.home() +
                  "/Library/Application "
                  "Support/com.apple.backgroundtaskmanagementagent/backgrounditems.btm",
              "bookmark file://" + kApp + "/ data");

    const plan::Plan plan = planOf(vol);
    struct Expect {
        std::string path;
        bool listed;
        bool hasSteps;
        bool goes;
    };
    const std::vector<Expect> expected = {
        {"/usr/local/bin/foo", true, false, true},
        {"/usr/local/bin/bar", true, false, true},
        {"/usr/local/bin/other", false, false, false},
        {vol.home() + "/Library/Input Methods/FooInput.app", true, false, true},
        {"/Library/QuickLook/OtherLook.qlgenerator", false, false, false},
        {nativeHosts + "/com.foo.native.json", true, false, true},
        {nativeHosts + "/org.other.json", false, false, false},
        {"/Library/Extensions/FooVPN.kext", true, true, true},
        {sysext, true, true, false},
        {"network extension configuration of " + kId, true, true, false},
        {"login item Foo", true, true, false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const plan::Item* item = plan.find(e.path);
        ASSERT_EQ(item != nullptr, e.listed);
        if (!item)
            continue;
        EXPECT_TRUE(item->checked) << item->reason;
        const auto c =
            std::find_if(plan.registered.begin(), plan.registered.end(),
                         [&](const registered::Component& r) { return r.path == e.path; });
        ASSERT_NE(c, plan.registered.end());
        EXPECT_EQ(!c->steps.empty(), e.hasSteps) << c->steps;
    }
    removeAsRoot(vol, plan);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        if (e.path.front() == '/') {
            EXPECT_EQ(vol.exists(e.path), !e.goes);
        }
    }
    EXPECT_TRUE(vol.exists("/Library/Preferences/com.apple.networkextension.plist"));
}

// A plan without the finder's items (engine only) still reads every property list its removers
// found as a job: a daemon only the maker's list names gets its label and its own helper as its
// pair; one that runs a shell gets its label and leaves the shell alone.
TEST_F(Registered, AJobFoundByTheRemovalListIsAJobInAnEngineOnlyPlan) {
    const std::string tunnel = "/Library/LaunchDaemons/net.tunnelworks.tunneld.plist";
    const std::string helper = "/Library/PrivilegedHelperTools/net.tunnelworks.tunneld";
    const std::string shell = "/Library/LaunchDaemons/net.tunnelworks.cleanup.plist";
    vol.write(helper, "helper");
    vol.write(tunnel, jobPlist("net.tunnelworks.tunneld", helper));
    vol.write("/bin/sh", "the system's shell");
    vol.write(shell, jobPlist("net.tunnelworks.cleanup", "/bin/sh"));
    plan::Inputs in;
    in.installPath = kApp;
    in.appName = "Foo";
    in.bundleId = kId;
    in.userHome = vol.home();
    in.withFinder = false;
    in.commandList = "rm -f " + tunnel + ";rm -f " + shell;
    const plan::Plan plan = plan::build(in);
    const auto component = [&](const std::string& path) {
        return std::find_if(plan.registered.begin(), plan.registered.end(),
                            [&](const registered::Component& c) { return c.path == path; });
    };
    ASSERT_NE(component(tunnel), plan.registered.end());
    EXPECT_EQ(component(tunnel)->kind, registered::Kind::LaunchJob);
    EXPECT_EQ(component(tunnel)->label, "net.tunnelworks.tunneld");
    EXPECT_EQ(component(tunnel)->pair, helper);
    ASSERT_TRUE(plan.find(helper));
    EXPECT_TRUE(plan.find(helper)->checked);
    ASSERT_NE(component(shell), plan.registered.end());
    EXPECT_EQ(component(shell)->label, "net.tunnelworks.cleanup");
    EXPECT_TRUE(component(shell)->pair.empty());
    EXPECT_FALSE(plan.find("/bin/sh"));
    ASSERT_TRUE(plan.find(shell));
    EXPECT_TRUE(plan.find(shell)->checked);

    removeAsRoot(vol, plan);
    for (const auto& gone : {tunnel, helper, shell})
        EXPECT_FALSE(vol.exists(gone)) << gone;
    EXPECT_TRUE(vol.exists("/bin/sh"));
}

// A job of the application takes its program along wherever it lies, but never a tool it merely
// calls: an interpreter or what a package manager installed stays, and the job goes alone.
TEST_F(Registered, AJobsProgramGoesWithItUnlessItIsAToolOthersCall) {
    struct Case {
        std::string label;
        std::string program;
        bool programGoes;
    };
    const std::vector<Case> cases = {
        {"com.foo.Foo.updater", "/usr/local/libexec/fooupdated", true},
        {"com.foo.Foo.vmnet", "/Library/Application Support/Foo Labs/vmnet-daemon", true},
        {"com.foo.Foo.server", "/usr/local/bin/node", false},
        {"com.foo.Foo.script", "/usr/local/bin/python3.12", false},
        {"com.foo.Foo.brewed", "/opt/homebrew/Cellar/footool/1.0/bin/footool", false},
        {"com.foo.Foo.ported", "/opt/local/bin/footool", false},
    };
    for (const Case& c : cases) {
        vol.write(c.program, "#!/bin/sh\n");
        vol.write("/Library/LaunchDaemons/" + c.label + ".plist", jobPlist(c.label, c.program));
    }
    const plan::Plan plan = planOf(vol);
    removeAsRoot(vol, plan);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_FALSE(vol.exists("/Library/LaunchDaemons/" + c.label + ".plist"));
        EXPECT_EQ(vol.exists(c.program), !c.programGoes);
    }
}

// Configuration profiles: only the system removes one, so a profile that names the application's
// identifier (or one of its family) or its developer's team is named in the plan with its steps and
// reported as remaining; Apple's own and another maker's are not named (a longer identifier is only
// by the maker's prefix, which no other installed application shares here), and no profile file is
// ever removed.
TEST_F(Registered, AProfileOfTheApplicationIsNamedWithItsStepsAndNoOtherIs) {
    vol.write(kApp + "/Contents/MacOS/Foo", test::signedMachO(kId, "FOOTEAM123"));
    vol.makeBundle(
        kApp,
        {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", kId}, {"CFBundleExecutable", "Foo"}});
    const std::string store = "/private/var/db/ConfigurationProfiles/Store";
    struct Case {
        const char* file;
        std::string text;
        bool named;
    };
    const Case cases[] = {
        {"foo-vpn.plist", "<key>PayloadIdentifier</key><string>" + kId + ".vpn.profile</string>",
         true},
        {"foo-filter.plist", "<key>TeamIdentifier</key><string>FOOTEAM123</string>", true},
        {"apple-mdm.plist", "<string>com.apple.mdm</string><string>com.apple.security</string>",
         false},
        {"other.plist", "<string>org.other.Other</string><string>OTHERTEAM1</string>", false},
        // Not of the application's family, but under its maker's prefix com.foo, which no other
        // installed application uses: named on that evidence.
        {"longer-id.plist", "<string>" + kId + "bar.filter</string><string>x" + kId + "</string>",
         true},
        {"other-maker.plist", "<string>com.foobar.filter</string><string>xcom.foo.x</string>",
         false},
        {"longer-team.plist", "<string>FOOTEAM1234</string>", false},
    };
    for (const Case& c : cases)
        vol.write(store + "/" + c.file, c.text);

    const plan::Plan plan = planOf(vol);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
        const auto found = std::find_if(
            plan.registered.begin(), plan.registered.end(), [&](const registered::Component& r) {
                return r.source == "configuration profile" &&
                       r.evidence.rfind(store + "/" + c.file + " ", 0) == 0;
            });
        ASSERT_EQ(found != plan.registered.end(), c.named);
        if (!c.named)
            continue;
        EXPECT_EQ(found->kind, registered::Kind::SystemComponent);
        EXPECT_NE(found->path.find(stem), std::string::npos) << found->path;
        EXPECT_NE(found->steps.find("Device Management"), std::string::npos) << found->steps;
        const plan::Item* item = plan.find(found->path);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->kind, plan::Kind::SystemComponent);
        EXPECT_TRUE(item->checked);
    }
    removeAsRoot(vol, plan);
    for (const Case& c : cases)
        EXPECT_TRUE(vol.exists(store + "/" + c.file)) << c.file;
}

// The user's login items are kept in one store for every application: only a store that names the
// application's bundle or identifier (not a longer identifier) makes it a login item of its own.
TEST_F(Registered, ALoginItemIsTheApplicationsOnlyWhenTheStoreNamesIt) {
    const std::string store = vol.home() + "/Library/Preferences/com.apple.loginitems.plist";
    struct Case {
        const char* what;
        std::string text;
        bool named;
    };
    const Case cases[] = {
        {"its identifier", "<string>" + kId + "</string>", true},
        {"its bundle", "file://" + kApp + "/", true},
        {"a longer identifier", "<string>" + kId + "bar</string><string>" + kId + "-beta</string>",
         false},
        {"another application", "file:///Applications/Other.app/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vol.write(store, c.text);
        const plan::Plan plan = planOf(vol);
        const bool named = std::any_of(
            plan.registered.begin(), plan.registered.end(),
            [](const registered::Component& r) { return r.kind == registered::Kind::LoginItem; });
        EXPECT_EQ(named, c.named);
    }
}

// Deleting at once instead of trashing holds for a link that dangles once the bundle is gone,
// which takes its own path past the toolkit's existence test.
TEST_F(Registered, DeletingAtOnceTakesADanglingLinkWithoutTrashingIt) {
    vol.symlink(kApp + "/Contents/MacOS/foo", "/usr/local/bin/foo");
    const plan::Plan plan = planOf(vol);
    ASSERT_NE(plan.find("/usr/local/bin/foo"), nullptr);

    RemovalContext context(Mode::Root, "/private/var/root", vol.home());
    context.deleteAtOnce = true;
    plan::applyTo(context, plan, [](const plan::Item&) { return true; });
    files::moveToTrash(context, kApp);
    registered::removeItems(context, plan, true);

    EXPECT_FALSE(vol.exists("/usr/local/bin/foo"));
    EXPECT_TRUE(std::filesystem::is_empty(vol.host("/private/var/root/.Trash")));
    EXPECT_TRUE(context.trashed.empty());
}

}  // namespace
}  // namespace vendrel

namespace vendrel {
namespace {

// What the maker registered under its own identifier prefix ("com.foo" of "com.foo.Foo"), not
// under the application's: a VPN client's kernel extension, its system extension, a profile, a
// privileged helper without a job, a launch daemon with its helper, an input method. Each is
// listed with the maker's prefix in its evidence while no other installed application's
// identifier lies under the prefix; with a sibling "com.foo.Bar" installed, the prefix is no
// evidence and none is listed.
TEST_F(Registered, TheMakersPrefixIsEvidenceOnlyWhileNoOtherApplicationShareIt) {
    const std::string kext = "/Library/Extensions/FooNet.kext";
    const std::string sysext =
        "/Library/SystemExtensions/0A1B2C3D-0000-4000-8000-000000000002/"
        "com.foo.tunnel.systemextension";
    const std::string profile = "/private/var/db/ConfigurationProfiles/Store/vpn.plist";
    const std::string lonelyHelper = "/Library/PrivilegedHelperTools/com.foo.installerd";
    const std::string daemonJob = "/Library/LaunchDaemons/com.foo.netd.plist";
    const std::string daemonProgram = "/Library/PrivilegedHelperTools/com.foo.netd";
    const std::string inputMethod = vol.home() + "/Library/Input Methods/FooKeys.app";
    const std::string systemKext = "/System/Library/Extensions/FooNet.kext";
    vol.makeBundle(kext, {{"CFBundleIdentifier", "com.foo.netfilter"}});
    vol.makeBundle(systemKext, {{"CFBundleIdentifier", "com.foo.netfilter"}});
    vol.makeBundle(sysext, {{"CFBundleIdentifier", "com.foo.tunnel"}});
    vol.write(profile, "<key>PayloadIdentifier</key><string>com.foo.vpn.profile</string>");
    vol.write(lonelyHelper, "helper");
    vol.write(daemonProgram, "daemon");
    vol.write(daemonJob, jobPlist("com.foo.netd", daemonProgram));
    vol.makeBundle(inputMethod, {{"CFBundleIdentifier", "com.foo.keys"}});

    // A sibling in the Trash counts too: a removal beside this one has just moved it there.
    for (const std::string& siblingAt :
         {std::string(), vol.home() + "/.Trash/Bar.app", std::string("/Applications/Bar.app")}) {
        SCOPED_TRACE(siblingAt.empty() ? "no other com.foo"
                                       : "a sibling com.foo.Bar at " + siblingAt);
        const bool sibling = !siblingAt.empty();
        if (sibling)
            vol.makeBundle(siblingAt,
                           {{"CFBundleName", "Bar"}, {"CFBundleIdentifier", "com.foo.Bar"}});
        const plan::Plan plan = planOf(vol);
        const auto component = [&](const std::string& path) -> const registered::Component* {
            for (const auto& c : plan.registered)
                if (c.path == path || (path == profile && c.evidence.starts_with(profile + " ")))
                    return &c;
            return nullptr;
        };
        for (const auto& path :
             {kext, sysext, profile, lonelyHelper, daemonJob, daemonProgram, inputMethod}) {
            SCOPED_TRACE(path);
            const registered::Component* c = component(path);
            ASSERT_EQ(c != nullptr, !sibling);
            if (!c)
                continue;
            const plan::Item* item = plan.find(c->path);
            ASSERT_TRUE(item);
            EXPECT_TRUE(item->checked) << item->reason;
            if (c->kind != registered::Kind::JobProgram) {
                EXPECT_NE(c->evidence.find("maker's identifier prefix com.foo"), std::string::npos)
                    << c->evidence;
            }
        }
        EXPECT_FALSE(plan.find(systemKext));
        if (const registered::Component* job = component(daemonJob)) {
            EXPECT_EQ(job->pair, daemonProgram);
        }
        if (!sibling) {
            EXPECT_NE(component(profile)->steps.find("Profiles"), std::string::npos);
            EXPECT_FALSE(component(sysext)->steps.empty());
        }
    }
}

// Extensions the application installed in browsers, each with its evidence: Chromium-family
// "External Extensions" files whose crx lies in the bundle (its path written plainly or with
// JSON's "\/") or that the application's package installed; a Safari extension named exactly like
// the application; a Firefox distribution extension the application's package put in Firefox's
// bundle, and a global Firefox extension entry that points into the bundle. Another
// application's files in the same folders stay.
TEST_F(Registered, BrowserExtensionsTheApplicationInstalledGoAndOthersStay) {
    const std::string chrome =
        vol.home() + "/Library/Application Support/Google/Chrome/External Extensions/";
    const std::string edge = "/Library/Application Support/Microsoft Edge/External Extensions/";
    const std::string brave =
        "/Library/Application Support/BraveSoftware/Brave-Browser/External Extensions/";
    const std::string safari = vol.home() + "/Library/Safari/Extensions/";
    const std::string firefox = "/Applications/Firefox.app";
    const std::string distribution = firefox + "/Contents/Resources/distribution/extensions/";
    const std::string mozilla = vol.home() +
                                "/Library/Application Support/Mozilla/Extensions/"
                                "{ec8030f7-c20a-464f-9b0e-13a3a9e97384}/";
    vol.makeBundle(firefox,
                   {{"CFBundleName", "Firefox"}, {"CFBundleIdentifier", "org.mozilla.firefox"}});
    struct Case {
        std::string path;
        std::string content;
        bool listed;
    };
    const std::vector<Case> cases = {
        {chrome + "aaaabbbbccccddddeeeeffffgggghhhh.json",
         R"({"external_crx": ")" + kApp +
             R"(/Contents/Resources/foo.crx", "external_version": "1"})",
         true},
        {edge + "bbbbccccddddeeeeffffgggghhhhiiii.json",
         R"({"external_crx": "\/Applications\/Foo.app\/Contents\/Resources\/foo.crx"})", true},
        {brave + "ccccddddeeeeffffgggghhhhiiiijjjj.json",
         R"({"external_update_url": "https://clients2.google.com/service/update2/crx"})", true},
        {chrome + "ddddeeeeffffgggghhhhiiiijjjjkkkk.json",
         R"({"external_crx": "/Applications/Other.app/Contents/Resources/o.crx"})", false},
        {chrome + "eeeeffffgggghhhhiiiijjjjkkkkllll.json",
         R"({"external_update_url": "https://clients2.google.com/service/update2/crx"})", false},
        {safari + "Foo.safariextz", "xar!", true},
        {safari + "Other.safariextz", "xar!", false},
        {safari + "Foo Tools.safariextz", "xar!", false},
        {distribution + "{0b7e3a52-7b7a-4d0c-9a0b-3f7a0e0c1d11}.xpi", "PK", true},
        {distribution + "other@example.org.xpi", "PK", false},
        // An id in the form of an address names its maker by the domain ("com.foo").
        {distribution + "sync@foo.com.xpi", "PK", true},
        {distribution + "sync@foobar.com.xpi", "PK", false},
        {mozilla + "foo@foo.example", kApp + "/Contents/Resources/firefox-extension\n", true},
        {mozilla + "other@example.org", "/Applications/Other.app/Contents/Resources/ext\n", false},
    };
    for (const Case& c : cases)
        vol.write(c.path, c.content);
    install(vol, "com.foo.Foo.browsers", "/", 1'700'000'000,
            {cases[2].path.substr(1), cases[8].path.substr(1)});

    const plan::Plan plan = planOf(vol);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const plan::Item* item = plan.find(c.path);
        ASSERT_EQ(item != nullptr, c.listed);
        if (item) {
            EXPECT_TRUE(item->checked) << item->reason;
            EXPECT_FALSE(item->evidence.empty());
        }
    }
    removeAsRoot(vol, plan);
    for (const Case& c : cases)
        EXPECT_EQ(vol.exists(c.path), !c.listed) << c.path;
}

}  // namespace
}  // namespace vendrel
