// A temporary volume with the application installed at "/Applications/Vendrel.app" and, on
// request, the launchd stand-in running on it: the real daemon runs as a real process, and
// requests come from the real application executable inside the volume (the only client the
// daemon serves).
//
// The daemon's log lines arrive in a file (VENDREL_LOG_FILE) that the fixture reads.
#pragma once

#include <stdlib.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/removal_executor.h"
#include "common/request_files.h"
#include "tests/support/accounts.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/volume.h"

namespace vendrel::test {

class DaemonVolume {
  public:
    explicit DaemonVolume(std::string home = "/Users/tester");
    ~DaemonVolume();
    DaemonVolume(const DaemonVolume&) = delete;
    DaemonVolume& operator=(const DaemonVolume&) = delete;

    TempVolume& vol() { return vol_; }
    const TempVolume& vol() const { return vol_; }
    std::string appExecutable() const;  // host path of the installed Vendrel

    // The stand-in loads the daemon's job, and jobs with these labels besides.
    void startLaunchd(const std::vector<std::string>& allowLabels = {});
    void stopLaunchd();
    // The installed application's command line.
    ProgramOutput app(const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {}) const;
    // Starts the stand-in (which also loads jobs with `allowLabels`), installs the daemon
    // through the application, waits for it and returns its pid.
    int installDaemon(const std::vector<std::string>& allowLabels = {});

    std::string log() const;
    int logCount(std::string_view line) const;  // whole lines equal to `line`
    bool waitForLogCount(std::string_view line, int count, double seconds = 20) const;
    std::optional<int> daemonPid() const;  // the running instance, from the stand-in

    void writeRequest(const request_files::FolderList& folders,
                      const std::optional<request_files::CommandList>& commands = std::nullopt,
                      const std::optional<request_files::PlanList>& plan = std::nullopt) const;
    // The plan list the application writes when the user confirms the whole plan, having also
    // checked the items only the application's name links to it: the checked
    // items of the plan that the daemon will build itself for this request (the same inputs:
    // the folder list, the command list, the requesting user's home and root's home), those it
    // removes as root, and the bundle. Build it before anything is removed: the plan is what
    // the volume holds now.
    request_files::PlanList planListFor(
        const request_files::FolderList& folders,
        const std::optional<std::string>& commandList = std::nullopt) const;
    // writeRequest with planListFor the same request: a request the daemon acts on in full.
    void writeConfirmedRequest(
        const request_files::FolderList& folders,
        const std::optional<request_files::CommandList>& commands = std::nullopt) const;
    request_files::FolderList folderListFor(const std::string& bundle,
                                            const std::string& name) const;
    // Sends one message through the installed application; the reply, or "" without one.
    std::string send(std::string_view message, double timeout = 30) const;
    // The same for a request folder of its own (common/request_files.h).
    std::string send(std::string_view message, const std::string& requestName,
                     double timeout = 30) const;
    // The removal flow's transport, through the installed application: the daemon's answer to
    // the removal request of `requestName`, as daemon_client::sendRemovalRequest gives it.
    executor::HelperCall carryOut(const std::string& requestName) const;
    // The same from a stranger: a forked child that drops to `uid` (groups and all) and then
    // runs the installed application. Opens the volume's folders to others first, so that
    // the stranger can reach the program and the service's socket.
    std::string sendAs(uid_t uid, std::string_view message, double timeout = 30) const;

    // The installed application run by `account` (its uid, its own group and all its others),
    // as that account's session would run it: the environment of this process with the volume,
    // the account's home on it ("/Users/<name>") and the installed bundle, without a time scale
    // (its waits are real) and without sudo's variables; `env` on top ("NAME=value" wins, "NAME="
    // leaves it empty). Standard output and error go to files of their own outside the volume.
    // Opens the volume's folders to others first, as sendAs does.
    struct Started {
        pid_t pid = -1;
        std::string outFile, errFile;  // host paths
    };
    struct Run {
        int exitCode = -1;  // 128 + the signal when killed; -1 when it could not start
        std::string out, err;
    };
    Started startAppAs(const Account& account, const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {}) const;
    // Waits for it to end and takes its output (the files are removed).
    static Run finish(const Started& started);
    Run appAs(const Account& account, const std::vector<std::string>& args,
              const std::vector<std::string>& env = {}) const {
        return finish(startAppAs(account, args, env));
    }

    // The folders from the volume's root down to the application and the service's socket,
    // readable and searchable by others, as they are on a Mac (a temporary folder is made
    // private).
    void openToOthers() const;

  private:
    TempVolume vol_;
    // The daemon's log lines come to a file in the volume; waits are scaled down unless the
    // caller chose a scale.
    ScopedEnv log_{"VENDREL_LOG_FILE", vol_.root() + "/daemon.log"};
    ScopedEnv scale_{
        "VENDREL_TIME_SCALE",
        std::string(::getenv("VENDREL_TIME_SCALE") ? ::getenv("VENDREL_TIME_SCALE") : "0.01")};
    pid_t launchd_ = 0;
};

// Polls `done` until it holds or `seconds` pass.
bool waitUntil(const std::function<bool()>& done, double seconds = 20);

}  // namespace vendrel::test
