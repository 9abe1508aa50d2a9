#include "common/removal_context.h"

#include "common/guard.h"
#include "platform/paths.h"

namespace vendrel {

RemovalContext::RemovalContext(Mode mode_, std::string ownHome_, std::string userHome_,
                               bool dryRun_)
    : mode(mode_), ownHome(std::move(ownHome_)), userHome(std::move(userHome_)), dryRun(dryRun_) {}

RemovalContext RemovalContext::forProcess(Mode mode, bool dryRun) {
    const std::string home = platform::homeDirectory();
    return RemovalContext(mode, home, home, dryRun);
}

void RemovalContext::record(JournalAction action, std::string subject, std::string detail) {
    journal.add(
        {action, std::move(subject), std::move(detail), dryRun, source, JournalCause::None, {}, 0});
}

void RemovalContext::record(JournalAction action, std::string subject, std::string detail,
                            JournalCause cause, std::string other, int errorNumber) {
    journal.add({action, std::move(subject), std::move(detail), dryRun, source, cause,
                 std::move(other), errorNumber});
}

std::optional<std::string> RemovalContext::confinementRefusal(std::string_view logicalPath) const {
    if (!confinement)
        return std::nullopt;
    return guard::confinementRefusal(logicalPath, *confinement);
}

std::optional<std::string> RemovalContext::guardRefusal(std::string_view logicalPath) const {
    if (auto why = guard::refusal(logicalPath))
        return why;
    return confinementRefusal(logicalPath);
}

std::optional<std::string> RemovalContext::forceRemovalRefusal(std::string_view logicalPath) const {
    if (auto why = guard::forceRemovalRefusal(logicalPath))
        return why;
    return confinementRefusal(logicalPath);
}

bool RemovalContext::mayRemove(const std::string& logicalPath) {
    if (!permits || permits(logicalPath))
        return true;
    record(JournalAction::Skipped, logicalPath, "not checked in the removal plan",
           JournalCause::NotInPlan);
    return false;
}

}  // namespace vendrel
