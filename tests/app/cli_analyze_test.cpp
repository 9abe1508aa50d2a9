// `Vendrel analyze`, run as a real process on temporary volumes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <set>
#include <tuple>

#include "tests/app/analysis_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/vendrel_command.h"

namespace vendrel {
namespace {

class VendrelAnalyze : public test::AnalysisVolumeTest {
  protected:
    void SetUp() override {
        AnalysisVolumeTest::SetUp();
        vol.makeBundle("/Applications/Foo.app",
                       {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", "com.foo.Foo"}});
        vol.write("/Applications/Foo.app/Contents/MacOS/Foo", std::string(10, 'x'));
        vol.write("/Applications/Foo.app/Contents/Resources/empty", "");
        // Two traces: Normal(5).
        vol.mkdir("/Users/Shared/Foo");
        vol.mkdir(vol.home() + "/Library/Caches/com.foo.Foo");
    }

    test::ProgramOutput vendrel(const std::vector<std::string>& args) {
        return test::runVendrel(args, /*withErrors=*/true);
    }

    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
};

TEST_F(VendrelAnalyze, JsonCarriesTheMeasuresTheRankAndTheFileTable) {
    auto run = vendrel({"analyze", "/Applications/Foo.app", "--json", "--files"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto out = test::jsonOutput(run.out);
    const std::string info =
        std::to_string(vol.read("/Applications/Foo.app/Contents/Info.plist").size());
    EXPECT_EQ(out.at("folderCount"), "3");
    EXPECT_EQ(out.at("fileCount"), "3");
    EXPECT_EQ(out.at("sizeBytes"), 10 + std::stoull(info));
    EXPECT_EQ(out.at("rank"), 5);
    EXPECT_EQ(out.at("label"), "Normal");
    EXPECT_EQ(out.at("removalCommandList"), false);
    std::set<std::tuple<std::string, std::string, std::string>> files;
    for (const auto& f : out.at("files"))
        files.emplace(f.at("FilePath"), f.at("FileName"), f.at("FileSize"));
    EXPECT_EQ(files, (std::set<std::tuple<std::string, std::string, std::string>>{
                         {"../Contents", "Info.plist", info + " Bytes"},
                         {"../Contents/MacOS", "Foo", "10 Bytes"},
                         {"../Contents/Resources", "empty", ""}}));
    // The analysis writes nothing into the running bundle: only a removal writes a request.
    EXPECT_TRUE(test::requestFolderFiles(vol).empty());
}

// The command line never waits on the clock: with every fixed wait stretched a hundredfold
// (the window's 2 s before an analysis would take 200 s), `analyze` and `plan` still finish,
// and say what they found.
TEST_F(VendrelAnalyze, TheCommandLineDoesNotWaitOnTheClock) {
    test::ScopedEnv stretched("VENDREL_TIME_SCALE", std::string("100"));
    for (const char* command : {"analyze", "plan"}) {
        SCOPED_TRACE(command);
        const std::string output = std::string("/") + command + ".out";
        const pid_t pid = test::startProcess(
            {test::builtProgram("Vendrel"), command, "/Applications/Foo.app"}, vol.host(output));
        ASSERT_GT(pid, 0);
        // Far more than the command needs, far less than one stretched wait.
        const auto status = test::waitProcess(pid, 60);
        if (!status) {
            ::kill(pid, SIGKILL);
            test::waitProcess(pid, 10);
        }
        ASSERT_TRUE(status.has_value()) << "still waiting";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << vol.read(output);
        EXPECT_NE(vol.read(output).find("Foo"), std::string::npos) << vol.read(output);
    }
}

TEST_F(VendrelAnalyze, ResolvesNamesAndRefusesWhatItCannotPinDown) {
    auto byName = vendrel({"analyze", "foo"});
    ASSERT_EQ(byName.exitCode, 0) << byName.out;
    EXPECT_NE(byName.out.find("Uninstall Difficulty: Normal(5)"), std::string::npos) << byName.out;
    EXPECT_NE(byName.out.find("Removal command list: none"), std::string::npos);

    vol.makeBundle(vol.home() + "/Desktop/Foo.app", {{"CFBundleName", "Foo"}});
    vol.symlink("/Applications/Foo.app", "/Applications/Link.app");
    vol.mkdir(vol.home() + "/Applications");
    struct Row {
        const char* arg;
        const char* message;
    };
    const Row rows[] = {
        {"Foo", "names 2 applications"},
        {"Nothing", "no installed application named"},
        {"Applications/Foo.app", "relative path"},
        {"/Applications/Gone.app", "no application bundle"},
        {"/Applications/Link.app", "symbolic link"},
        // It would pass the location check for a bundle in no Applications folder.
        {"/Users/tester/Applications/../Desktop/Foo.app", "holds \".\" or \"..\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.arg);
        auto run = vendrel({"analyze", r.arg});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find(r.message), std::string::npos) << run.out;
    }
}

// The list served for Foo puts it at 255 and is "in force"; the next analysis, of an
// application the database does not know, rates by its traces. Neither writes a file, so the
// request of a removal under way stays as it was.
TEST_F(VendrelAnalyze, ARemovalDatabaseListRatesItsOwnApplicationOnly) {
    test::TestServer server;
    server.put("/qd_default_update_rw/removal_database/foo.app.txt",
               "rm -rf ~/Library/Caches/com.foo.Foo\n");
    vol.makeBundle("/Applications/Bar.app",
                   {{"CFBundleName", "Bar"}, {"CFBundleIdentifier", "com.bar.Bar"}});
    test::writeOtherRemovalsRequest();
    const auto before = test::requestFolderFiles(vol);

    auto foo = vendrel({"analyze", "/Applications/Foo.app", "--json"});
    ASSERT_EQ(foo.exitCode, 0) << foo.out;
    const auto fooOut = test::jsonOutput(foo.out);
    EXPECT_EQ(fooOut.at("rank"), 255);
    EXPECT_EQ(fooOut.at("label"), "Diffcult");
    EXPECT_EQ(fooOut.at("removalCommandList"), true);

    auto bar = vendrel({"analyze", "/Applications/Bar.app"});
    ASSERT_EQ(bar.exitCode, 0) << bar.out;
    EXPECT_NE(bar.out.find("Uninstall Difficulty: Easy(1)"), std::string::npos) << bar.out;
    EXPECT_NE(bar.out.find("Removal command list: none"), std::string::npos) << bar.out;
    EXPECT_EQ(test::requestFolderFiles(vol), before);
}

}  // namespace
}  // namespace vendrel
