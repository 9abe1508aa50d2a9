#include "common/journal.h"

namespace vendrel {

std::string_view toString(JournalAction action) {
    switch (action) {
        case JournalAction::RoutineSelected:
            return "routine";
        case JournalAction::MovedToTrash:
            return "moved to Trash";
        case JournalAction::TrashFailed:
            return "not moved";
        case JournalAction::RefusedByGuard:
            return "refused";
        case JournalAction::ForceRemoved:
            return "force-removed";
        case JournalAction::ForceRemovalRefused:
            return "force removal refused";
        case JournalAction::ShellLineRun:
            return "shell line";
        case JournalAction::PatternRemoved:
            return "pattern removed";
        case JournalAction::CommandListRun:
            return "command list";
        case JournalAction::ProcessStopped:
            return "process stopped";
        case JournalAction::Logged:
            return "log";
        case JournalAction::Skipped:
            return "skipped";
    }
    return "?";
}

void Journal::add(JournalEntry entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

size_t Journal::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace vendrel
