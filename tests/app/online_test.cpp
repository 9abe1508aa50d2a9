// The online pieces against the real server stand-in: malware list, update check, uninstall
// report and reviews.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <regex>
#include <set>

#include "app/catalogue/malware_list.h"
#include "app/online/cloud_report.h"
#include "app/online/update_check.h"
#include "app/online/user_reviews.h"
#include "platform/kept_download.h"
#include "platform/plist.h"
#include "tests/support/server.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace plist = platform::plist;
namespace http = platform::http;
using test::ScopedEnv;
using test::TempVolume;
using test::TestServer;

constexpr std::string_view kMalwareListPath = "/qd_default_update_rw/removal_database/ml_list.txt";
constexpr std::string_view kNewInfoPath = "/qd_default_update_rw/new_info.txt";

// One catalogue rebuild that finds applications with these names, in this order.
std::vector<std::string> rebuild(MalwareList& list, const std::vector<std::string>& names) {
    list.beginRebuild();
    std::vector<std::string> flagged;
    for (const auto& name : names) {
        InstalledApp record;
        record.name.set(name);
        list.checkApplication(record);
    }
    for (const auto& row : list.untrustedApps()) {
        EXPECT_EQ(row.app_image, "UAPPSWARN");
        flagged.push_back(row.app_name);
    }
    return flagged;
}

std::string keptListPath() {
    return "/Users/tester/Library/Caches/Vendrel/ml_list.txt";
}

// Makes the kept copy `name` of `url` look fetched `age` ago.
void ageKeptCopy(std::string_view name, const std::string& url, std::chrono::hours age) {
    auto kept = http::readKept(name, url, [](std::string_view) { return true; });
    ASSERT_TRUE(kept);
    kept->fetched = std::chrono::system_clock::now() - age;
    ASSERT_TRUE(http::writeKept(name, *kept));
}

TEST(MalwareList, MatchesWholeNamesIgnoringCaseWithNumbersByValue) {
    const struct {
        const char* name;
        std::string served;
        std::vector<std::string> apps;
        std::vector<std::string> flagged;
    } rows[] = {
        {"shown as the catalogue names it",
         "other\nsome app\n",
         {"SOME APP", "Else"},
         {"SOME APP"}},
        {"the name of a record without one", "n/a", {"N/A", "Tool"}, {"N/A"}},
        {"only whole names", "example", {"Example Pro", "My Example", "Example"}, {"Example"}},
        {"blanks and carriage returns are part of the line",
         "trailing \ncr\r\nkeep",
         {"trailing", "cr", "keep"},
         {"keep"}},
        {"a final line feed adds an entry for the empty name", "x\n", {"", "y"}, {""}},
        {"digit runs by value",
         "tool 10\nzip2",
         {"Tool 010", "Tool 1", "ZIP02"},
         {"Tool 010", "ZIP02"}},
        {"non-ASCII letters ignore case",
         "\xc3\x9c"
         "BER APP",
         {"\xc3\xbc"
          "ber app"},
         {"\xc3\xbc"
          "ber app"}},
        {"found twice, listed twice", "dup", {"Dup", "Other", "dup"}, {"Dup", "dup"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempVolume vol;
        TestServer server;
        server.put(kMalwareListPath, row.served);
        MalwareList list;
        EXPECT_EQ(rebuild(list, row.apps), row.flagged);
        // The same from the kept copy, byte for byte (the carriage return included).
        MalwareList nextRun;
        EXPECT_EQ(rebuild(nextRun, row.apps), row.flagged);
        EXPECT_EQ(nextRun.source().origin, http::Origin::Kept);
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

TEST(MalwareList, LoadedOnceThenKeptForTheRun) {
    TempVolume vol;
    TestServer server;
    server.put(kMalwareListPath, "Dark Zipper\n");
    MalwareList list;
    EXPECT_EQ(rebuild(list, {"Dark Zipper"}), std::vector<std::string>{"Dark Zipper"});
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"dark zipper", ""}));
    EXPECT_EQ(list.source().origin, http::Origin::Downloaded);

    // Published anew: not fetched again; every rebuild starts the rows from scratch.
    server.put(kMalwareListPath, "Other\n");
    EXPECT_EQ(rebuild(list, {"Dark Zipper", "Other"}), std::vector<std::string>{"Dark Zipper"});
    EXPECT_TRUE(rebuild(list, {"Unrelated"}).empty());
    EXPECT_EQ(server.requestedPaths().size(), 1u);

    // Asked for anew (a refresh): conditionally, and the new list is taken.
    list.revalidateAtNextLoad();
    EXPECT_EQ(rebuild(list, {"Dark Zipper", "Other"}), std::vector<std::string>{"Other"});
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].conditional());
}

