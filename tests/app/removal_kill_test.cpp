// A removal killed at a random moment is put back whole: the real program removes an
// application of many items, SIGKILL ends it somewhere between its start and its end, and
// `restore --last` must bring back every file it had moved, and leave none of them in the
// Trash. Run many times with moments drawn afresh, so that kills land before the first move,
// between moves, between a move and its record, and after the end.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace fs = std::filesystem;

// Every file of the volume with its content, except Vendrel's own (its request files and its
// history) and the Trash.
std::map<std::string, std::string> contentsOf(const test::TempVolume& vol) {
    std::map<std::string, std::string> out;
    const fs::path root(vol.root());
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string logical = "/" + fs::relative(it->path(), root).string();
        if (logical.rfind("/Applications/Vendrel.app", 0) == 0 ||
            logical.rfind(vol.home() + "/.Trash", 0) == 0 ||
            logical.rfind(vol.home() + "/Library/Application Support/Vendrel", 0) == 0) {
            if (it->is_directory())
                it.disable_recursion_pending();
            continue;
        }
        if (!fs::is_regular_file(fs::symlink_status(it->path())))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[logical] = text.str();
    }
    return out;
}

size_t trashedCount(const test::TempVolume& vol) {
    const fs::path trash(vol.host(vol.home() + "/.Trash"));
    if (!fs::exists(trash))
        return 0;
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(trash))
        n += e.path().filename().string().front() == '.' ? 0 : 1;
    return n;
}

TEST(RemovalKilledAtRandom, RestorePutsEverythingBack) {
    test::TempVolume vol;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    test::ScopedEnv bundle{"VENDREL_APP_BUNDLE", std::string("/Applications/Vendrel.app")};
    vol.mkdir("/Applications/Vendrel.app/Contents");
    vol.makeBundle("/Applications/Heron.app",
                   {{"CFBundleName", "Heron"}, {"CFBundleIdentifier", "com.heron.Heron"}});
    const std::string lib = vol.home() + "/Library";
    // Many items, each of several files, so that a kill often lands among the moves.
    for (const char* place : {"Caches", "Containers", "Saved Application State", "HTTPStorages",
                              "WebKit", "Logs", "Application Scripts", "Cookies"})
        for (int f = 0; f < 5; ++f)
            vol.write(lib + "/" + place + "/com.heron.Heron/file" + std::to_string(f),
                      std::string(place) + std::to_string(f));
    for (int i = 0; i < 20; ++i)
        vol.write(lib + "/Preferences/com.heron.Heron.part" + std::to_string(i) + ".plist", "p");
    vol.write(lib + "/Application Support/Heron/library.db", "the library");
    for (int f = 0; f < 30; ++f)
        vol.write("/Applications/Heron.app/Contents/Resources/r" + std::to_string(f), "r");
    // What must never move: another application's and the user's own.
    vol.write(lib + "/Caches/com.heron.HeronPro/keep", "theirs");
    vol.write(vol.home() + "/Documents/Heron/notes.txt", "the user's");
    const auto before = contentsOf(vol);

    // How long one whole removal takes here, so that the kills spread over all of it.
    auto whole = test::runVendrel({"remove", "Heron", "--yes"}, true);
    ASSERT_EQ(whole.exitCode, 0) << whole.out;
    auto restored = test::runVendrel({"restore", "--last"}, true);
    ASSERT_EQ(restored.exitCode, 0) << restored.out;
    ASSERT_EQ(contentsOf(vol), before);
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed =
        test::startProcess({test::builtProgram("Vendrel"), "remove", "Heron", "--yes"});
    ASSERT_EQ(test::waitProgram(timed), 0);
    const auto span = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(test::runVendrel({"restore", "--last"}, true).exitCode, 0);

    std::mt19937 random(20261213);
    std::uniform_int_distribution<long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(span).count());
    constexpr int kTrials = 50;
    int killedMidway = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const pid_t pid =
            test::startProcess({test::builtProgram("Vendrel"), "remove", "Heron", "--yes"});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(pid, SIGKILL);
        const int code = test::waitProgram(pid);
        if (code == 128 + SIGKILL && trashedCount(vol) > 0)
            ++killedMidway;
        auto restore = test::runVendrel({"restore", "--last"}, true);
        EXPECT_EQ(restore.exitCode, 0) << restore.out;
        const auto after = contentsOf(vol);
        for (const auto& [path, content] : before) {
            auto it = after.find(path);
            EXPECT_TRUE(it != after.end() && it->second == content) << "not put back: " << path;
        }
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(trashedCount(vol), 0u) << "left in the Trash after restore";
        if (::testing::Test::HasFailure())
            break;
    }
    // The figure the test exists for: kills that cut a removal short, not only before or after.
    std::cout << killedMidway << " of " << kTrials << " kills cut the removal short\n";
    EXPECT_GT(killedMidway, 0);
}

}  // namespace
}  // namespace vendrel
