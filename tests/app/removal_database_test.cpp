// The removal database client against the real server stand-in, on a temporary volume whose
// running bundle holds the request of another application's removal: the client returns the
// list and writes nothing.
#include "app/analysis/removal_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "common/request_files.h"
#include "tests/support/server.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using test::ScopedEnv;
using test::TempVolume;
using test::TestServer;

constexpr std::string_view kBundle = "/Applications/Vendrel.app";
constexpr std::string_view kContents = "/Applications/Vendrel.app/Contents";
constexpr std::string_view kFolder = "/qd_default_update_rw/removal_database/";

// A running bundle on a fresh volume, holding the command list of another application's
// removal under way.
struct Fixture {
    TempVolume vol;
    ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string(kBundle)};
    Fixture() {
        vol.mkdir(kContents);
        request_files::writeCommandList(kContents,
                                        {"rm -rf ~/Library/Other", "/Applications/Other.app"});
    }
    // The other removal's list, exactly as it was, and nothing else.
    bool untouched() const {
        const auto list = request_files::readCommandList(kContents);
        std::error_code ec;
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(vol.host(kContents), ec)) {
            (void)entry;
            ++files;
        }
        return list && list->commands == "rm -rf ~/Library/Other" &&
               list->installPath == "/Applications/Other.app" && files == 1;
    }
};

TEST(RemovalDatabase, FetchesAndJoinsTheCommandList) {
    const struct {
        const char* name;
        const char* installPath;
        const char* servedAs;  // file name on the server
        std::string body;
        int status;
        std::optional<std::string> stored;  // the joined list returned, or none
    } rows[] = {
        {"two lines ending in a line feed", "/Applications/Example App.app", "example-app.app.txt",
         "rm -rf ~/Library/Example\nlaunchctl remove com.example\n", 200,
         "rm -rf ~/Library/Example;launchctl remove com.example;"},
        {"only the last component counts", "/Applications/Sub Folder/Tool.app", "tool.app.txt",
         "rm -rf ~/Library/Tool", 200, "rm -rf ~/Library/Tool"},
        {"preference pane, trailing slash", "/Library/PreferencePanes/Some Pane.prefPane/",
         "some-pane.prefpane.txt", "rm -rf ~/Library/Pane", 200, "rm -rf ~/Library/Pane"},
        {"carriage returns stay", "/Applications/Crlf.app", "crlf.app.txt",
         "rm -rf ~/a\r\nrm -rf ~/b\r\n", 200, "rm -rf ~/a\r;rm -rf ~/b\r;"},
        {"empty lines are kept as they come", "/Applications/Gap.app", "gap.app.txt",
         "rm -rf ~/a\n\nrm -rf ~/b", 200, "rm -rf ~/a;;rm -rf ~/b"},
        {"non-ASCII name in lower case",
         "/Applications/\xc3\x9c"
         "ber Tool.app",
         "\xc3\xbc"
         "ber-tool.app.txt",
         "rm -rf ~/Library/U", 200, "rm -rf ~/Library/U"},
        {"a # in the name stays part of the name", "/Applications/A#B?.app", "a#b?.app.txt",
         "rm -rf ~/Library/AB", 200, "rm -rf ~/Library/AB"},
        {"error page holding rm -rf is not a list", "/Applications/Err.app", "err.app.txt",
         "<html>500: could not rm -rf</html>", 500, std::nullopt},
        {"a redirect is not followed", "/Applications/Moved.app", "moved.app.txt",
         "rm -rf ~/Library/Moved", 302, std::nullopt},
        {"no rm -rf", "/Applications/Chmod.app", "chmod.app.txt", "chmod 777 ~/a\nchmod 755 ~/b\n",
         200, std::nullopt},
        {"rm -rf is case-sensitive", "/Applications/Upper.app", "upper.app.txt", "RM -RF ~/a", 200,
         std::nullopt},
        {"not UTF-8", "/Applications/Latin.app", "latin.app.txt", "rm -rf ~/Library/Caf\xe9", 200,
         std::nullopt},
        {"no such file: 404 page", "/Applications/Unknown.app", "other.app.txt", "rm -rf ~/x", 200,
         std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        TestServer server(
            TestServer::Options().status(std::string(kFolder) + row.servedAs, row.status));
        server.put(std::string(kFolder) + row.servedAs, row.body);

        const auto list = downloadRemovalCommandList(row.installPath);

        ASSERT_EQ(server.requestedPaths().size(), 1u);
        EXPECT_TRUE(f.untouched());
        if (!row.stored) {
            EXPECT_FALSE(list.has_value());
            continue;
        }
        EXPECT_EQ(server.requestedPaths()[0], std::string(kFolder) + row.servedAs);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->commands, *row.stored);
        EXPECT_EQ(list->installPath, row.installPath);
    }
}

TEST(RemovalDatabase, PathsTooShortAskNothing) {
    for (const char* path : {"/Tool.app", "/", "Tool.app", ""}) {
        SCOPED_TRACE(path);
        Fixture f;
        TestServer server;
        server.put(std::string(kFolder) + "tool.app.txt", "rm -rf ~/x");
        EXPECT_FALSE(downloadRemovalCommandList(path).has_value());
        EXPECT_TRUE(server.requestedPaths().empty());
        EXPECT_TRUE(f.untouched());
    }
}

TEST(RemovalDatabase, UnreachableServer) {
    Fixture f;
    ScopedEnv url("VENDREL_SERVER_URL", test::unreachableServerUrl());
    EXPECT_FALSE(downloadRemovalCommandList("/Applications/Example.app").has_value());
    EXPECT_TRUE(f.untouched());
}

TEST(RemovalDatabase, ServerThatNeverAnswersEndsAfterTheTimeOut) {
    Fixture f;
    TestServer server(TestServer::Options().hang(std::string(kFolder) + "example.app.txt"));
    server.put(std::string(kFolder) + "example.app.txt", "rm -rf ~/x");
    const auto start = std::chrono::steady_clock::now();
    const auto list = downloadRemovalCommandList("/Applications/Example.app",
                                                 /*timeoutSeconds=*/0.5);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(list.has_value());
    EXPECT_TRUE(f.untouched());
    // The time-out, not the server, ends the download; the bound is loose on purpose.
    EXPECT_GE(seconds, 0.45);
    EXPECT_LT(seconds, 8.0);
}

}  // namespace
}  // namespace vendrel