TEST(MalwareList, EmptyBodiesAreListsErrorPagesAreNot) {
    {
        SCOPED_TRACE("empty body");
        TempVolume vol;
        TestServer server;
        server.put(kMalwareListPath, "");
        MalwareList list;
        EXPECT_EQ(rebuild(list, {"Some App"}), std::vector<std::string>{});
        EXPECT_EQ(list.entries(), std::vector<std::string>{""});
        server.put(kMalwareListPath, "some app");
        EXPECT_TRUE(rebuild(list, {"Some App"}).empty());
        EXPECT_EQ(server.requestedPaths().size(), 1u);
        EXPECT_TRUE(vol.exists(keptListPath()));
    }
    {
        SCOPED_TRACE("404 page");
        TempVolume vol;
        TestServer server;
        MalwareList list;
        EXPECT_TRUE(rebuild(list, {"Some App"}).empty());
        EXPECT_TRUE(list.entries().empty());
        EXPECT_EQ(list.source().origin, http::Origin::None);
        EXPECT_NE(list.source().error.find("404"), std::string::npos) << list.source().error;
        EXPECT_FALSE(vol.exists(keptListPath())) << "an error page is never kept";
        // Not a list: asked for again at the next rebuild.
        server.put(kMalwareListPath, "some app");
        EXPECT_EQ(rebuild(list, {"Some App"}), std::vector<std::string>{"Some App"});
        EXPECT_EQ(server.requestedPaths().size(), 2u);
    }
}

TEST(MalwareList, FailedDownloadsAreRetriedAtTheNextRebuild) {
    TempVolume vol;
    MalwareList list;
    {
        ScopedEnv url("VENDREL_SERVER_URL", test::unreachableServerUrl());
        EXPECT_TRUE(rebuild(list, {"Dark Zipper"}).empty());
        EXPECT_TRUE(list.entries().empty());
        EXPECT_FALSE(list.source().error.empty());
    }
    TestServer server;
    server.put(kMalwareListPath, "dark zipper\xff");  // not UTF-8: stays unloaded, never kept
    EXPECT_TRUE(rebuild(list, {"Dark Zipper"}).empty());
    EXPECT_TRUE(list.entries().empty());
    EXPECT_FALSE(vol.exists(keptListPath()));
    server.put(kMalwareListPath, "dark zipper");
    EXPECT_EQ(rebuild(list, {"Dark Zipper"}), std::vector<std::string>{"Dark Zipper"});
    EXPECT_EQ(server.requestedPaths().size(), 2u);
}

