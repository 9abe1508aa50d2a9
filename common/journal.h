// The removal journal: one place that every removing action of the toolkit, the engine, the
// routines and the daemon reports to, so that a front end can show the user what was done
// (or, in a dry run, what would be done). The journal observes; it never changes what is
// removed. Each removal's journal lives in its removal context (common/removal_context.h).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel {

enum class JournalAction {
    RoutineSelected,      // subject: routine name
    MovedToTrash,         // subject: path; detail: where it went in the Trash
    TrashFailed,          // subject: path; detail: why
    RefusedByGuard,       // subject: path; detail: why the guard refused it
    ForceRemoved,         // subject: path
    ForceRemovalRefused,  // subject: path; detail: why
    ShellLineRun,         // subject: the command line
    PatternRemoved,       // subject: the pattern
    CommandListRun,       // subject: the command list text
    ProcessStopped,       // subject: bundle path; detail: pid
    Logged,               // subject: the log line
    Skipped,              // subject: what; detail: why (unusable name or identifier, ...)
};

std::string_view toString(JournalAction action);

// Why a remover left an entry, as a value: the plan builder and the executor decide on it, and
// only the journal's own listing shows the detail text beside it.
enum class JournalCause : uint8_t {
    None,
    ClaimedByAnother,      // another installed application claims it (other: its bundle)
    SharedWithAnother,     // it holds another installed application's data (other: its bundle)
    KeptWithProgram,       // a launch job kept because its program stays (other: the program)
    KeptWithPackageFiles,  // a receipt kept because files of its package stay (other: package)
    NotInPlan,             // the plan leaves it unchecked, or it is another remover's
};

struct JournalEntry {
    JournalAction action;
    std::string subject;
    std::string detail;
    bool dryRun = false;  // recorded, not carried out
    std::string source;   // the remover that acted ("sweep", "routine Growl", ...)
    JournalCause cause = JournalCause::None;
    std::string other;    // what the cause names (another application, a program, a package)
    int errorNumber = 0;  // the system's error of a failed move, when known
};

class Journal {
  public:
    Journal() = default;
    Journal(const Journal& other) : entries_(other.entries()) {}
    Journal& operator=(const Journal& other) {
        auto copy = other.entries();
        std::lock_guard lock(mutex_);
        entries_ = std::move(copy);
        return *this;
    }
    void add(JournalEntry entry);
    std::vector<JournalEntry> entries() const;
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
};

}  // namespace vendrel
