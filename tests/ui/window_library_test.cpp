// How the executable loads the window: a command maps no toolkit library at all; without a
// command the executable of the application bundle loads the window's library from
// "Contents/Frameworks" into its own process; a copy without that library says so and ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/child_process.h"
#include "tests/support/volume.h"

namespace vendrel::test {
namespace {

namespace stdfs = std::filesystem;

std::string mapsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowLibrary, ACommandLoadsNoToolkitLibrary) {
    TempVolume vol;
    vol.makeBundle("/Applications/Foo.app", {{"CFBundleName", "Foo"}});
    // The dynamic loader names every library it maps.
    const auto run = runProgram({builtProgram("Vendrel"), "list"}, true,
                                {"LD_DEBUG=files", "VENDREL_SERVER_URL=http://127.0.0.1:9"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // A library every command does map, so that a silent loader cannot pass the test.
    EXPECT_NE(run.out.find("libplist"), std::string::npos) << run.out;
    for (const char* absent : {"libQt6", "libvendrel_window", "libGL", "libX11"})
        EXPECT_EQ(run.out.find(absent), std::string::npos) << absent;
}

TEST(WindowLibrary, WithoutACommandTheBundlesExecutableLoadsTheWindow) {
    TempVolume vol;
    const std::string bundle = stdfs::path(builtProgram("Vendrel")).parent_path() / "Vendrel.app";
    const std::string output = vol.root() + "/window.log";
    const pid_t pid = startProcess({bundle + "/Contents/MacOS/Vendrel"}, output,
                                   {"QT_QPA_PLATFORM=offscreen", "VENDREL_TIME_SCALE=0.01",
                                    "VENDREL_SERVER_URL=http://127.0.0.1:9"});
    ASSERT_GT(pid, 0);
    std::string maps;
    for (int i = 0; i < 200; ++i) {
        maps = mapsOf(pid);
        if (maps.find("libQt6Widgets") != std::string::npos)
            break;
        ::usleep(100 * 1000);
    }
    ::kill(pid, SIGKILL);
    waitProcess(pid, 10);
    EXPECT_NE(maps.find(bundle + "/Contents/Frameworks/libvendrel_window.so"), std::string::npos)
        << maps;
    EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos);

    // The executable alone, without its library: a clear message, not a crash.
    const std::string lone = vol.root() + "/Vendrel";
    stdfs::copy_file(bundle + "/Contents/MacOS/Vendrel", lone);
    const auto run = runProgram({lone}, true, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("Vendrel: the desktop window could not be loaded"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace vendrel::test