// What the next run makes of the list kept by an earlier one, as the server and the kept
// copy's age change in between.
TEST(MalwareList, KeptBetweenRuns) {
    using http::Origin;
    const auto day = std::chrono::hours(25);
    const struct {
        const char* name;
        std::chrono::hours age;  // of the kept copy when the next run starts
        std::function<void(TestServer&)> between;
        std::vector<std::string> flagged;
        Origin origin;
        size_t requests;        // by the next run; a request is always conditional here
        std::string keptAfter;  // the kept body after the next run
        bool freshAfter;        // whether the kept copy is fresh after the next run
    } rows[] = {
        {"fresh: no request",
         std::chrono::hours(1),
         [](TestServer&) {},
         {"Dark Zipper"},
         Origin::Kept,
         0,
         "dark zipper\n",
         true},
        {"fresh, although published anew",
         std::chrono::hours(23),
         [](TestServer& s) { s.put(kMalwareListPath, "other\n"); },
         {"Dark Zipper"},
         Origin::Kept,
         0,
         "dark zipper\n",
         true},
        {"stale and unchanged: 304 keeps it",
         day,
         [](TestServer&) {},
         {"Dark Zipper"},
         Origin::Confirmed,
         1,
         "dark zipper\n",
         true},
        {"stale and published anew: 200 replaces it",
         day,
         [](TestServer& s) { s.put(kMalwareListPath, "other\n"); },
         {"Other"},
         Origin::Downloaded,
         1,
         "other\n",
         true},
        {"stale, the server unreachable: the kept list, said",
         day,
         [](TestServer& s) { s.stop(); },
         {"Dark Zipper"},
         Origin::Unconfirmed,
         0,
         "dark zipper\n",
         false},
        {"stale, an error page: the kept list",
         day,
         [](TestServer& s) { s.remove(kMalwareListPath); },
         {"Dark Zipper"},
         Origin::Unconfirmed,
         1,
         "dark zipper\n",
         false},
        {"stale, a body that is no list: the kept list",
         day,
         [](TestServer& s) { s.put(kMalwareListPath, "other\xff\n"); },
         {"Dark Zipper"},
         Origin::Unconfirmed,
         1,
         "dark zipper\n",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempVolume vol;
        TestServer server;
        server.put(kMalwareListPath, "dark zipper\n");
        {
            MalwareList firstRun;
            ASSERT_EQ(rebuild(firstRun, {"Dark Zipper", "Other"}),
                      std::vector<std::string>{"Dark Zipper"});
        }
        const std::string url = server.url() + std::string(kMalwareListPath);
        ageKeptCopy(MalwareList::kKeptName, url, row.age);
        const auto agedAt = std::chrono::system_clock::now() - row.age;
        row.between(server);
        const size_t before = server.requests().size();

        MalwareList nextRun;
        EXPECT_EQ(rebuild(nextRun, {"Dark Zipper", "Other"}), row.flagged);
        const auto source = nextRun.source();
        EXPECT_EQ(source.origin, row.origin);
        EXPECT_EQ(source.error.empty(), row.origin != Origin::Unconfirmed) << source.error;
        if (row.origin == Origin::Unconfirmed || row.origin == Origin::Kept) {
            // From when the list is: the kept copy's time (to the second, as it is written).
            EXPECT_LT(std::chrono::abs(source.fetched - agedAt), std::chrono::seconds(2));
        }
        const auto requests = server.requests();
        ASSERT_EQ(requests.size() - before, row.requests);
        for (size_t i = before; i < requests.size(); ++i) {
            EXPECT_TRUE(requests[i].conditional());
            EXPECT_FALSE(requests[i].ifNoneMatch.empty()) << "the kept ETag is sent back";
        }
        const auto kept =
            http::readKept(MalwareList::kKeptName, url, [](std::string_view) { return true; });
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->body, row.keptAfter);
        EXPECT_EQ(http::isFresh(kept->fetched), row.freshAfter);
    }
}

