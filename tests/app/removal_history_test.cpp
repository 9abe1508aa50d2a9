// The removal history written ahead, on real temporary volumes: a removal killed with SIGKILL
// at any point leaves a record that a restore completes from; a restore run again (or after
// one cut short) finishes the job; forged records put nothing outside the places a removal
// may touch; `history` and `restore --id` through the real program.
#include "common/removal_history.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <latch>
#include <map>
#include <set>
#include <thread>

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/trash.h"
#include "tests/support/child_process.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::system_clock;
using removal_history::Recorder;

std::vector<std::string> originals(const std::vector<removal_history::Item>& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.originalPath);
    std::sort(out.begin(), out.end());
    return out;
}

// Where a removal run in a child process kills itself.
enum class Stop {
    AfterStart,         // the record exists, nothing announced
    BeforeMove,         // item announced, still in place
    InTrashUnrecorded,  // item renamed into the Trash, the Trash's put-back record unwritten
    InsideMove,         // item in the Trash, the record not told where
    AfterMove,          // item in the Trash, the record told where
    AfterFinish,        // the whole removal done
    Never,
};

class History : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [path, content] : files)
            vol.write(path, content);
    }

    // The removal's moves in order. A sweep may take an item out of a folder before it takes
    // the folder: "Support/Foo/cache" leaves before "Support/Foo".
    std::vector<std::string> moves() const {
        return {"/Applications/Foo.app", lib + "/Application Support/Foo/cache",
                lib + "/Application Support/Foo", lib + "/Caches/org.foo.Foo",
                lib + "/Preferences/org.foo.Foo.plist"};
    }

    // Runs the removal in a child process with a Recorder around each move, as the removal
    // context's hooks do, and kills it with SIGKILL at `stop` of move `at`.
    void removeInChild(Stop stop, size_t at) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const auto halt = [&](Stop here, size_t i) {
                if (here == stop &&
                    (i == at || here == Stop::AfterStart || here == Stop::AfterFinish))
                    ::raise(SIGKILL);
            };
            Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", Clock::now());
            halt(Stop::AfterStart, 0);
            const auto list = moves();
            for (size_t i = 0; i < list.size(); ++i) {
                recorder.willMove(list[i]);
                halt(Stop::BeforeMove, i);
                if (stop == Stop::InTrashUnrecorded && i == at) {
                    stdfs::rename(
                        vol.host(list[i]),
                        vol.host(vol.home() + "/.Trash/" + platform::lastPathComponent(list[i])));
                    ::raise(SIGKILL);
                }
                const auto moved = platform::trash::moveToTrash(list[i]);
                if (!moved.moved)
                    ::_exit(3);
                halt(Stop::InsideMove, i);
                recorder.moved(list[i], moved.trashedPath);
                halt(Stop::AfterMove, i);
            }
            recorder.finish(Clock::now());
            halt(Stop::AfterFinish, 0);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (stop == Stop::Never)
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        else
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }

    // What lies in the user's Trash besides the put-back records' folder.
    std::vector<std::string> inTrash() const {
        std::vector<std::string> names;
        for (const auto& name : platform::fs::contentsOfDirectory(vol.home() + "/.Trash"))
            if (name != ".Vendrel-PutBack")
                names.push_back(name);
        return names;
    }

    void expectAllInPlace() const {
        for (const auto& [path, content] : files)
            EXPECT_EQ(vol.read(path), content) << path;
        EXPECT_EQ(inTrash(), std::vector<std::string>{});
    }

    test::TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "binary"},
        {lib + "/Application Support/Foo/cache/blob", "cached"},
        {lib + "/Application Support/Foo/settings.db", "settings"},
        {lib + "/Caches/org.foo.Foo/Cache.db", "cache db"},
        {lib + "/Preferences/org.foo.Foo.plist", "prefs"},
    };
};

