// The leftover finder on the command line, run as a real process on temporary volumes:
// `analyze --leftovers` shows the findings with evidence and size, `remove` asks with them,
// removes them with the rest unless --engine-only, reports where each went, and `restore`
// puts them back.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

class VendrelLeftovers : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.mkdir("/Applications/Vendrel.app/Contents");
        vol.makeBundle("/Applications/Foo.app",
                       {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "org.foo.Foo"}});
        vol.makeBundle("/Applications/Foo Beta.app",
                       {{"CFBundleName", "Foo Beta"}, {"CFBundleIdentifier", "org.foo.Foo.beta"}});
        vol.write(lib + "/HTTPStorages/org.foo.Foo/cookies", "12345");
        vol.write(lib + "/WebKit/org.foo.Foo/db", "123");
        vol.write(lib + "/HTTPStorages/org.foo.Foo.beta/cookies", "beta");
        vol.write(vol.home() + "/Documents/Foo/letter.txt", "the user's");
    }

    test::ProgramOutput vendrel(const std::vector<std::string>& args) {
        return test::runVendrel(args, /*withErrors=*/true);
    }

    test::TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    test::ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string("/Applications/Vendrel.app")};
};

TEST_F(VendrelLeftovers, AnalyzeListsFindingsWithEvidenceAndSize) {
    auto run = vendrel({"analyze", "Foo", "--leftovers", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    ASSERT_EQ(out.at("leftovers").size(), 2u) << run.out;
    const auto& first = out.at("leftovers")[0];
    EXPECT_EQ(first.at("path"), lib + "/HTTPStorages/org.foo.Foo");
    EXPECT_EQ(first.at("location"), "~/Library/HTTPStorages");
    EXPECT_EQ(first.at("rule"), "identifier");
    EXPECT_EQ(first.at("evidence"), "org.foo.Foo");
    EXPECT_EQ(first.at("sizeBytes"), 5);
    EXPECT_EQ(first.at("system"), false);
    EXPECT_EQ(out.at("leftovers")[1].at("path"), lib + "/WebKit/org.foo.Foo");
    EXPECT_EQ(out.at("leftoversSizeBytes"), 8);

    auto text = vendrel({"analyze", "Foo", "--leftovers"});
    ASSERT_EQ(text.exitCode, 0) << text.out;
    EXPECT_NE(text.out.find("Leftovers beyond the bundle: 2 items"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("(identifier: org.foo.Foo)"), std::string::npos) << text.out;
}

// One listing: what `analyze --leftovers` lists carries the plan's check state and reason,
// exactly as `plan` gives them.
TEST_F(VendrelLeftovers, AnalyzeSaysOfEachFindingWhatThePlanDoesWithIt) {
    vol.write(lib + "/Application Support/Foo/state", "its own folder");
    vol.write(lib + "/Application Support/Foo 2/state", "a variant of its name");
    auto run = vendrel({"analyze", "Foo", "--leftovers", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto planned = vendrel({"plan", "Foo", "--json"});
    ASSERT_EQ(planned.exitCode, 0) << planned.out;
    const auto plan = test::jsonOutput(planned.out);
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& item : plan.at("items")) {
        std::string path = item.at("path");
        if (path.starts_with("~/"))
            path = vol.home() + path.substr(1);
        byPath[path] = item;
    }
    const auto findings = test::jsonOutput(run.out).at("leftovers");
    ASSERT_EQ(findings.size(), 4u) << run.out;
    for (const auto& f : findings) {
        SCOPED_TRACE(f.dump());
        ASSERT_TRUE(byPath.count(f.at("path").get<std::string>())) << planned.out;
        const auto& item = byPath.at(f.at("path").get<std::string>());
        EXPECT_EQ(f.at("checked"), item.at("checked"));
        EXPECT_EQ(f.at("reason"), item.at("reason"));
    }
    EXPECT_EQ(byPath.at(lib + "/Application Support/Foo").at("checked"), true);
    EXPECT_EQ(byPath.at(lib + "/Application Support/Foo 2").at("checked"), false);

    auto text = vendrel({"analyze", "Foo", "--leftovers"});
    ASSERT_EQ(text.exitCode, 0) << text.out;
    EXPECT_NE(text.out.find("[x] "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Foo 2  (name: Foo)\n        unchecked: matched by the "
                            "application's name alone"),
              std::string::npos)
        << text.out;
}

TEST_F(VendrelLeftovers, ConfirmationSaysWhatGoesBeyondTheBundle) {
    auto run = vendrel({"remove", "Foo"});  // standard input is empty: the answer is NO
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("The removal plan: 3 of 3 items will go"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[x] " + lib + "/HTTPStorages/org.foo.Foo"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Nothing was removed."), std::string::npos) << run.out;
    EXPECT_TRUE(vol.exists(lib + "/HTTPStorages/org.foo.Foo/cookies"));
}

TEST_F(VendrelLeftovers, RemoveTakesFindingsUnlessEngineOnlyAndRestorePutsThemBack) {
    struct Case {
        bool engineOnly;
        bool findingsGo;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.engineOnly ? "--engine-only" : "with the finder");
        if (!vol.exists("/Applications/Foo.app"))
            vol.makeBundle("/Applications/Foo.app",
                           {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "org.foo.Foo"}});
        std::vector<std::string> args{"remove", "Foo", "--yes", "--json"};
        if (c.engineOnly)
            args.push_back("--engine-only");
        auto run = vendrel(args);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const auto out = test::jsonOutput(run.out);
        EXPECT_EQ(vol.exists(lib + "/HTTPStorages/org.foo.Foo/cookies"), !c.findingsGo);
        std::map<std::string, std::string> went;
        for (const auto& m : out.at("moved"))
            went[m.at("path")] = m.at("where");
        EXPECT_EQ(went.size(), c.findingsGo ? 3u : 1u) << run.out;
        EXPECT_EQ(went["/Applications/Foo.app"], "user's Trash");
        if (c.findingsGo) {
            EXPECT_EQ(went[lib + "/HTTPStorages/org.foo.Foo"], "user's Trash");
        }
        // Another application's data and the user's documents stay either way.
        EXPECT_TRUE(vol.exists(lib + "/HTTPStorages/org.foo.Foo.beta/cookies"));
        EXPECT_TRUE(vol.exists(vol.home() + "/Documents/Foo/letter.txt"));
    }
    auto restore = vendrel({"restore", "--last"});
    EXPECT_EQ(restore.exitCode, 0) << restore.out;
    EXPECT_TRUE(vol.exists(lib + "/HTTPStorages/org.foo.Foo/cookies")) << restore.out;
    EXPECT_TRUE(vol.exists(lib + "/WebKit/org.foo.Foo/db")) << restore.out;
}

}  // namespace
}  // namespace vendrel
