// `Vendrel list`, run as a real process on temporary volumes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "app/catalogue/catalogue.h"
#include "platform/clock.h"
#include "platform/kept_download.h"
#include "tests/support/child_process.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using test::TempVolume;

// Runs the built Vendrel with the environment of this process (a TempVolume's variables).
test::ProgramOutput vendrel(const std::vector<std::string>& args, bool withErrors = false) {
    return test::runVendrel(args, withErrors);
}

platform::plist::Dictionary app(const std::string& name, const std::string& identifier,
                                const std::string& version) {
    return {{"CFBundleName", name},
            {"CFBundleIdentifier", identifier},
            {"CFBundleShortVersionString", version}};
}

TEST(VendrelList, JsonIsTheCatalogueInOrderWithTheRecordsFieldNames) {
    TempVolume vol("/Users/tester");
    vol.makeBundle("/Applications/Zeta.app", app("Zeta", "com.zeta", "2.0"));
    vol.makeBundle("/Applications/alpha.app", app("alpha", "com.alpha", "1.0"), /*binary=*/true);
    vol.makeBundle("/Applications/Safari.app", app("Safari", "com.apple.Safari", "9.1"));
    vol.makeBundle("/Users/tester/Desktop/Quote.app", app("Say \"hi\"\nnow", "com.quote", "1\t2"));
    // Names are untrusted bytes; the JSON must stay valid for them too.
    vol.makeBundle("/Applications/Bad.app", app(std::string("Bad\xff\xfe"), "com.bad", "1"));

    auto run = vendrel({"list", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto list = test::jsonOutput(run.out);
    ASSERT_TRUE(list.is_array());
    std::vector<std::string> names;
    for (const auto& item : list)
        names.push_back(item.at("name").get<std::string>());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Bad\uFFFD\uFFFD", "Say \"hi\"\nnow", "Zeta", "alpha"}));
    const auto& zeta = list[2];
    EXPECT_EQ(zeta.at("version"), "2.0");
    EXPECT_EQ(zeta.at("bundleId"), "com.zeta");
    EXPECT_EQ(zeta.at("installPath"), "/Applications/Zeta.app");
    EXPECT_EQ(zeta.at("installDate").get<std::string>().size(),
              std::string("yyyy-MM-dd HH:mm:ss").size());
    EXPECT_EQ(list[1].at("installPath"), "/Users/tester/Desktop/Quote.app");
    // Written without building a document, yet byte for byte the library's own indented form
    // (escapes, replaced bytes, null dates and all), which scripts may have come to expect.
    EXPECT_EQ(run.out, nlohmann::ordered_json::parse(run.out).dump(
                           2, ' ', false, nlohmann::json::error_handler_t::replace) +
                           "\n");

    auto withApple = vendrel({"list", "--json", "--show-apple"});
    ASSERT_EQ(withApple.exitCode, 0);
    EXPECT_EQ(test::jsonOutput(withApple.out).size(), 5u);

    TempVolume empty;
    EXPECT_EQ(vendrel({"list", "--json"}).out, "[]\n");
}