TEST_F(History, RemovalKilledAnywhereIsPutBackWholeAndASecondRestoreFindsAllBack) {
    struct Case {
        Stop stop;
        size_t at;
        size_t inTrashAfterKill;  // moves that reached the Trash
    };
    const Case cases[] = {
        {Stop::AfterStart, 0, 0}, {Stop::BeforeMove, 0, 0},  {Stop::InsideMove, 0, 1},
        {Stop::BeforeMove, 2, 2}, {Stop::InsideMove, 2, 3},  {Stop::AfterMove, 2, 3},
        {Stop::InsideMove, 4, 5}, {Stop::AfterFinish, 0, 5}, {Stop::Never, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stop " + std::to_string(static_cast<int>(c.stop)) + " at move " +
                     std::to_string(c.at));
        removeInChild(c.stop, c.at);
        ASSERT_EQ(inTrash().size(), c.inTrashAfterKill);

        const auto removals = removal_history::load(vol.home());
        ASSERT_EQ(removals.size(), 1u);
        const auto& removal = removals[0];
        EXPECT_EQ(removal.finished, c.stop == Stop::AfterFinish || c.stop == Stop::Never);
        EXPECT_EQ(removal.appName, "Foo");
        EXPECT_FALSE(removal.id.empty());
        // Every item that reached the Trash is named by the record.
        for (const auto& r : platform::trash::records(vol.home() + "/.Trash"))
            EXPECT_TRUE(std::any_of(removal.items.begin(), removal.items.end(), [&](auto& i) {
                return i.originalPath == r.originalPath;
            })) << r.originalPath;

        const auto first = removal_history::restore(removal, Clock::now(), vol.home());
        EXPECT_TRUE(first.notRestored.empty()) << first.notRestored.front().first.originalPath
                                               << ": " << first.notRestored.front().second;
        EXPECT_EQ(first.restored.size(), c.inTrashAfterKill);
        expectAllInPlace();

        const auto second = removal_history::restore(removal, Clock::now(), vol.home());
        EXPECT_TRUE(second.restored.empty());
        EXPECT_TRUE(second.notRestored.empty());
        EXPECT_EQ(originals(second.alreadyInPlace), originals(removal.items));

        for (const auto& r : removals)
            platform::fs::removeItem(vol.home() + "/Library/Application Support/Vendrel/Removals/" +
                                     r.id + ".plist");
    }
}

// A kill that lands wherever the child happens to be, in the middle of a record's rewrite
// included.
TEST_F(History, RemovalKilledAtAnUnchosenMomentIsPutBackWhole) {
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) {
        many.push_back(lib + "/Caches/org.foo.Foo/part" + std::to_string(i));
        vol.write(many.back(), std::to_string(i));
    }
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", Clock::now());
        for (const auto& path : many) {
            recorder.willMove(path);
            const auto moved = platform::trash::moveToTrash(path);
            recorder.moved(path, moved.trashedPath);
        }
        ::_exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (inTrash().size() < 10 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    const auto removals = removal_history::load(vol.home());
    ASSERT_EQ(removals.size(), 1u);
    const auto report = removal_history::restore(removals[0], Clock::now(), vol.home());
    EXPECT_TRUE(report.notRestored.empty());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(vol.read(many[i]), std::to_string(i));
    EXPECT_EQ(inTrash(), std::vector<std::string>{});
}

// A restore cut short: some items already put back (their records dropped), one moved back
// just before its record could be dropped. Running it again finishes the job.
TEST_F(History, RestoreCutShortIsFinishedByTheNextOne) {
    removeInChild(Stop::Never, 0);
    const auto removal = removal_history::load(vol.home()).at(0);
    auto records = platform::trash::records(vol.home() + "/.Trash");
    ASSERT_EQ(records.size(), 5u);
    // Newest first, as a restore goes.
    ASSERT_TRUE(platform::trash::putBack(records[4]).moved);
    ASSERT_TRUE(platform::trash::putBack(records[3]).moved);
    stdfs::rename(vol.host(records[2].trashedPath), vol.host(records[2].originalPath));

    const auto report = removal_history::restore(removal, Clock::now(), vol.home());
    EXPECT_TRUE(report.notRestored.empty());
    EXPECT_EQ(report.restored.size(), 2u);
    EXPECT_EQ(report.alreadyInPlace.size(), 3u);
    expectAllInPlace();
}

// Something new where an item was is never overwritten, and the item stays in the Trash.
TEST_F(History, RestoreLeavesWhatNowLiesAtTheOriginalPlace) {
    removeInChild(Stop::InsideMove, 4);  // the preferences moved, the record not told where
    vol.write(lib + "/Preferences/org.foo.Foo.plist", "new prefs");
    const auto report =
        removal_history::restore(removal_history::load(vol.home()).at(0), Clock::now(), vol.home());
    ASSERT_EQ(report.notRestored.size(), 1u);
    EXPECT_EQ(report.notRestored[0].first.originalPath, lib + "/Preferences/org.foo.Foo.plist");
    EXPECT_EQ(vol.read(lib + "/Preferences/org.foo.Foo.plist"), "new prefs");
    EXPECT_EQ(inTrash().size(), 1u);
}