// A kept file that may not be trusted is passed over: the list is fetched again, in full,
// and nothing is written outside the cache folder.
TEST(MalwareList, AKeptFileThatCannotBeTrustedIsFetchedAgain) {
    const std::string folder = "/Users/tester/Library/Caches/Vendrel";
    const std::string file = folder + "/ml_list.txt";
    const struct {
        const char* name;
        std::function<void(TempVolume&, const std::string& url)> spoil;
        bool rootOnly = false;
    } rows[] = {
        {"truncated",
         [&](TempVolume& v, const std::string&) {
             const std::string bytes = v.read(file);
             v.write(file, bytes.substr(0, bytes.size() / 2));
         }},
        {"not a kept file at all",
         [&](TempVolume& v, const std::string&) { v.write(file, "x\n"); }},
        {"a property list without a body",
         [&](TempVolume& v, const std::string& url) {
             v.write(file, plist::toXml(plist::Dictionary{
                               {"URL", url},
                               {"Fetched", plist::Date{std::chrono::system_clock::now()}}}));
         }},
        {"a body that is no list",
         [&](TempVolume&, const std::string& url) {
             http::writeKept("ml_list.txt",
                             {url, "zipper\xff", {}, std::chrono::system_clock::now()});
         }},
        {"fetched from another server",
         [&](TempVolume&, const std::string&) {
             http::writeKept("ml_list.txt", {"http://127.0.0.1:9/ml_list.txt",
                                             "other\n",
                                             {},
                                             std::chrono::system_clock::now()});
         }},
        {"a link to a good copy",
         [&](TempVolume& v, const std::string&) {
             ASSERT_EQ(::rename(v.host(file).c_str(), v.host("/Users/tester/good").c_str()), 0);
             v.symlink("../../../good", file);
         }},
        {"the cache folder a link",
         [&](TempVolume& v, const std::string&) {
             ASSERT_EQ(::rename(v.host(folder).c_str(), v.host("/Users/tester/elsewhere").c_str()),
                       0);
             v.symlink("../../elsewhere", folder);
         }},
        {"writable by others",
         [&](TempVolume& v, const std::string&) {
             ASSERT_EQ(::chmod(v.host(file).c_str(), 0666), 0);
         }},
        {"owned by another user",
         [&](TempVolume& v, const std::string&) {
             ASSERT_EQ(::chown(v.host(file).c_str(), 65534, 65534), 0);
         },
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.rootOnly && ::geteuid() != 0) {
            std::cout << "skipped (needs root): " << row.name << '\n';
            continue;
        }
        TempVolume vol;
        TestServer server;
        server.put(kMalwareListPath, "old zipper\n");
        {
            MalwareList firstRun;
            ASSERT_EQ(rebuild(firstRun, {"Old Zipper"}), std::vector<std::string>{"Old Zipper"});
        }
        const std::string url = server.url() + std::string(kMalwareListPath);
        row.spoil(vol, url);
        const std::string good =
            vol.exists("/Users/tester/good") ? vol.read("/Users/tester/good") : "";
        server.put(kMalwareListPath, "dark zipper\n");

        MalwareList nextRun;
        EXPECT_EQ(rebuild(nextRun, {"Old Zipper", "Dark Zipper"}),
                  std::vector<std::string>{"Dark Zipper"});
        EXPECT_EQ(nextRun.source().origin, http::Origin::Downloaded);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_FALSE(requests[1].conditional());
        // Nothing written through a link: a link's target keeps what it held.
        if (vol.exists("/Users/tester/good")) {
            EXPECT_EQ(vol.read("/Users/tester/good"), good);
        }
        if (vol.exists("/Users/tester/elsewhere")) {
            EXPECT_NE(vol.read("/Users/tester/elsewhere/ml_list.txt").find("b2xkIHppcHBlcgo="),
                      std::string::npos)
                << "still the old list";
        }
    }
}

