// The daemon's protocol, shared by the application (which sends) and the daemon (which
// serves): the Mach service name, the closed set of messages and their reply texts.
//
// A message carries no data of its own: the daemon takes everything it acts on from the request
// files (common/request_files.h). On the wire each message and each reply is one frame of the
// XPC stand-in (platform/xpc.h). A message's payload is its name, optionally followed by one
// space and the name of the removal's own request folder (request_files::requestFolder): the
// application gives every removal a folder of its own, so that removals and analyses started at
// once never read each other's files. A name alone means the request files directly in the
// installed Contents folder, as clients before request folders sent it. Anything else is refused
// without action.
//
// A removal request named with its folder is answered when the daemon has finished, with its
// reply text, a line feed and its typed outcome (outcome::HelperAnswer, a property list); the
// application waits for that answer, bounded by kRemovalAnswerSeconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/removal_outcome.h"

namespace vendrel::daemon_messages {

inline constexpr std::string_view kServiceName = "com.Vendrel.Ostrand.DaemonServer";
inline constexpr std::string_view kLabel = "com.Vendrel.Ostrand.DaemonServer";

// Installed files of the daemon (logical paths).
inline constexpr std::string_view kInstalledExecutable =
    "/Library/PrivilegedHelperTools/com.Vendrel.Ostrand.DaemonServer";
inline constexpr std::string_view kInstalledLaunchdPlist =
    "/Library/LaunchDaemons/com.Vendrel.Ostrand.DaemonServer.plist";
inline constexpr std::string_view kVersionKey = "DaemonServer Version";

// The only program the daemon acts for: the installed application's executable.
inline constexpr std::string_view kTrustedClientExecutable =
    "/Applications/Vendrel.app/Contents/MacOS/Vendrel";

enum class Message {
    DeleteFoldersFiles,  // Listener_Msg_DeleteFoldersFiles:
    KillSelf,            // Listener_Msg_KillSelf:
    // Before the application moves anything: the daemon stops (unloads, and ends the processes
    // of) the system launch jobs of the application the request files name, and moves nothing.
    StopLaunchJobs,  // Listener_Msg_StopLaunchJobs:
};

inline constexpr std::string_view kReplyDeleteFoldersFilesFailed = "MSG DeleteFoldersFiles: Failed";
inline constexpr std::string_view kReplyDeleteFoldersFilesSuccess =
    "MSG DeleteFoldersFiles: Success";
inline constexpr std::string_view kReplyKillSelf = "MSG KillSelf success.";
inline constexpr std::string_view kReplyStopLaunchJobsFailed = "MSG StopLaunchJobs: Failed";
inline constexpr std::string_view kReplyStopLaunchJobsSuccess = "MSG StopLaunchJobs: Success";

// How long the application waits for the daemon's answer to a removal request, and to its
// stop of the launch jobs. The daemon serves one removal at a time, so a request may first
// wait for others; a removal's own part takes a fraction of a second on a volume of a few
// hundred thousand files.
inline constexpr double kRemovalAnswerSeconds = 120.0;
inline constexpr double kStopJobsAnswerSeconds = 30.0;

// The payload that names a message on the wire, with the request folder's name when given.
std::string payloadOf(Message message, std::string_view requestName = {});

struct Parsed {
    Message message;
    std::string requestName;  // empty: the legacy request files in the Contents folder
};
// The message a payload names, or nullopt for anything else (case and length exact; a
// request name must pass request_files::isRequestName).
std::optional<Parsed> parse(std::string_view payload);
// parse() without the request name.
std::optional<Message> parseMessage(std::string_view payload);

// A reply that carries the daemon's outcome, and how the application reads one back. A reply
// without an outcome (a refusal, a legacy request) has none.
std::string replyWithAnswer(std::string_view replyText, const outcome::HelperAnswer& answer);
struct Reply {
    std::string text;
    std::optional<outcome::HelperAnswer> answer;
};
Reply parseReply(std::string_view payload);

}  // namespace vendrel::daemon_messages