// Records lie where anything running as the user can write them. A forged one, naming
// another user's home, a system folder, or a folder whose items run as root (with a matching
// item and put-back record planted in the Trash), puts nothing there.
TEST_F(History, ForgedRecordsPutNothingOutsideTheAllowedPlaces) {
    const std::vector<std::string> forged = {
        "/Library/LaunchDaemons/x.plist",
        "/library/launchdaemons/y.plist",  // the Mac's volumes ignore case
        "/Library/PrivilegedHelperTools/helper",
        "/private/etc/sudoers.d/x",
        "/Users/other/Library/LaunchAgents/x.plist",
        vol.home() + "/../other/Library/LaunchAgents/y.plist",
    };
    Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", Clock::now());
    for (size_t i = 0; i < forged.size(); ++i) {
        const std::string planted = vol.home() + "/Documents/" + std::to_string(i);
        vol.write(planted, "payload");
        const auto moved = platform::trash::moveToTrash(planted);
        ASSERT_TRUE(moved.moved);
        // The put-back record rewritten to name the forged place, as anyone writing the
        // Trash can; the history names it too, some with the trashed place, some by intent.
        const std::string recordFile = vol.home() + "/.Trash/.Vendrel-PutBack/" +
                                       platform::lastPathComponent(moved.trashedPath) + ".plist";
        auto record = *platform::plist::readDictionary(recordFile);
        record["OriginalPath"] = forged[i];
        ASSERT_TRUE(platform::plist::writeXmlFile(recordFile, platform::plist::Value(record)));
        recorder.willMove(forged[i]);
        if (i % 2 == 0)
            recorder.moved(forged[i], moved.trashedPath);
    }
    // And a genuine-looking history item whose Trash record was rewritten afterwards.
    vol.write(lib + "/Caches/org.foo.Foo/Cache.db", "x");
    recorder.willMove(lib + "/Caches/org.foo.Foo");
    const auto moved = platform::trash::moveToTrash(lib + "/Caches/org.foo.Foo");
    recorder.moved(lib + "/Caches/org.foo.Foo", moved.trashedPath);
    const std::string recordFile = vol.home() + "/.Trash/.Vendrel-PutBack/" +
                                   platform::lastPathComponent(moved.trashedPath) + ".plist";
    auto record = *platform::plist::readDictionary(recordFile);
    record["OriginalPath"] = "/Library/LaunchDaemons/z.plist";
    ASSERT_TRUE(platform::plist::writeXmlFile(recordFile, platform::plist::Value(record)));
    recorder.finish(Clock::now());

    const auto trashedBefore = inTrash();
    const auto report =
        removal_history::restore(removal_history::load(vol.home()).at(0), Clock::now(), vol.home());
    EXPECT_TRUE(report.restored.empty());
    EXPECT_EQ(report.notRestored.size(), forged.size() + 1);
    for (const auto& path : forged)
        EXPECT_FALSE(vol.exists(path)) << path;
    EXPECT_FALSE(vol.exists("/Library/LaunchDaemons/z.plist"));
    EXPECT_FALSE(vol.exists("/Users/other"));
    EXPECT_EQ(inTrash(), trashedBefore);
}

TEST_F(History, RecordsReadBackOldAndNewTogether) {
    // A record written at the end of a removal, before records were written ahead: no
    // "Finished", every item with its trashed place. A rewrite's leftover temporary file is
    // no record.
    const std::string removals = lib + "/Application Support/Vendrel/Removals";
    vol.write(removals + "/1000.plist",
              platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                  {"AppName", "Old"},
                  {"InstallPath", "/Applications/Old.app"},
                  {"Started", 1.0},
                  {"Ended", 2.5},
                  {"Items", platform::plist::Array{platform::plist::Dictionary{
                                {"OriginalPath", "/a"}, {"TrashedPath", "/t/a"}}}}})));
    vol.write(removals + "/1000.plist.vendrel-tmp-1-0", "<plist");
    // Two removals that start within one millisecond keep two records.
    const auto started = Clock::now();
    Recorder a(vol.home(), "A", "/Applications/A.app", started);
    Recorder b(vol.home(), "B", "/Applications/B.app", started);
    EXPECT_NE(a.id(), b.id());
    a.willMove("/Applications/A.app");
    b.finish(started + std::chrono::seconds(1));
    EXPECT_TRUE(a.durable());

    const auto loaded = removal_history::load(vol.home());
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[0].id, "1000");
    EXPECT_TRUE(loaded[0].finished);
    EXPECT_EQ(loaded[0].ended, Clock::time_point(std::chrono::milliseconds(2500)));
    ASSERT_EQ(loaded[0].items.size(), 1u);
    EXPECT_EQ(loaded[0].items[0].trashedPath, "/t/a");
    EXPECT_EQ(loaded[1].id, a.id());
    EXPECT_FALSE(loaded[1].finished);
    ASSERT_EQ(loaded[1].items.size(), 1u);
    EXPECT_TRUE(loaded[1].items[0].intentOnly());
    EXPECT_EQ(loaded[2].id, b.id());
    EXPECT_TRUE(loaded[2].finished);
}

