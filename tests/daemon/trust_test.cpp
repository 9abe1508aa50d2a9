// Attacks on the root daemon from the people it serves: a stranger uid (a forked child that
// drops to "nobody" before it runs the real application), request files left behind or
// written by someone else, a hostile command list, and connections that never speak. The daemon is
// the real process, started by the launchd stand-in on a temporary volume.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>

#include "common/daemon_messages.h"
#include "platform/xpc.h"
#include "tests/daemon/daemon_fixture.h"

namespace vendrel::test {
namespace {

namespace msg = daemon_messages;
namespace stdfs = std::filesystem;
using request_files::CommandList;
using request_files::PlanList;

constexpr uid_t kStranger = 65534;  // "nobody": in the user database, administers nothing
constexpr const char* kStrangerHome = "/Users/nobody";

class DaemonTrust : public ::testing::Test {
  protected:
    void SetUp() override { d.installDaemon(); }

    void makeApp(const std::string& bundle, const std::string& name, uid_t owner = 0) {
        d.vol().makeBundle(bundle, {{"CFBundleName", name}});
        d.vol().write(bundle + "/Contents/MacOS/" + name, "binary");
        d.vol().write("/Library/Application Support/" + name + "/state", "x");
        if (owner != 0)
            chownTree(bundle, owner);
    }
    void chownTree(const std::string& logical, uid_t owner) {
        const std::string host = d.vol().host(logical);
        ASSERT_EQ(::lchown(host.c_str(), owner, owner), 0);
        if (!stdfs::is_directory(stdfs::symlink_status(host)))
            return;
        for (const auto& e : stdfs::recursive_directory_iterator(host)) {
            ASSERT_EQ(::lchown(e.path().c_str(), owner, owner), 0);
        }
    }
    // The request files as the stranger's application would write them.
    void writeStrangersRequest(const request_files::FolderList& folders,
                               const std::optional<CommandList>& commands = std::nullopt,
                               const std::optional<PlanList>& plan = std::nullopt) {
        d.writeRequest(folders, commands, plan);
        const std::string contents(request_files::kInstalledContentsFolder);
        for (const auto& file :
             {request_files::folderListPath(contents), request_files::commandListPath(contents),
              request_files::planListPath(contents)})
            if (d.vol().exists(file))
                chownTree(file, kStranger);
    }
    bool requestFilesGone() {
        const std::string contents(request_files::kInstalledContentsFolder);
        return !d.vol().exists(request_files::folderListPath(contents)) &&
               !d.vol().exists(request_files::commandListPath(contents)) &&
               !d.vol().exists(request_files::planListPath(contents));
    }