TEST(VendrelList, TableKeepsOneLinePerRecordWhateverTheNames) {
    TempVolume vol;
    test::TestServer server;
    server.put("/qd_default_update_rw/removal_database/ml_list.txt", "");
    vol.makeBundle("/Applications/A.app", app("Line\nbreak", "com.a", "1.0"));
    vol.makeBundle("/Applications/B.app", app("Escape\x1b[2Jcode", "com.b", "1.0"));
    vol.makeBundle("/Applications/C.app", app("Normal", "com.c", "3.2.1"));
    auto run = vendrel({"list"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    // Heading, rule, three records, blank line, count.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 7) << run.out;
    EXPECT_NE(run.out.find("Line\\nbreak"), std::string::npos);
    EXPECT_NE(run.out.find("/Applications/C.app"), std::string::npos);
    EXPECT_NE(run.out.find("3 items"), std::string::npos);
}

TEST(VendrelList, AnUnusableVolumeOrBadArgumentsFailClearly) {
    TempVolume vol;
    struct Row {
        const char* root;
        std::vector<std::string> args;
        const char* message;
    };
    const std::string missing = vol.root() + "/no-such-folder";
    const std::string file = vol.root() + "/a-file";
    vol.write("/a-file", "x");
    const Row rows[] = {
        {missing.c_str(), {"list"}, "VENDREL_ROOT"},
        {file.c_str(), {"list", "--json"}, "VENDREL_ROOT"},
        {vol.root().c_str(), {"list", "--bogus"}, "Usage"},
        {vol.root().c_str(), {"list", "extra"}, "Usage"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.root) + " " + r.args.back());
        ::setenv("VENDREL_ROOT", r.root, 1);
        auto run = vendrel(r.args, /*withErrors=*/true);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.out.find(r.message), std::string::npos) << run.out;
    }
    ::setenv("VENDREL_ROOT", vol.root().c_str(), 1);
}