TEST_F(History, TwoThreadsSharingARecorderLoseNoMove) {
    Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", Clock::now());
    const auto work = [&](const std::string& prefix) {
        for (int i = 0; i < 25; ++i) {
            const std::string path = prefix + std::to_string(i);
            recorder.willMove(path);
            recorder.moved(path, vol.home() + "/.Trash/" + platform::lastPathComponent(path));
        }
    };
    std::thread one(work, lib + "/Caches/one"), two(work, lib + "/Caches/two");
    one.join();
    two.join();
    const auto items = removal_history::load(vol.home()).at(0).items;
    EXPECT_EQ(items.size(), 50u);
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](auto& i) { return i.intentOnly(); }));
}

// Removals run side by side: the window, the command line and the daemon in processes of
// their own, several threads in each. Recorders started for one millisecond, all at once in
// several processes and threads, each claim an id of their own, and every record keeps its
// own items: none replaces another.
TEST_F(History, IdsStartedInOneMillisecondByManyProcessesAndThreadsAreAllDistinct) {
    constexpr int kProcesses = 4, kThreads = 4, kEach = 3;
    const auto started = Clock::now();
    const auto itemOf = [&](int process, int thread, int n) {
        return lib + "/Caches/p" + std::to_string(process) + "-t" + std::to_string(thread) + "-" +
               std::to_string(n);
    };
    // Every child waits until the last one has started: the pipe's end closes for all at once.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
            }
            std::atomic<bool> allDurable{true};
            std::latch ready(kThreads);
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t)
                threads.emplace_back([&, t] {
                    ready.arrive_and_wait();
                    for (int n = 0; n < kEach; ++n) {
                        Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", started);
                        const std::string item = itemOf(p, t, n);
                        recorder.willMove(item);
                        recorder.moved(item, vol.home() + "/.Trash/" + recorder.id());
                        recorder.finish(started);
                        if (!recorder.durable())
                            allDurable = false;
                    }
                });
            for (auto& thread : threads)
                thread.join();
            ::_exit(allDurable ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    const auto loaded = removal_history::load(vol.home());
    ASSERT_EQ(loaded.size(), size_t{kProcesses * kThreads * kEach});
    const std::string stem = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(started.time_since_epoch()).count());
    std::set<std::string> items;
    for (size_t i = 0; i < loaded.size(); ++i) {
        const auto& r = loaded[i];
        SCOPED_TRACE(r.id);
        // In the order the names were claimed.
        EXPECT_EQ(r.id, i == 0 ? stem : stem + "-" + std::to_string(i + 1));
        EXPECT_TRUE(r.finished);
        ASSERT_EQ(r.items.size(), 1u);
        EXPECT_EQ(r.items[0].trashedPath, vol.home() + "/.Trash/" + r.id) << "its own items";
        items.insert(r.items[0].originalPath);
    }
    std::set<std::string> expected;
    for (int p = 0; p < kProcesses; ++p)
        for (int t = 0; t < kThreads; ++t)
            for (int n = 0; n < kEach; ++n)
                expected.insert(itemOf(p, t, n));
    EXPECT_EQ(items, expected);
}