// Root acting in a user's home (sudo with VENDREL_HOME) reads and writes the user's cache as
// that user: the copy it keeps is the user's, which the user's own runs then take.
TEST(MalwareList, RootKeepsTheListInAUsersHomeAsThatUser) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    TempVolume vol;
    TestServer server;
    server.put(kMalwareListPath, "dark zipper\n");
    const uid_t user = 65534;
    ASSERT_EQ(::chown(vol.host("/Users/tester").c_str(), user, user), 0);
    MalwareList list;
    EXPECT_EQ(rebuild(list, {"Dark Zipper"}), std::vector<std::string>{"Dark Zipper"});
    struct stat st {};
    ASSERT_EQ(::stat(vol.host(keptListPath()).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user);
    ASSERT_EQ(::stat(vol.host("/Users/tester/Library/Caches/Vendrel").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, user);
    MalwareList nextRun;
    EXPECT_EQ(rebuild(nextRun, {"Dark Zipper"}), std::vector<std::string>{"Dark Zipper"});
    EXPECT_EQ(nextRun.source().origin, http::Origin::Kept);
    EXPECT_EQ(server.requests().size(), 1u);
}

// ---- Update check ----

struct RunningBundle {
    TempVolume vol;
    ScopedEnv bundle{"VENDREL_APP_BUNDLE", "/Applications/Vendrel.app"};
    explicit RunningBundle(std::optional<std::string> version) {
        plist::Dictionary info{{"CFBundleName", "Vendrel"}};
        if (version)
            info["CFBundleShortVersionString"] = *version;
        vol.makeBundle("/Applications/Vendrel.app", info);
    }
};

std::string newInfo(const plist::Array& entries) {
    return plist::toXml(entries);
}

TEST(UpdateCheck, ComparesThePublishedVersionWithTheRunningOne) {
    using D = plist::Dictionary;
    const struct {
        const char* name;
        std::optional<std::string> running;
        std::optional<std::string> served;  // nothing: the server has no file (404 page)
        bool notice;
        bool kept;  // only the server's format is kept
    } rows[] = {
        {"same version", "3.1", newInfo({D{{"version", "3.1"}}}), false, true},
        {"numeric compare", "3.9", newInfo({D{{"version", "3.10"}}}), true, true},
        {"older on the server counts too", "3.2", newInfo({D{{"version", "3.1"}}}), true, true},
        {"leading zeros compare equal", "3.1", newInfo({D{{"version", "3.01"}}}), false, true},
        {"other keys ignored", "3.1", newInfo({D{{"version", "3.1"}, {"url", "x"}}}), false, true},
        {"two dictionaries", "3.0", newInfo({D{{"version", "3.1"}}, D{{"version", "3.2"}}}), false,
         false},
        {"no version", "3.0", newInfo({D{{"ver", "3.1"}}}), false, false},
        {"version not a string", "3.0", newInfo({D{{"version", 4}}}), false, false},
        {"dictionary root", "3.0", plist::toXml(D{{"version", "3.1"}}), false, false},
        {"error page", "3.0", std::nullopt, false, false},
        {"application without a version", std::nullopt, newInfo({D{{"version", "3.1"}}}), false,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RunningBundle app(row.running);
        TestServer server;
        if (row.served)
            server.put(kNewInfoPath, *row.served);
        const auto fetched = UpdateCheck::fetchNewInfo();
        EXPECT_EQ(UpdateCheck::isUpdateAvailable(fetched), row.notice);
        const auto kept =
            http::readKept(UpdateCheck::kKeptName, server.url() + std::string(kNewInfoPath),
                           [](std::string_view) { return true; });
        EXPECT_EQ(kept.has_value(), row.kept);
        if (kept) {
            EXPECT_EQ(kept->body, *row.served);  // kept byte for byte
        }
        // Nothing is written into the application's bundle.
        EXPECT_FALSE(app.vol.exists("/Applications/Vendrel.app/Contents/new_info.txt"));
    }
}

TEST(UpdateCheck, KeptBetweenRunsAndUsedWhenTheServerDoesNotAnswer) {
    RunningBundle app("3.0");
    TestServer server;
    server.put(kNewInfoPath, newInfo({plist::Dictionary{{"version", "3.1"}}}));
    const std::string url = server.url() + std::string(kNewInfoPath);
    auto first = UpdateCheck::fetchNewInfo();
    EXPECT_EQ(first.origin, http::Origin::Downloaded);
    EXPECT_TRUE(UpdateCheck::isUpdateAvailable(first));

    // The next start within a day asks nothing.
    auto second = UpdateCheck::fetchNewInfo();
    EXPECT_EQ(second.origin, http::Origin::Kept);
    EXPECT_TRUE(UpdateCheck::isUpdateAvailable(second));
    EXPECT_EQ(server.requests().size(), 1u);

    // A day later: one conditional request; unchanged, the copy is confirmed.
    ageKeptCopy(UpdateCheck::kKeptName, url, std::chrono::hours(30));
    auto third = UpdateCheck::fetchNewInfo();
    EXPECT_EQ(third.origin, http::Origin::Confirmed);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(server.requests()[1].conditional());

    // Published anew, but the server is then out of reach: the kept copy, said from when.
    ageKeptCopy(UpdateCheck::kKeptName, url, std::chrono::hours(30));
    server.put(kNewInfoPath, newInfo({plist::Dictionary{{"version", "3.0"}}}));
    server.stop();
    auto fourth = UpdateCheck::fetchNewInfo();
    EXPECT_EQ(fourth.origin, http::Origin::Unconfirmed);
    EXPECT_FALSE(fourth.error.empty());
    EXPECT_TRUE(UpdateCheck::isUpdateAvailable(fourth));
}

// ---- Uninstall report and reviews ----

TEST(CloudReport, GuidIsAFreshUuidInBraces) {
    const std::regex format("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        CloudReport report;
        const std::string guid = report.guid();
        EXPECT_EQ(guid.size(), 38u);
        EXPECT_TRUE(std::regex_match(guid, format)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(CloudReport, PostsReachTheServerByteForByte) {
    TestServer server;
    CloudReport report;
    const std::string guid = report.guid();
    const struct {
        std::function<bool()> send;
        std::string path;
        std::string body;
    } rows[] = {
        {[&] { return report.postUninstall("Example App", "10.15.7", "KEY-1"); },
         "/ucloudcenter/uninstall.php",
         "softwarename=Example App&os=10.15.7&os_32_64=64&cd_key=KEY-1"},
        {[&] { return report.postUninstall("A&B=C", "11.0", std::nullopt); },
         "/ucloudcenter/uninstall.php", "softwarename=A&B=C&os=11.0&os_32_64=64&cd_key=" + guid},
        {[&] { return report.postReview("", "Great", ""); }, "/apps_comment/comment/add",
         "appname=Vendrel&comment=Great"},
        {[&] { return report.postReview("Ann", "Nice\r\nwork", "ann@x.org"); },
         "/apps_comment/comment/add",
         "appname=Vendrel&comment=E-mail: ann@x.org\r\n\r\nNice\r\nwork&name=Ann"},
        {[&] { return report.postReview("", "Caf\xc3\xa9", "b@y"); }, "/apps_comment/comment/add",
         "appname=Vendrel&comment=E-mail: b@y\r\n\r\nCaf\xc3\xa9"},
    };
    // One at a time, so that the log's order is the sending order.
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].body);
        EXPECT_TRUE(rows[i].send());
        const auto posts = server.waitForPosts(i + 1);
        ASSERT_EQ(posts.size(), i + 1);
        EXPECT_EQ(posts[i].path, rows[i].path);
        EXPECT_EQ(posts[i].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(posts[i].body, rows[i].body);
    }
}

TEST(UserReviews, ChecksInOrderWithTheirAlerts) {
    using Kind = UserReviewsSubmission::Decision::Kind;
    const std::string emoji = "\xf0\x9f\x98\x80";  // two UTF-16 units
    auto times = [](const std::string& s, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string nameAlert = "The field Name must be a string with a maximum length of 40.";
    const std::string emailAlert = "The field E-mail must be a string with a maximum length of 40.";
    const std::string reviewAlert =
        "The field Review must be a string with a maximum length of 2048.";
    const struct {
        const char* name;
        std::string userName, email, review;
        Kind kind;
        std::string alert;
    } rows[] = {
        {"name of 40", times("n", 40), "", "ok", Kind::Accepted, ""},
        {"name of 41", times("n", 41), "", "ok", Kind::Refused, nameAlert},
        {"blanks around a name of 40 do not count", "  \t" + times("n", 40) + " \n", "", "ok",
         Kind::Accepted, ""},
        {"name counted in UTF-16 units: 20 emoji", times(emoji, 20), "", "ok", Kind::Accepted, ""},
        {"name counted in UTF-16 units: 21 emoji", times(emoji, 21), "", "ok", Kind::Refused,
         nameAlert},
        {"40 accented letters", times("\xc3\xa9", 40), "", "ok", Kind::Accepted, ""},
        {"e-mail of 40", "", times("e", 40), "ok", Kind::Accepted, ""},
        {"e-mail of 41", "", times("e", 41), "ok", Kind::Refused, emailAlert},
        {"empty review: no alert", "", "", "", Kind::Silent, ""},
        {"blank review: no alert", "", "", " \r\n\t ", Kind::Silent, ""},
        {"review of 2048", "", "", times("r", 2048), Kind::Accepted, ""},
        {"review of 2049", "", "", times("r", 2049), Kind::Refused, reviewAlert},
        {"line ends around a review of 2048", "", "", "\n\n" + times("r", 2048) + "\r\n",
         Kind::Accepted, ""},
        {"name checked first", times("n", 41), times("e", 41), "", Kind::Refused, nameAlert},
        {"e-mail checked before the review", "", times("e", 41), times("r", 2049), Kind::Refused,
         emailAlert},
    };
    const auto now = UserReviewsSubmission::Clock::now();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UserReviewsSubmission reviews;
        const auto d = reviews.check(row.userName, row.email, row.review, now);
        EXPECT_EQ(d.kind, row.kind);
        if (row.kind == Kind::Refused) {
            ASSERT_TRUE(d.alert);
            EXPECT_EQ(*d.alert, (ReviewAlert{"Submit failed", row.alert, true}));
        } else {
            EXPECT_FALSE(d.alert);
        }
    }
}

TEST(UserReviews, ThirtySecondsBetweenSubmissions) {
    UserReviewsSubmission reviews;
    const auto t0 = UserReviewsSubmission::Clock::now();
    using std::chrono::seconds;
    EXPECT_EQ(reviews.check("", "", "first", t0).kind,
              UserReviewsSubmission::Decision::Kind::Accepted);
    reviews.markSubmitted(t0);
    const auto early = reviews.check("", "", "second", t0 + seconds(29));
    ASSERT_TRUE(early.alert);
    EXPECT_EQ(early.alert->informativeText,
              "Please wait 30 seconds if you want to submit a new reivew.");
    EXPECT_EQ(reviews.check("", "", "second", t0 + seconds(30)).kind,
              UserReviewsSubmission::Decision::Kind::Accepted);
    reviews.reset();
    EXPECT_EQ(reviews.check("", "", "again", t0 + seconds(1)).kind,
              UserReviewsSubmission::Decision::Kind::Accepted);

    EXPECT_EQ(UserReviewsSubmission::completeAlert(),
              (ReviewAlert{"Submit complete",
                           "Thank you to support. We have received your reviews.", false}));
}

TEST(UserReviews, AnAcceptedReviewIsPostedTrimmed) {
    TestServer server;
    UserReviewsSubmission reviews;
    const auto d = reviews.check("  Ann \n", " ann@x.org ", "\n Loved it \n",
                                 UserReviewsSubmission::Clock::now());
    ASSERT_TRUE(UserReviewsSubmission::post(d));
    const auto posts = server.waitForPosts(1);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, "appname=Vendrel&comment=E-mail: ann@x.org\r\n\r\nLoved it&name=Ann");
    // A refused or silent decision posts nothing.
    EXPECT_FALSE(UserReviewsSubmission::post(reviews.check("", "", "", {})));
}

}  // namespace
}  // namespace vendrel