TEST(VendrelList, MarksTheApplicationsOnTheMalwareList) {
    TempVolume vol;
    test::TestServer server;
    server.put("/qd_default_update_rw/removal_database/ml_list.txt", "dark zipper\nchess\n");
    vol.makeBundle("/Applications/Dark Zipper.app", app("Dark Zipper", "com.dz", "1.0"));
    vol.makeBundle("/Applications/Fine.app", app("Fine", "com.fine", "1.0"));
    // Apple's application is hidden but still named in the tip; panes are never compared.
    vol.makeBundle("/Applications/Chess.app", app("Chess", "com.apple.Chess", "3.0"));
    vol.makeBundle("/Library/PreferencePanes/Dark Zipper.prefPane",
                   app("Dark Zipper", "com.dz.pane", "1.0"));

    auto json = vendrel({"list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.out;
    std::map<std::string, bool> flags;
    for (const auto& item : test::jsonOutput(json.out))
        flags[item.at("installPath").get<std::string>()] = item.at("untrusted").get<bool>();
    EXPECT_EQ(flags, (std::map<std::string, bool>{
                         {"/Applications/Dark Zipper.app", true},
                         {"/Applications/Fine.app", false},
                         {"/Library/PreferencePanes/Dark Zipper.prefPane", false}}));

    auto table = vendrel({"list"});
    ASSERT_EQ(table.exitCode, 0);
    EXPECT_NE(table.out.find("! Dark Zipper"), std::string::npos) << table.out;
    EXPECT_NE(
        table.out.find("Untrusted applications (on the malware list):\n  Dark Zipper\n  Chess\n"),
        std::string::npos)
        << table.out;
}

constexpr const char* kMalwareListPath = "/qd_default_update_rw/removal_database/ml_list.txt";

std::map<std::string, bool> untrustedFlags(const std::string& jsonOut) {
    std::map<std::string, bool> flags;
    for (const auto& item : test::jsonOutput(jsonOut))
        flags[item.at("installPath").get<std::string>()] = item.at("untrusted").get<bool>();
    return flags;
}

// The second run takes the list kept by the first: no request, and libcurl is not even
// loaded (the dynamic loader's own account of the files it maps says so).
TEST(VendrelList, AFreshKeptListNeedsNoNetwork) {
    TempVolume vol;
    test::TestServer server;
    server.put(kMalwareListPath, "dark zipper\n");
    vol.makeBundle("/Applications/Dark Zipper.app", app("Dark Zipper", "com.dz", "1.0"));
    vol.makeBundle("/Applications/Fine.app", app("Fine", "com.fine", "1.0"));
    const std::map<std::string, bool> expected{{"/Applications/Dark Zipper.app", true},
                                               {"/Applications/Fine.app", false}};
    const std::vector<std::string> list{test::builtProgram("Vendrel"), "list"};
    const std::vector<std::string> loaderLog{"LD_DEBUG=files"};

    auto first = test::runProgram(list, /*withErrors=*/true, loaderLog);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("libcurl"), std::string::npos) << "the first run downloads";
    EXPECT_EQ(server.requests().size(), 1u);

    auto json = vendrel({"list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.out;
    EXPECT_EQ(untrustedFlags(json.out), expected);
    auto table = test::runProgram(list, /*withErrors=*/true, loaderLog);
    ASSERT_EQ(table.exitCode, 0) << table.out;
    EXPECT_EQ(table.out.find("libcurl"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("! Dark Zipper"), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find("Malware list of"), std::string::npos) << table.out;
    EXPECT_EQ(server.requests().size(), 1u) << "a fresh kept list asks nothing";

    // --refresh asks anyway, conditionally, and takes what is published now.
    server.put(kMalwareListPath, "fine\n");
    auto refreshed = vendrel({"list", "--json", "--refresh"});
    ASSERT_EQ(refreshed.exitCode, 0) << refreshed.out;
    EXPECT_EQ(untrustedFlags(refreshed.out),
              (std::map<std::string, bool>{{"/Applications/Dark Zipper.app", false},
                                           {"/Applications/Fine.app", true}}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].conditional());
}

// A stale kept list and a server that accepts the request and never answers: the command
// gives up on the server after the kept list's short time-out and flags from the kept list,
// saying from when it is.
TEST(VendrelList, AStaleKeptListServesWhenTheServerNeverAnswers) {
    TempVolume vol;
    test::TestServer server(test::TestServer::Options().hang(kMalwareListPath));
    vol.makeBundle("/Applications/Dark Zipper.app", app("Dark Zipper", "com.dz", "1.0"));
    vol.makeBundle("/Applications/Fine.app", app("Fine", "com.fine", "1.0"));
    const auto fetched = std::chrono::system_clock::now() - std::chrono::hours(24 * 40);
    ASSERT_TRUE(platform::http::writeKept(
        "ml_list.txt",
        {server.url() + kMalwareListPath, "dark zipper\n", {"\"v1\"", ""}, fetched}));
    const std::string said = "Malware list of " + platform::formatLocalDay(fetched);

    auto json = vendrel({"list", "--json"}, /*withErrors=*/true);
    ASSERT_EQ(json.exitCode, 0) << json.out;
    EXPECT_NE(json.out.find("Vendrel: " + said), std::string::npos) << json.out;
    const std::string array = json.out.substr(0, json.out.find("Vendrel: "));
    EXPECT_EQ(untrustedFlags(array),
              (std::map<std::string, bool>{{"/Applications/Dark Zipper.app", true},
                                           {"/Applications/Fine.app", false}}));
    auto table = vendrel({"list"});
    ASSERT_EQ(table.exitCode, 0) << table.out;
    EXPECT_NE(table.out.find("! Dark Zipper"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find(said), std::string::npos) << table.out;
    // Each run asked once, conditionally.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].ifNoneMatch, "\"v1\"");
}

// Without the server and without a kept list, nothing is flagged and the table says why.
TEST(VendrelList, NoListAtAllIsSaid) {
    TempVolume vol;
    test::ScopedEnv url("VENDREL_SERVER_URL", test::unreachableServerUrl());
    vol.makeBundle("/Applications/Dark Zipper.app", app("Dark Zipper", "com.dz", "1.0"));
    auto table = vendrel({"list"});
    ASSERT_EQ(table.exitCode, 0) << table.out;
    EXPECT_EQ(table.out.find("! Dark Zipper"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("No malware list: the maker's server did not give it"),
              std::string::npos)
        << table.out;
    EXPECT_FALSE(vol.exists("/Users/tester/Library/Caches/Vendrel/ml_list.txt"));
}

}  // namespace
}  // namespace vendrel