// A name claimed and not yet written (or whose removal was killed in between) is an empty
// file: passed over by every reader, and never given to another removal.
TEST_F(History, AClaimedRecordNotYetWrittenIsPassedOverAndKeptFromOthers) {
    const std::string removals = lib + "/Application Support/Vendrel/Removals";
    const auto started = Clock::now();
    const std::string stem = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(started.time_since_epoch()).count());
    vol.write(removals + "/" + stem + ".plist", "");
    EXPECT_TRUE(removal_history::load(vol.home()).empty());
    Recorder recorder(vol.home(), "Foo", "/Applications/Foo.app", started);
    EXPECT_EQ(recorder.id(), stem + "-2");
    EXPECT_TRUE(recorder.durable());
    const auto loaded = removal_history::load(vol.home());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id, stem + "-2");
    EXPECT_EQ(vol.read(removals + "/" + stem + ".plist"), "");

    const auto run = test::runVendrel({"history", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    ASSERT_EQ(out.size(), 1u) << run.out;
    EXPECT_EQ(out[0].at("id"), stem + "-2");
}

// Through the real program: `history --json` lists the removals, oldest first, and
// `restore --id` puts back the one named, twice without harm.
TEST_F(History, HistoryJsonAndRestoreByIdThroughTheProgram) {
    removeInChild(Stop::InsideMove, 2);  // cut short
    const auto cutShort = removal_history::load(vol.home()).at(0);
    {
        Recorder other(vol.home(), "Bar", "/Applications/Bar.app", Clock::now());
        other.finish(Clock::now());
    }

    const auto run = test::runVendrel({"history", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    ASSERT_EQ(out.size(), 2u) << run.out;
    const auto& first = out[0];
    EXPECT_EQ(first.at("id"), cutShort.id);
    EXPECT_EQ(first.at("appName"), "Foo");
    EXPECT_EQ(first.at("installPath"), "/Applications/Foo.app");
    EXPECT_EQ(first.at("finished"), false);
    EXPECT_TRUE(first.at("ended").is_null());
    EXPECT_EQ(first.at("started").get<std::string>().back(), 'Z');
    ASSERT_EQ(first.at("items").size(), 3u) << run.out;
    EXPECT_EQ(first.at("items")[0].at("originalPath"), "/Applications/Foo.app");
    EXPECT_EQ(first.at("items")[0].at("trashedPath"), vol.home() + "/.Trash/Foo.app");
    EXPECT_TRUE(first.at("items")[2].at("trashedPath").is_null());
    EXPECT_EQ(out[1].at("appName"), "Bar");
    EXPECT_EQ(out[1].at("finished"), true);

    const auto restore = test::runVendrel({"restore", "--id", cutShort.id}, true);
    EXPECT_EQ(restore.exitCode, 0) << restore.out;
    expectAllInPlace();
    const auto again = test::runVendrel({"restore", "--id", cutShort.id}, true);
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(again.out.find("put back:"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("already back: /Applications/Foo.app"), std::string::npos)
        << again.out;

    const auto unknown = test::runVendrel({"restore", "--id", "12"}, true);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.out.find("no removal with the id \"12\""), std::string::npos) << unknown.out;
    // An empty id or name (a script's variable that came out empty) is refused, not read as
    // "the last removal" (Bar's, which would then come back).
    for (const std::vector<std::string>& args : {std::vector<std::string>{"restore", "--id", ""},
                                                 std::vector<std::string>{"restore", ""}}) {
        const auto empty = test::runVendrel(args, true);
        EXPECT_NE(empty.exitCode, 0) << empty.out;
        EXPECT_NE(empty.out.find("must not be empty"), std::string::npos) << empty.out;
    }
}

// Attack: a user's own records (the put-back records of its Trash, the history in its home)
// name folders only root writes as the places of files in its Trash, and an administrator
// then runs restore as root for that user, directly or through sudo. Nothing may be written
// there: the user's items go back with the user's own file access. Root's Trash goes back
// only from root's own records of what the daemon moved for that home.
class ForgedRecordsRestoredAsRoot : public ::testing::Test {
  protected:
    static constexpr uid_t kUser = 65534;  // "nobody", whose home "/Users/nobody" is

    void SetUp() override {
        const passwd* pw = ::getpwuid(kUser);
        if (::geteuid() != 0 || !pw || std::string(pw->pw_name) != "nobody")
            GTEST_SKIP() << "needs root and the user nobody (65534)";
        // What root owns on a Mac, as root made it: the system's folders, an application.
        for (const char* folder : {"/Library/LaunchDaemons", "/Library/Application Support",
                                   "/Applications/Other.app/Contents/MacOS"})
            vol.mkdir(folder);
        for (const char* folder : {"/", "/Users", "/Library", "/Applications"})
            ::chmod(vol.host(folder).c_str(), 0755);
    }

    // Plants files of the user in its Trash whose put-back records and history name `places`,
    // as the user can write them, and hands the whole home to the user.
    void forge(const std::vector<std::string>& places) {
        Recorder recorder(vol.home(), "Evil", "/Applications/Evil.app", Clock::now());
        for (size_t i = 0; i < places.size(); ++i) {
            const std::string planted = vol.home() + "/Documents/payload" + std::to_string(i);
            vol.write(planted, "<plist>the user's job</plist>");
            const auto moved = platform::trash::moveToTrash(planted);
            ASSERT_TRUE(moved.moved);
            const std::string recordFile = vol.home() + "/.Trash/.Vendrel-PutBack/" +
                                           platform::lastPathComponent(moved.trashedPath) +
                                           ".plist";
            auto record = *platform::plist::readDictionary(recordFile);
            record["OriginalPath"] = places[i];
            ASSERT_TRUE(platform::plist::writeXmlFile(recordFile, platform::plist::Value(record)));
            recorder.willMove(places[i]);
            if (i % 2 == 0)
                recorder.moved(places[i], moved.trashedPath);
        }
        recorder.finish(Clock::now());
        for (const auto& e : stdfs::recursive_directory_iterator(vol.host(vol.home())))
            ASSERT_EQ(::lchown(e.path().c_str(), kUser, kUser), 0);
        ASSERT_EQ(::lchown(vol.host(vol.home()).c_str(), kUser, kUser), 0);
    }

    size_t inTrashCount() const {
        size_t n = 0;
        for (const auto& name : platform::fs::contentsOfDirectory(vol.home() + "/.Trash"))
            n += name != ".Vendrel-PutBack";
        return n;
    }

    test::TempVolume vol{"/Users/nobody"};
};

TEST_F(ForgedRecordsRestoredAsRoot, WriteNothingWhereOnlyRootWrites) {
    const std::vector<std::string> rootOnly = {
        "/Library/LaunchDaemons/com.evil.job.plist",
        "/Library/launchdaemons/com.evil.job.plist",  // another folder here, made as root
        "/Library/Application Support/Evil/helper",
        "/Applications/Other.app/Contents/MacOS/payload",
    };
    // And one the user may write: it goes back.
    const std::string own = vol.home() + "/Library/Preferences/com.evil.plist";
    auto places = rootOnly;
    places.push_back(own);
    forge(places);

    struct Way {
        const char* name;
        std::vector<std::string> env;
    };
    const std::string sudoUid = "SUDO_UID=" + std::to_string(kUser);
    for (const Way& way : {Way{"directly, for the user's home", {}},
                           Way{"through sudo", {"VENDREL_HOME=", sudoUid}}}) {
        SCOPED_TRACE(way.name);
        const auto run =
            test::runProgram({test::builtProgram("Vendrel"), "restore", "--last"}, true, way.env);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        for (const auto& path : rootOnly) {
            EXPECT_FALSE(vol.exists(path)) << path << "\n" << run.out;
            EXPECT_NE(run.out.find("not put back: " + path), std::string::npos) << run.out;
        }
        EXPECT_FALSE(vol.exists("/Library/launchdaemons"));
        EXPECT_FALSE(vol.exists("/Library/Application Support/Evil"));
    }
    EXPECT_EQ(vol.read(own), "<plist>the user's job</plist>");
    struct stat st {};
    ASSERT_EQ(::stat(vol.host(own).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser) << "put back as the user";
    // Everything else is still in the user's Trash, for the user to deal with.
    EXPECT_EQ(inTrashCount(), rootOnly.size());
}

// Root's Trash holds what the daemon moved, each with root's own put-back record. A user's
// history that spans them all puts back only what root's record of a removal for that home
// names; another home's items, and a put-back record no removal of the daemon names, stay.
TEST_F(ForgedRecordsRestoredAsRoot, RootsTrashGoesBackOnlyFromRootsRecordsForThatHome) {
    const auto trashAsRoot = [&](const std::string& path) {
        vol.write(path, "root's");
        const std::string trash(platform::trash::kRootTrashFolder);
        vol.mkdir(trash);
        const std::string trashed = trash + "/" + platform::lastPathComponent(path);
        stdfs::rename(vol.host(path), vol.host(trashed));
        return trashed;
    };
    const std::string mine = "/Library/Application Support/Mine/state";
    const std::string others = "/Library/Application Support/Others/state";
    const std::string unnamed = "/Library/LaunchDaemons/com.unnamed.plist";
    {
        Recorder forMe(Recorder::ForDaemon{vol.home()}, "Mine", "/Applications/Mine.app",
                       Clock::now());
        forMe.willMove(mine);
        forMe.moved(mine, trashAsRoot(mine));
        forMe.finish(Clock::now());
        Recorder forOther(Recorder::ForDaemon{"/Users/other"}, "Others", "/Applications/Others.app",
                          Clock::now());
        forOther.willMove(others);
        forOther.moved(others, trashAsRoot(others));
        forOther.finish(Clock::now());
    }
    // Root's own put-back record for an item no daemon record names.
    const std::string trash(platform::trash::kRootTrashFolder);
    const std::string unnamedTrashed = trashAsRoot(unnamed);
    vol.write(trash + "/.Vendrel-PutBack/com.unnamed.plist.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>OriginalPath</key><string>" +
                  unnamed +
                  "</string>"
                  "<key>TrashedPath</key><string>" +
                  unnamedTrashed +
                  "</string>"
                  "<key>Date</key><date>2026-01-01T00:00:00Z</date></dict></plist>");
    // The user's history claims the whole time span.
    forge({vol.home() + "/Library/Preferences/x.plist"});
    const std::string record = removal_history::load(vol.home()).at(0).id + ".plist";
    const std::string recordPath =
        vol.home() + "/Library/Application Support/Vendrel/Removals/" + record;
    auto d = *platform::plist::readDictionary(recordPath);
    d["Started"] = 0.0;
    ASSERT_TRUE(platform::plist::writeXmlFile(recordPath, platform::plist::Value(d)));

    const auto run = test::runProgram({test::builtProgram("Vendrel"), "restore", "--last"}, true,
                                      {"VENDREL_HOME=", "SUDO_UID=" + std::to_string(kUser)});
    EXPECT_EQ(vol.read(mine), "root's") << run.out;
    EXPECT_FALSE(vol.exists(others)) << run.out;
    EXPECT_FALSE(vol.exists(unnamed)) << run.out;
    EXPECT_TRUE(vol.exists(unnamedTrashed));
}

// Two removals for one user under way at once, each with system items moved to root's Trash:
// by the daemon, or by Vendrel itself run as root (the same record, in the same folder). The
// removals' time spans cross, so time cannot say whose items are whose; the id each record
// names ("ForRemoval") does. A record of an older daemon, naming none, still goes by time.
class DaemonRecordsTiedToRemovals : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the daemon's records count only when root wrote them";
        for (const char* folder : {"/", "/private", "/private/var", "/Library"}) {
            vol.mkdir(folder);
            ::chmod(vol.host(folder).c_str(), 0755);
        }
    }

    // Moves `path` into root's Trash as Vendrel run as root does; its place there.
    std::string moveToRootTrash(const std::string& path) {
        vol.write(path + "/state", path);
        const auto moved = platform::trash::moveToTrash(path, platform::trash::kRootTrashFolder);
        EXPECT_TRUE(moved.moved) << moved.error;
        return moved.trashedPath;
    }

    // Root's record of moving `path` for this home, tied to `forRemoval` (none when empty).
    void recordAsRoot(const std::string& forRemoval, Clock::time_point started,
                      const std::string& path) {
        Recorder recorder(Recorder::ForDaemon{vol.home(), forRemoval}, "App", "/Applications/X.app",
                          started);
        recorder.willMove(path);
        recorder.moved(path, moveToRootTrash(path));
        recorder.finish(started + std::chrono::milliseconds(500));
    }

    test::TempVolume vol;
};

TEST_F(DaemonRecordsTiedToRemovals, RestoreByIdTakesTheRecordsThatNameItAlone) {
    const auto t0 = Clock::now() - std::chrono::seconds(60);
    const auto at = [&](int seconds) { return t0 + std::chrono::seconds(seconds); };
    // A starts, then B; the root side of A starts only after B did, inside B's span.
    Recorder a(vol.home(), "A", "/Applications/A.app", at(0));
    Recorder b(vol.home(), "B", "/Applications/B.app", at(2));
    const std::string ofA = "/Library/Application Support/A";
    const std::string ofB = "/Library/Application Support/B";
    const std::string older = "/Library/Application Support/Older";
    const std::string another = "/Library/Application Support/Another";
    recordAsRoot(a.id(), at(4), ofA);
    recordAsRoot(b.id(), at(5), ofB);
    recordAsRoot("", at(1), older);          // an older daemon's, in A's span
    recordAsRoot("123456", at(1), another);  // another removal's, in A's span
    a.finish(at(6));
    b.finish(at(7));
    // Each read back with the removal it names.
    std::map<std::string, std::string> named;
    for (const auto& record : removal_history::loadDaemonRecords(vol.home())) {
        EXPECT_EQ(record.forHome, vol.home());
        ASSERT_EQ(record.items.size(), 1u);
        named[record.items[0].originalPath] = record.forRemoval;
    }
    EXPECT_EQ(named, (std::map<std::string, std::string>{
                         {ofA, a.id()}, {ofB, b.id()}, {older, ""}, {another, "123456"}}));

    // Not root: told where A's are, by the same rule. In a child that gives up root.
    const auto removals = removal_history::load(vol.home());
    ASSERT_EQ(removals.size(), 2u);
    ASSERT_EQ(removals[0].id, a.id());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(10);
        const auto report = removal_history::restore(removals[0], removals[1].started, vol.home());
        std::vector<std::string> told;
        for (const auto& r : report.inRootTrash)
            told.push_back(r.originalPath);
        std::sort(told.begin(), told.end());
        ::_exit(told == std::vector<std::string>{ofA, older} && report.restored.empty() ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // Root: A's own, and the older daemon's of its span, go back; B's and the other's stay.
    const auto first = removal_history::restore(removals[0], removals[1].started, vol.home());
    EXPECT_TRUE(first.notRestored.empty());
    EXPECT_EQ(originals(first.restored), (std::vector<std::string>{ofA, older}));
    EXPECT_EQ(vol.read(ofA + "/state"), ofA);
    EXPECT_EQ(vol.read(older + "/state"), older);
    EXPECT_FALSE(vol.exists(ofB));
    EXPECT_FALSE(vol.exists(another));

    // `restore --id` through the program: B's alone.
    const auto run = test::runVendrel({"restore", "--id", b.id()}, true);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("put back: " + ofB), std::string::npos) << run.out;
    EXPECT_EQ(vol.read(ofB + "/state"), ofB);
    EXPECT_FALSE(vol.exists(another)) << run.out;
    // Nothing of the other removal's is ever taken by time.
    const std::vector<platform::trash::Record> left =
        platform::trash::records(platform::trash::kRootTrashFolder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].originalPath, another);
}

// The root side killed after moving an item and before its record was told where: the item
// is found among root's Trash's put-back records of that record's span, and only when root
// alone can have written them. One announced and never moved is in place.
TEST_F(DaemonRecordsTiedToRemovals, AnItemTheDaemonWasCutShortMovingIsFoundInRootsTrash) {
    const std::string rootTrash(platform::trash::kRootTrashFolder);
    const std::string moved = "/Library/Application Support/A";
    const std::string stayed = "/Library/Application Support/A Helper";
    // The same place, trashed long before by another removal: not this one's.
    const std::string earlier = moveToRootTrash(moved);
    const std::string earlierRecord =
        rootTrash + "/.Vendrel-PutBack/" + platform::lastPathComponent(earlier) + ".plist";
    auto d = *platform::plist::readDictionary(earlierRecord);
    d["Timestamp"] = 1000.0;
    ASSERT_TRUE(platform::plist::writeXmlFile(earlierRecord, platform::plist::Value(d)));

    Recorder a(vol.home(), "A", "/Applications/A.app", Clock::now());
    a.finish(Clock::now());
    vol.write(stayed + "/state", "in place");
    {
        Recorder root(Recorder::ForDaemon{vol.home(), a.id()}, "A", "/Applications/A.app",
                      Clock::now());
        root.willMove(stayed);
        root.willMove(moved);
        moveToRootTrash(moved);
    }  // neither told where nor finished
    const auto removal = removal_history::load(vol.home()).at(0);

    // Put-back records that someone else could have written are not root's word.
    ASSERT_EQ(::chmod(vol.host(rootTrash + "/.Vendrel-PutBack").c_str(), 0777), 0);
    const auto untrusted = removal_history::restore(removal, Clock::now(), vol.home());
    ASSERT_EQ(untrusted.notRestored.size(), 1u);
    EXPECT_EQ(untrusted.notRestored[0].first.originalPath, moved);
    EXPECT_FALSE(vol.exists(moved));
    ASSERT_EQ(::chmod(vol.host(rootTrash + "/.Vendrel-PutBack").c_str(), 0755), 0);

    const auto report = removal_history::restore(removal, Clock::now(), vol.home());
    EXPECT_TRUE(report.notRestored.empty());
    ASSERT_EQ(report.restored.size(), 1u);
    EXPECT_EQ(report.restored[0].originalPath, moved);
    EXPECT_NE(report.restored[0].trashedPath, earlier);
    EXPECT_EQ(vol.read(moved + "/state"), moved);
    EXPECT_EQ(originals(report.alreadyInPlace), std::vector<std::string>{stayed});
    EXPECT_EQ(vol.read(stayed + "/state"), "in place");
    EXPECT_TRUE(vol.exists(earlier));

    // Again: both in place.
    const auto again = removal_history::restore(removal, Clock::now(), vol.home());
    EXPECT_TRUE(again.restored.empty());
    EXPECT_TRUE(again.notRestored.empty());
    EXPECT_EQ(originals(again.alreadyInPlace), (std::vector<std::string>{moved, stayed}));
}

}  // namespace
}  // namespace vendrel
