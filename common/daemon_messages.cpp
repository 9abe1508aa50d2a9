#include "common/daemon_messages.h"

#include "common/request_files.h"

namespace vendrel::daemon_messages {
namespace {
constexpr std::string_view kDeleteFoldersFilesName = "Listener_Msg_DeleteFoldersFiles";
constexpr std::string_view kKillSelfName = "Listener_Msg_KillSelf";
constexpr std::string_view kStopLaunchJobsName = "Listener_Msg_StopLaunchJobs";

std::string_view nameOf(Message message) {
    switch (message) {
        case Message::DeleteFoldersFiles:
            return kDeleteFoldersFilesName;
        case Message::KillSelf:
            return kKillSelfName;
        case Message::StopLaunchJobs:
            return kStopLaunchJobsName;
    }
    return {};
}

}  // namespace

std::string payloadOf(Message message, std::string_view requestName) {
    std::string payload(nameOf(message));
    if (!requestName.empty())
        payload.append(" ").append(requestName);
    return payload;
}

std::optional<Parsed> parse(std::string_view payload) {
    const size_t space = payload.find(' ');
    const std::string_view name = payload.substr(0, space);
    std::string_view request;
    if (space != std::string_view::npos) {
        request = payload.substr(space + 1);
        if (!request_files::isRequestName(request))
            return std::nullopt;
    }
    for (auto m : {Message::DeleteFoldersFiles, Message::KillSelf, Message::StopLaunchJobs})
        if (name == nameOf(m)) {
            // The self-removal acts on the daemon's own fixed files, never on a request.
            if (m == Message::KillSelf && !request.empty())
                return std::nullopt;
            return Parsed{m, std::string(request)};
        }
    return std::nullopt;
}

std::optional<Message> parseMessage(std::string_view payload) {
    const auto parsed = parse(payload);
    return parsed ? std::optional<Message>(parsed->message) : std::nullopt;
}

std::string replyWithAnswer(std::string_view replyText, const outcome::HelperAnswer& answer) {
    return std::string(replyText) + "\n" + outcome::encode(answer);
}

Reply parseReply(std::string_view payload) {
    const size_t newline = payload.find('\n');
    Reply r{std::string(payload.substr(0, newline)), std::nullopt};
    if (newline != std::string_view::npos)
        r.answer = outcome::decodeHelperAnswer(payload.substr(newline + 1));
    return r;
}

}  // namespace vendrel::daemon_messages
