#include "tests/daemon/daemon_fixture.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "common/daemon_messages.h"
#include "common/removal_plan.h"
#include "platform/launchd.h"

extern char** environ;

namespace vendrel::test {
namespace stdfs = std::filesystem;

namespace {}  // namespace

bool waitUntil(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

DaemonVolume::DaemonVolume(std::string home) : vol_(std::move(home)) {
    const stdfs::path bundle = std::string(VENDREL_BUILD_DIR) + "/Vendrel.app";
    if (!stdfs::exists(bundle / "Contents/MacOS/Vendrel"))
        throw std::runtime_error("Vendrel.app is not built");
    vol_.mkdir("/Applications");
    // The bundle's files are hard links to the build's, not copies: the sanitizer build's
    // bundle is over 100 MB, and every test of the daemon makes a volume. A file the tests
    // change is replaced through a rename (atomic writes), never written in place, and the
    // force removal leaves a file with other links its mode, so the build's copy stays as
    // built.
    stdfs::copy(bundle, vol_.host("/Applications/Vendrel.app"),
                stdfs::copy_options::recursive | stdfs::copy_options::create_hard_links);
}

DaemonVolume::~DaemonVolume() {
    stopLaunchd();
}

std::string DaemonVolume::appExecutable() const {
    return vol_.host(daemon_messages::kTrustedClientExecutable);
}

void DaemonVolume::startLaunchd(const std::vector<std::string>& allowLabels) {
    // The stand-in (and the daemon it starts as root) must only ever see this volume.
    const char* root = ::getenv("VENDREL_ROOT");
    if (!root || root != vol_.root())
        throw std::runtime_error("VENDREL_ROOT not set");
    // Its own account of what it did goes to a file beside the volume's log.
    std::vector<std::string> args{builtProgram("vendrel-launchd")};
    for (const auto& label : allowLabels) {
        args.push_back("--allow-label");
        args.push_back(label);
    }
    launchd_ = startProcess(args, vol_.root() + "/launchd.log");
    if (!waitUntil([] { return platform::launchd::list().reached; }, 20))
        throw std::runtime_error("the launchd stand-in did not come up");
}

void DaemonVolume::stopLaunchd() {
    if (launchd_ <= 0)
        return;
    ::kill(launchd_, SIGTERM);
    int status = 0;
    ::waitpid(launchd_, &status, 0);
    launchd_ = 0;
}

ProgramOutput DaemonVolume::app(const std::vector<std::string>& args,
                                const std::vector<std::string>& env) const {
    std::vector<std::string> argv = {appExecutable()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runProgram(argv, /*withErrors=*/true, env);
}

int DaemonVolume::installDaemon(const std::vector<std::string>& allowLabels) {
    startLaunchd(allowLabels);
    auto run = app({"install-helper"}, {"VENDREL_AUTH=allow"});
    if (run.exitCode != 0)
        throw std::runtime_error("install-helper failed: " + run.out);
    // Any version: install_test checks which one runs; here it only has to have started (a
    // version written out here went stale at the next raise and made every test wait and fail).
    const auto started = [this] {
        std::istringstream in(log());
        for (std::string l; std::getline(in, l);)
            if (l.starts_with("com.Vendrel.Ostrand.DaemonServer Version ") &&
                l.ends_with(" NSXPC is running..."))
                return true;
        return false;
    };
    if (!waitUntil(started))
        throw std::runtime_error("the daemon did not start");
    std::optional<int> pid;
    if (!waitUntil([&] { return (pid = daemonPid()).has_value(); }))
        throw std::runtime_error("launchd does not know the daemon");
    return *pid;
}

std::string DaemonVolume::log() const {
    return vol_.read("/daemon.log");
}

int DaemonVolume::logCount(std::string_view line) const {
    std::istringstream in(log());
    int count = 0;
    for (std::string l; std::getline(in, l);)
        if (l == line)
            ++count;
    return count;
}

bool DaemonVolume::waitForLogCount(std::string_view line, int count, double seconds) const {
    return waitUntil([&] { return logCount(line) >= count; }, seconds);
}

std::optional<int> DaemonVolume::daemonPid() const {
    std::istringstream lines(platform::launchd::list().text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string label, pid;
        std::getline(fields, label, '\t');
        std::getline(fields, pid, '\t');
        if (label == daemon_messages::kLabel && pid != "-")
            return std::stoi(pid);
    }
    return std::nullopt;
}

void DaemonVolume::writeRequest(const request_files::FolderList& folders,
                                const std::optional<request_files::CommandList>& commands,
                                const std::optional<request_files::PlanList>& plan) const {
    const auto contents = request_files::kInstalledContentsFolder;
    if (!request_files::writeFolderList(contents, folders))
        throw std::runtime_error("cannot write the folder list");
    request_files::removeCommandList(contents);
    if (commands && !request_files::writeCommandList(contents, *commands))
        throw std::runtime_error("cannot write the command list");
    request_files::removePlanList(contents);
    if (plan && !request_files::writePlanList(contents, *plan))
        throw std::runtime_error("cannot write the plan list");
}

request_files::PlanList DaemonVolume::planListFor(
    const request_files::FolderList& folders, const std::optional<std::string>& commandList) const {
    plan::Inputs inputs;
    inputs.installPath = folders.installPath;
    inputs.appName = folders.appName;
    inputs.bundleId = folders.bundleId;
    inputs.commandList = commandList;
    inputs.userHome = folders.userHome;
    inputs.daemonHome = "/private/var/root";
    const plan::Plan own = plan::build(inputs);
    request_files::PlanList list{folders.installPath, {folders.installPath}};
    // As a user who confirms the plan and also checks what only the application's name
    // links to it (those start unchecked); the user's own data stays unchecked.
    for (const auto& item : own.items)
        if (item.remover == plan::Remover::Daemon && (item.checked || item.nameOnly))
            list.paths.push_back(item.path);
    return list;
}

void DaemonVolume::writeConfirmedRequest(
    const request_files::FolderList& folders,
    const std::optional<request_files::CommandList>& commands) const {
    // The daemon runs a command list only when it was fetched for this application.
    std::optional<std::string> commandList;
    if (commands && commands->installPath == folders.installPath)
        commandList = commands->commands;
    writeRequest(folders, commands, planListFor(folders, commandList));
}

request_files::FolderList DaemonVolume::folderListFor(const std::string& bundle,
                                                      const std::string& name) const {
    request_files::FolderList f;
    f.appName = name;
    f.bundleId = "com.example." + name;
    f.isFolder = "YES";
    f.installPath = bundle;
    f.userHome = vol_.home();
    return f;
}

std::string DaemonVolume::send(std::string_view message, double timeout) const {
    auto run = app({"daemon-send", std::string(message), "--timeout", std::to_string(timeout)});
    std::string out = run.out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string DaemonVolume::send(std::string_view message, const std::string& requestName,
                               double timeout) const {
    auto run = app({"daemon-send", std::string(message), "--timeout", std::to_string(timeout),
                    "--request", requestName});
    std::string out = run.out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

executor::HelperCall DaemonVolume::carryOut(const std::string& requestName) const {
    executor::HelperCall call;
    const std::string reply =
        send("delete-folders-files", requestName, daemon_messages::kRemovalAnswerSeconds);
    if (reply.empty())
        return call;
    auto parsed = daemon_messages::parseReply(reply);
    call.part = parsed.answer && parsed.answer->acted ? outcome::HelperPart::Answered
                                                      : outcome::HelperPart::Refused;
    call.answer = std::move(parsed.answer);
    return call;
}

void DaemonVolume::openToOthers() const {
    for (const char* folder : {"/", "/private", "/private/var", "/private/var/run",
                               "/private/var/run/vendrel-xpc", "/Applications"})
        if (vol_.exists(folder)) {
            struct stat st {};
            if (::stat(vol_.host(folder).c_str(), &st) == 0)
                ::chmod(vol_.host(folder).c_str(), (st.st_mode & 07777) | 0755);
        }
}

std::string DaemonVolume::sendAs(uid_t uid, std::string_view message, double timeout) const {
    openToOthers();
    int out[2];
    if (::pipe(out) != 0)
        throw std::runtime_error("pipe");
    const std::string exe = appExecutable();
    const std::string text(message);
    const std::string limit = std::to_string(timeout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        const gid_t gid = static_cast<gid_t>(uid);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(126);
        const char* argv[] = {exe.c_str(), "daemon-send", text.c_str(),
                              "--timeout", limit.c_str(), nullptr};
        ::execve(exe.c_str(), const_cast<char* const*>(argv), environ);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string reply;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        reply.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (!reply.empty() && reply.back() == '\n')
        reply.pop_back();
    return reply;
}

namespace {

// A fresh empty file for a child's output, outside the volume.
std::string outputFile(const char* stream) {
    std::string path =
        (stdfs::temp_directory_path() / ("vendrel-run-" + std::string(stream) + "-XXXXXX"))
            .string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    ::close(fd);
    return path;
}

std::string contentsOf(const std::string& hostFile) {
    std::ifstream in(hostFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

DaemonVolume::Started DaemonVolume::startAppAs(const Account& account,
                                               const std::vector<std::string>& args,
                                               const std::vector<std::string>& env) const {
    openToOthers();
    // Everything the child needs is made before the fork: after it, in a process with threads,
    // only async-signal-safe calls are made.
    std::vector<std::string> envp;
    const auto setsItself = [](std::string_view entry) {
        for (std::string_view name : {"VENDREL_ROOT=", "VENDREL_HOME=", "VENDREL_APP_BUNDLE=",
                                      "VENDREL_TIME_SCALE=", "SUDO_UID=", "SUDO_GID=", "SUDO_USER=",
                                      "SUDO_COMMAND=", "HOME=", "USER=", "LOGNAME="})
            if (entry.starts_with(name))
                return true;
        return false;
    };
    std::vector<std::string> wanted{"VENDREL_ROOT=" + vol_.root(),
                                    "VENDREL_HOME=" + account.home(),
                                    "VENDREL_APP_BUNDLE=/Applications/Vendrel.app",
                                    "HOME=/nonexistent",
                                    "USER=" + account.name,
                                    "LOGNAME=" + account.name};
    wanted.insert(wanted.end(), env.begin(), env.end());
    const auto nameOf = [](const std::string& entry) {
        return entry.substr(0, entry.find('=') + 1);
    };
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (setsItself(entry) || std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) {
                return nameOf(w) == nameOf(entry);
            }))
            continue;
        envp.push_back(entry);
    }
    envp.insert(envp.end(), wanted.begin(), wanted.end());
    std::vector<std::string> argv{appExecutable()};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings)
            out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    };
    auto argvp = pointers(argv);
    auto envpp = pointers(envp);

    Started started;
    started.outFile = outputFile("out");
    started.errFile = outputFile("err");
    const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = ::open(started.outFile.c_str(), O_WRONLY | O_CLOEXEC);
    const int err = ::open(started.errFile.c_str(), O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0 || err < 0)
        throw std::runtime_error("cannot open the child's files");
    const std::vector<gid_t> groups = account.groups;
    const uid_t uid = account.uid;
    const gid_t gid = account.gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        ::close_range(3, ~0U, 0);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0)
            ::_exit(126);
        ::execve(argvp[0], argvp.data(), envpp.data());
        ::_exit(127);
    }
    ::close(in);
    ::close(out);
    ::close(err);
    if (pid < 0)
        throw std::runtime_error("fork failed");
    started.pid = pid;
    return started;
}

DaemonVolume::Run DaemonVolume::finish(const Started& started) {
    Run run;
    if (started.pid > 0)
        run.exitCode = waitProgram(started.pid);
    run.out = contentsOf(started.outFile);
    run.err = contentsOf(started.errFile);
    ::unlink(started.outFile.c_str());
    ::unlink(started.errFile.c_str());
    return run;
}

}  // namespace vendrel::test
