// The tccutil and security stand-ins as a script written for a Mac runs them: macOS's syntax,
// its exit codes, and the volume's stores changed exactly as asked, or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/keychain.h"
#include "platform/paths.h"
#include "platform/privacy_db.h"
#include "tests/support/child_process.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using test::TempVolume;
namespace keychain = platform::keychain;
namespace privacy = platform::privacy;

test::ProgramOutput run(const std::string& tool, std::vector<std::string> args) {
    args.insert(args.begin(), test::builtProgram(tool));
    return test::runProgram(args, true);
}

TEST(SecurityStandIn, SpeaksMacOSSyntax) {
    TempVolume vol;
    struct Step {
        std::vector<std::string> args;
        int exitCode;
        std::string inOutput;  // expected in its output ("" for none)
        std::string notInOutput;
    };
    const std::vector<Step> steps{
        {{"add-generic-password", "-s", "com.foo.app", "-a", "alice", "-l", "Foo", "-w", "pw1"},
         0,
         "",
         "pw1"},
        {{"add-generic-password", "-s", "com.foo.app", "-a", "alice", "-w", "pw2"},
         45,
         "already exists",
         "pw"},
        {{"find-generic-password", "-s", "com.foo.app"},
         0,
         "\"svce\"<blob>=\"com.foo.app\"",
         "pw1"},
        {{"find-generic-password", "-s", "com.foo.app", "-g"}, 0, "password: \"pw1\"", ""},
        {{"find-generic-password", "-s", "com.foo.app", "-a", "bob"}, 44, "could not be found", ""},
        {{"add-generic-password", "-U", "-s", "com.foo.app", "-a", "alice", "-w", "pw3"},
         0,
         "",
         ""},
        {{"find-generic-password", "-s", "com.foo.app", "-w"}, 0, "pw3", ""},
        {{"add-internet-password", "-s", "example.com", "-a", "alice", "-w", "web"}, 0, "", ""},
        {{"find-generic-password", "-s", "example.com"}, 44, "", "web"},
        {{"find-internet-password", "-s", "example.com"},
         0,
         "\"srvr\"<blob>=\"example.com\"",
         "web"},
        {{"delete-internet-password", "-s", "example.com", "-a", "alice"}, 0, "deleted", "web"},
        {{"delete-internet-password", "-s", "example.com"}, 44, "", ""},
        {{"delete-generic-password"}, 2, "delete needs -s", ""},
        {{"frobnicate-password", "-s", "x"}, 2, "usage", ""},
        {{"find-generic-password", "-s", "com.foo.app", "/some/other.keychain"}, 2, "usage", ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::PrintToString(step.args));
        const auto out = run("vendrel-security", step.args);
        EXPECT_EQ(out.exitCode, step.exitCode) << out.out;
        if (!step.inOutput.empty()) {
            EXPECT_NE(out.out.find(step.inOutput), std::string::npos) << out.out;
        }
        if (!step.notInOutput.empty()) {
            EXPECT_EQ(out.out.find(step.notInOutput), std::string::npos) << out.out;
        }
    }
    // The password read from the standard input never shows in a process list.
    const auto piped = test::runProgram(
        {"/bin/sh", "-c",
         "printf 'from-input\\n' | \"$0\" add-generic-password -s com.foo.piped -a a -w",
         test::builtProgram("vendrel-security")},
        true);
    EXPECT_EQ(piped.exitCode, 0) << piped.out;
    const auto contents = keychain::read(vol.home(), std::nullopt);
    ASSERT_FALSE(contents.problem.has_value());
    ASSERT_EQ(contents.items.size(), 2u);
    EXPECT_EQ(contents.items[0].secret, "pw3");
    EXPECT_EQ(contents.items[1].secret, "from-input");
    struct stat st {};
    ASSERT_EQ(::stat(vol.host(keychain::keychainPath(vol.home())).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(vol.host(vol.home() + "/Library/Keychains").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(SecurityStandIn, NeverWritesOverAKeychainItCannotRead) {
    TempVolume vol;
    const std::string path = keychain::keychainPath(vol.home());
    vol.mkdir(vol.home() + "/Library/Keychains");
    vol.write(path, "not a keychain");
    const auto out = run("vendrel-security", {"add-generic-password", "-s", "x.y.z", "-w", "p"});
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.out.find("left alone"), std::string::npos) << out.out;
    EXPECT_EQ(vol.read(path), "not a keychain");
}

TEST(TccutilStandIn, ResetsTheNamedServiceAndClientOnly) {
    TempVolume vol;
    const std::string db = vol.home() + "/" + std::string(privacy::kUserDatabase);
    vol.mkdir(platform::deletingLastPathComponent(db));
    ASSERT_TRUE(privacy::createDatabase(db));
    auto rowOf = [](const std::string& service, const std::string& client) {
        privacy::Row r;
        r.cells = {{"service", {privacy::Cell::Type::Text, 0, 0, service}},
                   {"client", {privacy::Cell::Type::Text, 0, 0, client}},
                   {"client_type", {privacy::Cell::Type::Integer, 0, 0, {}}},
                   {"auth_value", {privacy::Cell::Type::Integer, 2, 0, {}}},
                   {"auth_reason", {privacy::Cell::Type::Integer, 2, 0, {}}},
                   {"auth_version", {privacy::Cell::Type::Integer, 1, 0, {}}}};
        return r;
    };
    ASSERT_EQ(privacy::insertRows(db,
                                  {rowOf("kTCCServiceCamera", "com.foo.app"),
                                   rowOf("kTCCServiceMicrophone", "com.foo.app"),
                                   rowOf("kTCCServiceCamera", "com.foo.app2"),
                                   rowOf("kTCCServiceScreenCapture", "com.other")},
                                  std::nullopt)
                  .rows,
              4u);
    auto remaining = [&] {
        std::vector<std::string> out;
        for (const auto& r : privacy::readAccess(db, std::nullopt).rows)
            out.push_back(r.service() + " " + r.client());
        return out;
    };
    struct Step {
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> left;
    };
    const std::vector<Step> steps{
        {{"reset"},
         64,
         {"kTCCServiceCamera com.foo.app", "kTCCServiceCamera com.foo.app2",
          "kTCCServiceMicrophone com.foo.app", "kTCCServiceScreenCapture com.other"}},
        {{"reset", "Camera", "com.foo.app"},
         0,
         {"kTCCServiceCamera com.foo.app2", "kTCCServiceMicrophone com.foo.app",
          "kTCCServiceScreenCapture com.other"}},
        {{"reset", "All", "com.foo.app"},
         0,
         {"kTCCServiceCamera com.foo.app2", "kTCCServiceScreenCapture com.other"}},
        {{"reset", "kTCCServiceScreenCapture"}, 0, {"kTCCServiceCamera com.foo.app2"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::PrintToString(step.args));
        const auto out = run("vendrel-tccutil", step.args);
        EXPECT_EQ(out.exitCode, step.exitCode) << out.out;
        EXPECT_EQ(remaining(), step.left);
    }
}

}  // namespace
}  // namespace vendrel
