#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/paths.h"
#include "platform/posix_util_linux.h"
#include "platform/system_tools.h"

extern char** environ;

namespace vendrel::platform {
namespace {

std::string folderOfRunningProgram() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    buf[n] = '\0';
    std::string path(buf);
    return path.substr(0, path.rfind('/'));
}

}  // namespace

std::string systemToolPath(SystemTool tool) {
    const std::string name = tool == SystemTool::TccUtil ? "vendrel-tccutil" : "vendrel-security";
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("VENDREL_TOOLS_DIR"); dir && *dir)
        folders.emplace_back(dir);
    // The application, the daemon and the test programs of a build tree lie one or two folders
    // below the tree's top; an installed application carries the tools beside its program.
    const std::string own = folderOfRunningProgram();
    if (!own.empty())
        for (const char* relative : {"", "/tools/privacy", "/../tools/privacy"})
            folders.push_back(own + relative);
    // Last, where an installation puts programs (a job started by launchd has only PATH).
    if (const char* path = std::getenv("PATH")) {
        std::string list(path);
        for (size_t start = 0; start <= list.size();) {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start && list[start] == '/')
                folders.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const auto& folder : folders) {
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) != 0)
            continue;
        // Root runs only a program that only root may change.
        struct stat st {};
        if (::geteuid() == 0 &&
            (::stat(candidate.c_str(), &st) != 0 || st.st_uid != 0 || (st.st_mode & 022) != 0))
            continue;
        return candidate;
    }
    return {};
}

ChildResult runSystemTool(SystemTool tool, const std::vector<std::string>& args,
                          const std::string& home) {
    ChildResult result;
    const std::string program = systemToolPath(tool);
    if (program.empty())
        return result;
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    // The environment as it is, with the home the tool acts for.
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e)
        if (std::strncmp(*e, "VENDREL_HOME=", 13) != 0)
            env.emplace_back(*e);
    env.push_back("VENDREL_HOME=" + home);
    std::vector<char*> cenv;
    for (auto& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    // Root runs the tool for a user's home as that user, as a Mac runs a user's tccutil and
    // security in the user's session: what it writes stays the user's (the keychain, with its
    // owner-only mode), and what it may touch is what the user may.
    uid_t uid = 0;
    gid_t gid = 0;
    struct stat homeStat {};
    if (::geteuid() == 0 && ::stat(toHost(home).c_str(), &homeStat) == 0) {
        uid = homeStat.st_uid;
        gid = homeStat.st_gid;
    }
    const pid_t pid = ::fork();
    if (pid < 0)
        return result;
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull < 0)
            ::_exit(127);
        for (int fd : {0, 1, 2})
            ::dup2(devNull, fd);
        if (uid != 0 && (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(126);
        ::execve(cargs[0], cargs.data(), cenv.data());
        ::_exit(127);
    }
    return posix::waitForChild(pid, kChildTimeoutSeconds);
}

}  // namespace vendrel::platform
