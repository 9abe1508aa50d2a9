// The application's side of the daemon's protocol (common/daemon_messages.h) over the XPC
// stand-in: the two sending operations of the application and a status probe.
//
// The daemon acts only for the installed application's own executable, identified while the
// connection is accepted; a client that has already exited by then cannot be identified and
// is refused. The sending operations therefore return while their process lives on (the
// application keeps running for at least the wait that follows each of them).
#pragma once

#include <optional>
#include <string>

#include "common/daemon_messages.h"
#include "common/removal_executor.h"

namespace vendrel::daemon_client {

// Sends one message on a fresh connection (naming a request folder, when given) and waits up
// to replyTimeoutSeconds (unscaled) for the reply. A connection the daemon turns away because
// this user's share of its connections is taken is tried again, a few milliseconds later,
// until the time-out: the caller waits its turn. nullopt when the daemon cannot be reached or
// does not answer in time; `reached` (when given) says whether a connection was ever served.
std::optional<std::string> sendMessage(daemon_messages::Message message, double replyTimeoutSeconds,
                                       std::string_view requestName = {}, bool* reached = nullptr);

// Sends Listener_Msg_DeleteFoldersFiles: for the request folder `requestName` and waits for the
// daemon's answer, at most daemon_messages::kRemovalAnswerSeconds: what it moved and left, or
// why there is no answer (not reachable, no answer in time, refused).
executor::HelperCall sendRemovalRequest(const std::string& requestName);

// Sends Listener_Msg_StopLaunchJobs: for the request folder and waits, bounded, for the daemon
// to have stopped the system launch jobs its request names. False when the daemon did not
// answer or refused.
bool sendStopJobsRequest(const std::string& requestName);

// Asks the daemon to remove the installed product (the request files in the installed Contents
// folder name it) and returns at once: that removal ends the daemon, so no answer comes.
bool sendProductRemovalRequest();

// Sends Listener_Msg_KillSelf: without waiting and returns true; the caller waits.
bool sendSelfRemoval();

struct DaemonStatus {
    bool installed = false;          // the launchd property list exists
    std::string installedVersion;    // "NULL" when missing
    std::string applicationVersion;  // "NULL" when missing
    bool launchdReached = false;     // the launchd stand-in answered
    bool loaded = false;             // launchd knows the job
    std::optional<int> pid;          // running instance
    bool reachable = false;          // a connection to the service was accepted
};
// Note: probing reachability connects to the service, which starts the daemon on demand.
DaemonStatus daemonStatus();

// "DaemonServer Version" of the running application's Info.plist and of the installed
// launchd property list; "NULL" when absent.
std::string applicationDaemonVersion();
std::string installedDaemonVersion();

}  // namespace vendrel::daemon_client
