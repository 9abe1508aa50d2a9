// The look again after a removal, on a real temporary volume: what the application registered with
// the system and the plan did not hold (a job, a privileged helper, a kernel extension, a link into
// the removed bundle) is found once more and reported as remaining, with what to do, and the
// removal is then no success; what the user kept and what belongs to another application is not
// reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_plan.h"
#include "platform/plist.h"
#include "tests/support/env.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using outcome::Remaining;
using test::TempVolume;

const std::string kApp = "/Applications/Foo.app";
const std::string kId = "com.foo.Foo";

class LookAgain : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.makeBundle(kApp, {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", kId}});
        vol.makeBundle("/Applications/Other.app",
                       {{"CFBundleName", "Other"}, {"CFBundleIdentifier", "org.other.Other"}});
        vol.mkdir("/private/var/root/.Trash");
        vol.mkdir(vol.home() + "/.Trash");
        vol.mkdir("/usr/local/bin");
        // Before the plan: an input method the user keeps, and another application's link.
        vol.makeBundle(inputMethod, {{"CFBundleIdentifier", kId + ".input"}});
        vol.symlink("/Applications/Other.app/Contents/MacOS/other", "/usr/local/bin/other");
    }

    plan::Plan plan() const {
        plan::Inputs in;
        in.installPath = kApp;
        in.appName = "Foo";
        in.bundleId = kId;
        in.userHome = vol.home();
        plan::Plan p = plan::build(in);
        if (plan::Item* kept = p.find(inputMethod))
            kept->checked = false;
        return p;
    }

    outcome::Removal remove(const plan::Plan& p) {
        RemovalContext context(Mode::Root, "/private/var/root", vol.home());
        executor::Options options;
        options.asRoot = true;
        return executor::execute(p, context, options);
    }

    TempVolume vol;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    const std::string inputMethod = vol.home() + "/Library/Input Methods/FooInput.app";
};

TEST_F(LookAgain, NothingRemainsAfterAWholeRemoval) {
    const plan::Plan p = plan();
    ASSERT_TRUE(p.find(inputMethod));
    const outcome::Removal out = remove(p);
    EXPECT_TRUE(out.bundleGone);
    EXPECT_EQ(out.remaining.size(), 0u);
    EXPECT_TRUE(out.success);
    EXPECT_TRUE(vol.exists(inputMethod));
    EXPECT_TRUE(vol.exists("/usr/local/bin/other"));
}

TEST_F(LookAgain, RegistrationsThePlanDidNotHoldAreReportedAsRemaining) {
    const plan::Plan p = plan();
    // Made after the plan was built: an installer of the application ran meanwhile.
    const std::string job = "/Library/LaunchDaemons/" + kId + ".late.plist";
    vol.write(job, platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                       {"Label", kId + ".late"}, {"Program", "/usr/bin/true"}})));
    vol.write("/Library/PrivilegedHelperTools/" + kId + ".helper", "helper");
    vol.makeBundle("/Library/Extensions/FooNet.kext", {{"CFBundleIdentifier", kId + ".net"}});
    vol.symlink(kApp + "/Contents/MacOS/foo", "/usr/local/bin/foo");

    const outcome::Removal out = remove(p);
    EXPECT_TRUE(out.bundleGone);
    struct Expect {
        std::string path;
        Remaining::Kind kind;
    };
    const std::vector<Expect> expected = {
        {job, Remaining::Kind::LaunchJob},
        {"/Library/PrivilegedHelperTools/" + kId + ".helper", Remaining::Kind::PrivilegedHelper},
        {"/Library/Extensions/FooNet.kext", Remaining::Kind::KernelExtension},
        {"/usr/local/bin/foo", Remaining::Kind::CommandLineLink},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const auto it = std::find_if(out.remaining.begin(), out.remaining.end(),
                                     [&](const Remaining& r) { return r.path == e.path; });
        ASSERT_NE(it, out.remaining.end());
        EXPECT_EQ(it->kind, e.kind);
        if (e.kind == Remaining::Kind::LaunchJob) {
            EXPECT_EQ(it->label, kId + ".late");
        }
        if (e.kind == Remaining::Kind::KernelExtension) {
            EXPECT_FALSE(it->steps.empty());
        }
    }
    EXPECT_EQ(out.remaining.size(), expected.size());
    EXPECT_FALSE(out.success);
}

}  // namespace
}  // namespace vendrel
