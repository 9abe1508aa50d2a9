#include "app/daemon_client/daemon_connection.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/launchd.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/xpc.h"

namespace vendrel::daemon_client {
namespace msg = daemon_messages;
namespace {

std::string versionIn(const std::optional<platform::plist::Dictionary>& dict) {
    if (!dict)
        return "NULL";
    const std::string* v = platform::plist::stringForKey(*dict, msg::kVersionKey);
    return v ? *v : "NULL";
}

std::unique_ptr<platform::xpc::Connection> sendOnly(msg::Message message,
                                                    std::string_view requestName = {}) {
    auto connection = platform::xpc::connectToService(msg::kServiceName);
    if (!connection || !connection->send(msg::payloadOf(message, requestName)))
        return nullptr;
    return connection;
}

}  // namespace

std::optional<std::string> sendMessage(msg::Message message, double replyTimeoutSeconds,
                                       std::string_view requestName, bool* reached) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(replyTimeoutSeconds));
    if (reached)
        *reached = false;
    for (;;) {
        auto connection = platform::xpc::connectToService(msg::kServiceName);
        if (!connection)
            return std::nullopt;
        // A daemon that turns the connection away as busy writes so and closes it at once, often
        // before the message is out: the send then fails, but the busy reply is there to read
        // (and a connection closed without a word reads as nothing at once).
        const bool sent = connection->send(msg::payloadOf(message, requestName));
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        auto reply = connection->receive(std::max(left, 0.0));
        if (!sent && (!reply || *reply != platform::xpc::kBusyPayload))
            return std::nullopt;
        if (!reply || *reply != platform::xpc::kBusyPayload) {
            if (reached)
                *reached = true;
            return reply;
        }
        // This user's share of the daemon's connections is taken by its other requests: wait a
        // moment and ask again. The daemon serves one removal at a time, so the turn comes.
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

executor::HelperCall sendRemovalRequest(const std::string& requestName) {
    executor::HelperCall call;
    bool reached = false;
    const auto reply = sendMessage(msg::Message::DeleteFoldersFiles, msg::kRemovalAnswerSeconds,
                                   requestName, &reached);
    if (!reply) {
        // A connection that was made but never answered is a daemon at work past its time-out
        // (or one that ended mid-way): never taken for a success. (A daemon that turns every
        // connection away as busy until the time-out counts as not reached.)
        call.part = reached ? outcome::HelperPart::NoAnswer : outcome::HelperPart::Unreachable;
        return call;
    }
    auto parsed = msg::parseReply(*reply);
    if (!parsed.answer || !parsed.answer->acted) {
        call.part = outcome::HelperPart::Refused;
        return call;
    }
    call.part = outcome::HelperPart::Answered;
    call.answer = std::move(parsed.answer);
    return call;
}

bool sendStopJobsRequest(const std::string& requestName) {
    // Unloading goes through launchd and each job's processes get a bounded wait to end; a
    // daemon that takes longer is not waited for: the removal goes on, and its look-again
    // reports whatever still runs.
    const auto reply =
        sendMessage(msg::Message::StopLaunchJobs, msg::kStopJobsAnswerSeconds, requestName);
    return reply && msg::parseReply(*reply).text == msg::kReplyStopLaunchJobsSuccess;
}

bool sendProductRemovalRequest() {
    return sendOnly(msg::Message::DeleteFoldersFiles) != nullptr;
}

bool sendSelfRemoval() {
    sendOnly(msg::Message::KillSelf);
    return true;
}

std::string applicationDaemonVersion() {
    return versionIn(platform::plist::readDictionary(
        platform::appendPathComponent(platform::runningBundlePath(), "Contents/Info.plist")));
}

std::string installedDaemonVersion() {
    return versionIn(platform::plist::readDictionary(msg::kInstalledLaunchdPlist));
}

DaemonStatus daemonStatus() {
    DaemonStatus s;
    s.installed = platform::fs::fileExists(msg::kInstalledLaunchdPlist);
    s.installedVersion = installedDaemonVersion();
    s.applicationVersion = applicationDaemonVersion();
    auto jobs = platform::launchd::list();
    s.launchdReached = jobs.reached;
    std::istringstream lines(jobs.text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string label, pid;
        std::getline(fields, label, '\t');
        std::getline(fields, pid, '\t');
        if (label != msg::kLabel)
            continue;
        s.loaded = true;
        if (pid != "-")
            s.pid = std::atoi(pid.c_str());
    }
    if (auto probe = platform::xpc::connectToService(msg::kServiceName)) {
        s.reachable = true;
        // Held open for a moment, so that the daemon can see who connected before the
        // connection ends (it would otherwise log a client it could not identify). A fixed
        // wait like the others, so it follows the time scale.
        probe->receive(0.5 * platform::timeScale());
    }
    return s;
}

}  // namespace vendrel::daemon_client