    DaemonVolume d;
};

// Attack: the daemon trusted a program path and the home a request named, not the user.
TEST_F(DaemonTrust, AStrangerReachesOnlyItsOwnBundleAndHome) {
    // Root's application, and the stranger's own one with leftovers inside and outside its home.
    makeApp("/Applications/Root.app", "Root");
    makeApp("/Applications/Mine.app", "Mine", kStranger);
    d.vol().write(std::string(kStrangerHome) + "/Library/Application Support/Mine/x", "x");
    d.vol().write(std::string(kStrangerHome) + "/Library/Caches/com.example.Mine/x", "x");
    d.vol().write("/Library/Caches/com.example.Mine/x", "system's");
    chownTree(kStrangerHome, kStranger);

    struct Row {
        const char* name;
        std::string bundle;
        std::string home;
        const char* refusal;  // in the log; nullptr when the request acts
    };
    const Row rows[] = {
        {"root's application", "/Applications/Root.app", kStrangerHome, "belongs to user 0"},
        {"another user's home named", "/Applications/Root.app", "/Users/tester",
         "names the home \"/Users/tester\""},
        {"its own application", "/Applications/Mine.app", kStrangerHome, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto folders = d.folderListFor(row.bundle, row.name == rows[2].name ? "Mine" : "Root");
        folders.userHome = row.home;
        const std::string list =
            "rm -rf /Library/Caches/com.example.Mine;rm -rf ~/Library/Caches/com.example.Mine";
        // The stranger confirms everything its own plan names, outside its home too.
        auto plan = d.planListFor(folders, list);
        if (!row.refusal) {
            for (const char* outside :
                 {"/Library/Caches/com.example.Mine", "/Library/Application Support/Mine"})
                EXPECT_NE(std::find(plan.paths.begin(), plan.paths.end(), outside),
                          plan.paths.end())
                    << outside;
        }
        writeStrangersRequest(folders, CommandList{list, row.bundle}, plan);
        const std::string reply = d.sendAs(kStranger, "delete-folders-files");
        EXPECT_TRUE(requestFilesGone());
        if (row.refusal) {
            EXPECT_EQ(reply, msg::kReplyDeleteFoldersFilesFailed);
            EXPECT_NE(d.log().find(row.refusal), std::string::npos) << d.log();
            EXPECT_TRUE(d.vol().exists("/Applications/Root.app/Contents/Info.plist"));
            EXPECT_TRUE(d.vol().exists("/Library/Application Support/Root/state"));
            continue;
        }
        EXPECT_EQ(reply, msg::kReplyDeleteFoldersFilesSuccess);
        EXPECT_FALSE(d.vol().exists("/Applications/Mine.app"));
        // What lies in its home is the application's part: it goes to the user's own Trash.
        EXPECT_TRUE(
            d.vol().exists(std::string(kStrangerHome) + "/Library/Caches/com.example.Mine/x"));
        // Outside its home the stranger reaches nothing, not even through the command list.
        EXPECT_TRUE(d.vol().exists("/Library/Application Support/Mine/state"));
        EXPECT_EQ(d.vol().read("/Library/Caches/com.example.Mine/x"), "system's");
    }
    EXPECT_TRUE(d.vol().exists("/Applications/Root.app/Contents/Info.plist"));
}

// Attack: the plan list names what the application wants removed outside the home, so
// whoever writes it could name anything. The daemon removes only the listed paths that its
// own plan holds for the same application; what the user left unchecked stays too.
TEST_F(DaemonTrust, APlanListOnlyChoosesAmongWhatTheDaemonFindsItself) {
    makeApp("/Applications/Foo.app", "Foo");
    makeApp("/Applications/FooBar.app", "FooBar");
    d.vol().makeBundle("/Applications/FooBar.app",
                       {{"CFBundleName", "FooBar"}, {"CFBundleIdentifier", "com.example.FooBar"}});
    const std::string fooTool = "/Library/PrivilegedHelperTools/com.example.Foo.helper";
    const std::string fooLogs = "/Library/Logs/Foo";  // found, but the user unchecked it
    const std::string otherTool = "/Library/PrivilegedHelperTools/com.example.FooBar.helper";
    const std::string othersCache = "/Users/other/Library/Caches/com.example.Foo";
    for (const auto& path : {fooTool, fooLogs + "/log", otherTool,
                             std::string("/private/etc/hosts"), othersCache + "/x"})
        d.vol().write(path, "x");
    const std::vector<std::string> hostile{otherTool, "/private/etc/hosts",
                                           "/Library/PrivilegedHelperTools/../Logs/Foo",
                                           "/Library/PrivilegedHelperTools", othersCache};
    std::vector<std::string> listed{fooTool};
    listed.insert(listed.end(), hostile.begin(), hostile.end());

    struct Row {
        const char* name;
        std::string listFor;  // the install path the list names
        bool removes;
    };
    for (const Row& row :
         {Row{"written for another application", "/Applications/FooBar.app", false},
          Row{"written for this one", "/Applications/Foo.app", true}}) {
        SCOPED_TRACE(row.name);
        d.writeRequest(d.folderListFor("/Applications/Foo.app", "Foo"), std::nullopt,
                       PlanList{row.listFor, listed});
        EXPECT_EQ(d.send("delete-folders-files"), msg::kReplyDeleteFoldersFilesSuccess);
        EXPECT_TRUE(requestFilesGone());
        EXPECT_EQ(d.vol().exists(fooTool), !row.removes);
        d.vol().makeBundle("/Applications/Foo.app", {{"CFBundleName", "Foo"}});
    }
    EXPECT_TRUE(d.vol().exists(fooLogs + "/log"));
    for (const auto& path : {otherTool, std::string("/private/etc/hosts"), othersCache + "/x"})
        EXPECT_EQ(d.vol().read(path), "x") << path;
    EXPECT_TRUE(d.vol().exists("/Library/PrivilegedHelperTools"));
    for (const auto& path : hostile)
        EXPECT_NE(d.log().find("not in the daemon's own plan for Foo, left: " + path),
                  std::string::npos)
            << path << "\n"
            << d.log();
    EXPECT_NE(d.log().find("not for this application: not used"), std::string::npos);

    // A user who administers nothing reaches nothing outside its home, listed or not.
    makeApp("/Applications/Mine.app", "Mine", kStranger);
    const std::string mineTool = "/Library/PrivilegedHelperTools/com.example.Mine.helper";
    d.vol().write(mineTool, "x");
    d.vol().write(std::string(kStrangerHome) + "/Library/Caches/com.example.Mine/x", "x");
    chownTree(kStrangerHome, kStranger);
    auto folders = d.folderListFor("/Applications/Mine.app", "Mine");
    folders.userHome = kStrangerHome;
    writeStrangersRequest(folders, std::nullopt, PlanList{"/Applications/Mine.app", {mineTool}});
    EXPECT_EQ(d.sendAs(kStranger, "delete-folders-files"), msg::kReplyDeleteFoldersFilesSuccess);
    EXPECT_FALSE(d.vol().exists("/Applications/Mine.app"));
    EXPECT_TRUE(d.vol().exists(mineTool));
}

TEST_F(DaemonTrust, AStrangerCannotMakeTheDaemonRemoveItself) {
    const auto pid = d.daemonPid();
    EXPECT_EQ(d.sendAs(kStranger, "kill-self", 5), "");
    EXPECT_TRUE(
        d.waitForLogCount("NSXPC Listener: MSG KillSelf refused: user 65534 is not an "
                          "administrator",
                          1));
    EXPECT_TRUE(d.vol().exists(msg::kInstalledExecutable));
    EXPECT_TRUE(d.vol().exists(msg::kInstalledLaunchdPlist));
    EXPECT_EQ(d.daemonPid(), pid);
}

// Attack: request files left by an earlier analysis, or written by someone else, act for
// nobody, and the daemon consumes what it read.
TEST_F(DaemonTrust, StaleOrForeignRequestFilesActForNobody) {
    makeApp("/Applications/Foo.app", "Foo");
    const std::string contents(request_files::kInstalledContentsFolder);
    struct Row {
        const char* name;
        std::function<void()> tamper;
        const char* refusal;
    };
    const Row rows[] = {
        {"written ten minutes ago",
         [&] {
             const auto old = stdfs::file_time_type::clock::now() - std::chrono::minutes(10);
             stdfs::last_write_time(d.vol().host(request_files::folderListPath(contents)), old);
         },
         "the folder list was not written just before this request"},
        {"written by another user",
         [&] { chownTree(request_files::folderListPath(contents), kStranger); },
         "the folder list belongs to user 65534, not to the caller"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        d.writeRequest(d.folderListFor("/Applications/Foo.app", "Foo"),
                       CommandList{"rm -rf /Library/Application Support/Foo", "/x"});
        row.tamper();
        EXPECT_EQ(d.send("delete-folders-files"), msg::kReplyDeleteFoldersFilesFailed);
        EXPECT_NE(d.log().find(row.refusal), std::string::npos) << d.log();
        EXPECT_TRUE(requestFilesGone());
        EXPECT_TRUE(d.vol().exists("/Applications/Foo.app/Contents/Info.plist"));
        EXPECT_TRUE(d.vol().exists("/Library/Application Support/Foo/state"));
    }
    // Root analysed Foo and left; a stranger's later request finds root's files and is refused
    // (root's home is not the stranger's), and nothing is left for a third request.
    auto folders = d.folderListFor("/Applications/Foo.app", "Foo");
    folders.userHome = "/private/var/root";
    d.writeRequest(folders);
    EXPECT_EQ(d.sendAs(kStranger, "delete-folders-files"), msg::kReplyDeleteFoldersFilesFailed);
    EXPECT_TRUE(requestFilesGone());
    EXPECT_TRUE(d.vol().exists("/Applications/Foo.app/Contents/Info.plist"));
}

// Attack: the command list ran as root, as shell text. Through the daemon each hostile line is
// refused and logged; the sound line's folder goes to root's Trash.
TEST_F(DaemonTrust, AHostileCommandListRemovesOnlyWhatItMay) {
    TempVolume outside;  // a folder of the host outside the daemon's volume
    outside.write("/precious/file", "keep");
    ScopedEnv root("VENDREL_ROOT", d.vol().root());
    ScopedEnv home("VENDREL_HOME", d.vol().home());
    makeApp("/Applications/Foo.app", "Foo");
    d.vol().write("/Library/Preferences/com.victim.plist", "keep");
    d.vol().write(d.vol().home() + "/Library/FooCache/blob", "x");
    const std::string list =
        "rm -rf ~/Library/FooCache\n"
        "rm -rf ~/../../Library/Preferences\n"
        "rm -rf " +
        outside.host("/precious") +
        "\n"
        "rm -rf /Library/Preferences/com.victim.plist;touch /pwned\n"
        "echo `id` > /pwned && rm -rf /\n";
    // Confirmed as a whole, so the sound lines' items are the user's choice.
    d.writeConfirmedRequest(d.folderListFor("/Applications/Foo.app", "Foo"),
                            CommandList{list, "/Applications/Foo.app"});
    EXPECT_EQ(d.send("delete-folders-files"), msg::kReplyDeleteFoldersFilesSuccess);
    EXPECT_EQ(outside.read("/precious/file"), "keep");
    EXPECT_FALSE(d.vol().exists("/pwned"));
    // "rm -rf <its own file>" is a sound line on its own, so it acted: into root's Trash.
    EXPECT_FALSE(d.vol().exists("/Library/Preferences/com.victim.plist"));
    EXPECT_TRUE(d.vol().exists("/private/var/root/.Trash/com.victim.plist"));
    // The sound line in the home is the application's part (into the user's own Trash): the
    // daemon leaves it.
    EXPECT_TRUE(d.vol().exists(d.vol().home() + "/Library/FooCache/blob"));
    EXPECT_FALSE(d.vol().exists("/private/var/root/.Trash/FooCache"));
    for (const std::string& refused :
         {std::string("rm -rf ~/../../Library/Preferences"), "rm -rf " + outside.host("/precious"),
          std::string("touch /pwned"), std::string("echo `id` > /pwned && rm -rf /")})
        EXPECT_NE(d.log().find("Command list: refused line \"" + refused + "\""), std::string::npos)
            << refused << "\n"
            << d.log();
}

// Attack: a name with a line feed wrote a forged line into the daemon's log.
TEST_F(DaemonTrust, RequestTextsCannotForgeLogLines) {
    makeApp("/Applications/Foo.app", "Foo");
    auto folders = d.folderListFor("/Applications/Foo.app", "Foo\nNSXPC Listener: MSG KillSelf...");
    d.writeRequest(folders);
    EXPECT_EQ(d.send("delete-folders-files"), msg::kReplyDeleteFoldersFilesSuccess);
    EXPECT_EQ(d.logCount("NSXPC Listener: MSG KillSelf..."), 0) << d.log();
    EXPECT_EQ(d.logCount("MSG DeleteFoldersFiles: Foo\\x0aNSXPC Listener: MSG KillSelf... -> "
                         "/Applications/Foo.app -> /Users/tester"),
              1)
        << d.log();
}

// Attack: one user held every place of the daemon with connections that never speak, and
// reconnected as each was let go; another user's removal was turned away. The stalls here are
// the real application as the stranger: "daemon-status" connects and waits without sending,
// told by a stretched time scale to wait almost a minute, and a supervisor starts a new one as
// each ends, twenty at all times.
TEST_F(DaemonTrust, OneUsersStalledConnectionsLeaveTheDaemonToOthers) {
    for (const char* folder : {"/", "/private", "/private/var", "/private/var/run",
                               "/private/var/run/vendrel-xpc", "/Applications"})
        if (d.vol().exists(folder))
            ::chmod(d.vol().host(folder).c_str(), 0755);
    const std::string exe = d.appExecutable();
    const pid_t supervisor = ::fork();
    ASSERT_GE(supervisor, 0);
    if (supervisor == 0) {
        ::setpgid(0, 0);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kStranger, kStranger, kStranger) != 0 ||
            ::setresuid(kStranger, kStranger, kStranger) != 0)
            ::_exit(126);
        ::setenv("VENDREL_TIME_SCALE", "100", 1);
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, 0);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        const auto start = [&] {
            if (::fork() == 0) {
                const char* argv[] = {exe.c_str(), "daemon-status", nullptr};
                ::execve(exe.c_str(), const_cast<char* const*>(argv), environ);
                ::_exit(127);
            }
        };
        for (int i = 0; i < 20; ++i)
            start();
        for (;;)
            if (::wait(nullptr) > 0)
                start();
    }
    struct Stop {
        pid_t group;
        ~Stop() {
            ::kill(-group, SIGKILL);
            while (::waitpid(group, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    } stop{supervisor};

    // The stalls are in: the daemon saw the stranger connect.
    ASSERT_TRUE(d.waitForLogCount("NSXPC Listener: New connection come in...",
                                  static_cast<int>(platform::xpc::kMaxConnectionsPerUser)))
        << d.log();
    // Root, while they go on: served, and told that there was no request to act on.
    EXPECT_EQ(d.send("delete-folders-files", 20), msg::kReplyDeleteFoldersFilesFailed) << d.log();
    EXPECT_EQ(d.logCount("MSG DeleteFoldersFiles: Can not find Delete_FoldersFiles.txt"), 1)
        << d.log();
}

}  // namespace
}  // namespace vendrel::test
