// What a removal did, as values: for every checked item of its plan, where it went or why it
// stayed; what of the application still runs; whether a restart is needed. The executor
// (common/removal_executor.h) makes it, the daemon sends its part of it back in its answer
// (common/daemon_messages.h), and the front ends put it into words: the command line's views
// and the window's pages. Nothing below a front end turns an outcome into text, and nobody
// compares outcome texts: every decision is made on these enums.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/journal.h"

namespace vendrel::outcome {

// Where an item that is no longer at its place went.
enum class Destination : uint8_t {
    UserTrash,  // the Trash of the user the removal is for
    RootTrash,  // root's Trash, under root's own record
    Deleted,    // deleted at once (the user chose it, or the item is gone and no move of ours
                // is known: something else took it)
    PutBack,    // moved and then put back again (a launch job whose program had to stay)
    Recorded,   // an entry taken out of a shared store (a privacy permission, a saved password,
                // a settings entry), kept in the removal's record for restore
};

// Why a checked item is still there. `Stayed::detail` carries the data the front end needs
// for its words (a process, a user id, the steps, the partner); `Stayed::innermost` names the
// file inside a folder that refused, when it is not the item itself.
enum class StayReason : uint8_t {
    ApplicationStays,    // the bundle could not be moved, so nothing else was removed
    InUse,               // a process holds it (detail: the process, when known)
    Immutable,           // the immutable or append-only flag is set
    PermissionDenied,    // this account may not move it
    OtherUsersFile,      // it belongs to another user (detail: the owner's uid)
    NeedsHelper,         // it needs administrator rights and the helper could not be reached
    HelperDidNotAnswer,  // the helper did not answer within its time-out
    HelperRefused,       // the helper refused the request (detail: its reason, from its log)
    NotInHelpersPlan,    // the helper does not find it for this application itself
    Protected,           // the removal guard keeps it (detail: the rule)
    SystemKeepsIt,       // the system keeps it until the user removes it (detail: the steps)
    KeptWithPartner,     // a launch job stays with its program, a receipt with its files
                         // (detail: the partner that stays)
    Failed,              // the move failed for another reason (detail: the system's error)
    StillThere,          // nothing that ran removed it, and no cause is known
};

struct Gone {
    std::string path;
    Destination where = Destination::Deleted;
    std::string trashedPath;  // inside the Trash, when it went there
};

struct Stayed {
    std::string path;
    StayReason why = StayReason::StillThere;
    std::string detail;
    std::string innermost;  // the file that refused, inside the item; empty: the item itself
};

struct Running {
    enum class Kind : uint8_t { Process, LaunchJob };
    Kind kind = Kind::Process;
    int pid = 0;        // a process
    std::string path;   // the process's program, or the job's property list
    std::string label;  // a launch job's label
};

// A registration of the application's family that the look-again finds on the Mac after the
// removal, beyond the plan's checked items (those still there are in `left`) and what the user
// kept: the plan did not hold it, or something put it back. Each keeps the removal from being a
// success until it is gone.
struct Remaining {
    enum class Kind : uint8_t {
        LaunchJob,         // a launchd property list on disk
        LoadedJob,         // a job launchd still has loaded, whose property list is not listed
        PrivilegedHelper,  // a program in /Library/PrivilegedHelperTools
        KernelExtension,
        SystemExtension,
        InputMethod,
        CommandLineLink,  // a link into the removed bundle
    };
    Kind kind = Kind::LaunchJob;
    std::string path;   // logical; a loaded job's label when it has no property list listed
    std::string label;  // a launch job's label
    std::string steps;  // what the system needs the user to do, when the finder named it
};

// How the helper (the root daemon) took part in a removal.
enum class HelperPart : uint8_t {
    NotNeeded,    // nothing of the plan was the helper's, or this process runs as root
    Answered,     // it answered with its outcome
    Unreachable,  // not installed, or no connection could be made
    NoAnswer,     // connected, but no answer within the time-out
    Refused,      // it answered that it would not act on the request
};

struct Removal {
    // The bundle is gone from its place (a removal without a bundle, a reset or the leftovers
    // of a removed application, counts as gone).
    bool bundleGone = false;
    std::vector<Gone> removed;
    std::vector<Stayed> left;
    std::vector<std::string> unchecked;  // what the user chose to keep
    std::vector<Running> running;
    // Found again after the removal: the application's registrations still on the Mac.
    std::vector<Remaining> remaining;
    bool needsRestart = false;
    // Nothing checked is left, nothing of the application runs and none of its registrations
    // remains.
    bool success = false;
    // The user's record of the removal, for history and restore --id. A removal deleted at once
    // has one too: it lists what went, and nothing of it comes back.
    std::string historyId;
    HelperPart helper = HelperPart::NotNeeded;
    Journal journal;  // what this process's removers did

    const Gone* goneItem(const std::string& path) const;
    const Stayed* stayedItem(const std::string& path) const;
};

// The helper's answer to one removal request: what it moved and what it left of its part of
// the plan, and the id of root's record of its moves. Sent as a property list.
struct HelperAnswer {
    bool acted = false;  // false: the request was refused or named nothing to act on
    bool bundleGone = false;
    std::vector<Gone> removed;
    std::vector<Stayed> left;
    std::string recordId;
};

// The answer as the daemon sends it (an XML property list) and as the application reads it
// back. Reading is bounded and all-or-nothing: an answer that is not exactly this shape reads
// as nullopt, and the application then treats the helper's items as not answered for.
std::string encode(const HelperAnswer& answer);
std::optional<HelperAnswer> decodeHelperAnswer(std::string_view text);

// The reason a failed move of `path` stayed, from the system's error number. `innermost` is
// filled when the move failed on a file inside a folder.
Stayed stayedAfterFailedMove(const std::string& path, int errorNumber,
                             const std::string& innermost = {});

}  // namespace vendrel::outcome
