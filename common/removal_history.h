// What each removal put into the user's Trash, so that it can be put back.
//
// Each removal keeps one record in "~/Library/Application Support/Vendrel/Removals/": a
// property list named by its start time in milliseconds ("<ms>.plist", or "<ms>-2.plist",
// "<ms>-3.plist", … when others started within that millisecond); the name without
// ".plist" is the removal's id. It holds the application's name and
// install path, when the removal started (and ended, once it finished), whether it finished,
// and every item the application itself moved to the Trash: where it came from and, once
// the move is done, where it went. A removal the user chose to delete at once is recorded the
// same way, each item marked "Deleted" before its deletion begins: nothing of it can come
// back, but the history still says what went and when. The daemon's moves land in root's Trash,
// recorded in root's own records of that removal (below); a restore lists them with where they are,
// and run as root puts them back too.
//
// Ids are created exclusively and never reused. Removals run side by side, in threads of one
// process and in several processes (the window, the command line, the daemon), so a name is
// never checked and then written: the Recorder claims it by creating the empty file with
// O_EXCL (platform::fs::createFileExclusively), taking the next suffix while the name is
// taken, and each later write replaces that file. Two removals started in one millisecond get
// two ids and two records; neither replaces the other's. A reader passes over a record that
// is still empty (claimed, not yet written, or its removal killed in between).
//
// The record is written ahead of the removal (Recorder): created when the removal starts,
// rewritten before each move begins and after it ends, and marked finished at the end. Each
// rewrite is an atomic replace (a temporary file in the same folder, fsync, rename), so a
// reader, or a removal killed at any instant, finds either the previous record or the next,
// never half of one, and the record always names every item already moved or about to be.
// A rewrite costs the whole list, not one entry, but a removal moves tens of items, not
// thousands (bench/history_recorder_bench.cpp measures 500), and a whole property list keeps
// every record readable by the same reader as before: one file, the same keys, items without
// "TrashedPath" simply skipped by an older reader. An append log would cost less per move
// but needs a second format, a torn-tail rule and a compaction step. "Deleted" is written only
// on deleted items, so a record without it reads as it always did; an older reader takes a
// deleted item for one announced and never moved, looks for it in the Trash and finds nothing.
//
// Records lie in a folder the user (and anything running as the user) can write, so they are
// untrusted input: a restore puts an item back only to a place a removal may touch for the
// home it restores for, and never over anything. Run as root, it puts the user's items back
// with the file access of the home's owner (platform::users::withFileAccessOf): the kernel
// then lets an item go back only where that user could have written it, whatever the records
// say, so a forged record cannot place a file in a folder only root writes.
//
// What the daemon moved, to root's Trash, it records itself, in the same format, in a folder
// of root's home that only root writes (kDaemonRecordsFolder), with the home it acted in
// ("ForHome") and the id of the user's removal that asked for it ("ForRemoval"). Vendrel run
// as root for a user (sudo) records the system items it moves to root's Trash the same way.
// Those items go back, as root, only from such a record for that home: root's own word on
// where it took them from. A record is tied to its removal by that id, not by time: with
// several removals under way at once, a restore of one takes the daemon's records that name
// it, and never one that names another. Only records without "ForRemoval" (older daemons')
// are taken by the removal's time span.
//
// A restore reads the history and the Trash of one user's home, which it is given: run through
// sudo, root acts for the administrator who asked (platform::invokingUserHome).
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/trash.h"

namespace vendrel::removal_history {

inline constexpr std::string_view kDaemonRecordsFolder =
    "/private/var/root/Library/Application Support/Vendrel/Daemon Removals";

// Whether an item was deleted at once rather than moved to a Trash ("Deleted" in the record).
enum class Deletion : unsigned char {
    No,
    // Deleted, or about to be when the record was last written (a removal cut short): either
    // way nothing of it is in a Trash.
    Yes,
    // The record's mark is neither yes nor no (damaged or forged): whether the item went to a
    // Trash cannot be told, so a restore leaves it wherever it is and says so.
    Unreadable,
};

struct Item {
    std::string originalPath;
    // Empty when the record was last written just before the move began: the item may be in
    // the Trash (the removal was cut short before it could say where) or still in place.
    std::string trashedPath;
    Deletion deletion = Deletion::No;

    // Announced for a move to the Trash, and not yet said where it went.
    bool intentOnly() const { return trashedPath.empty() && deletion == Deletion::No; }
    bool deleted() const { return deletion == Deletion::Yes; }
};

struct Removal {
    std::string appName;
    std::string installPath;
    std::chrono::system_clock::time_point started;
    std::chrono::system_clock::time_point ended;  // the epoch when !finished
    std::vector<Item> items;
    // The record's file name without ".plist": how `history` and `restore --id` name it. (Its
    // initialiser keeps the brace form {name, path, started, ended, items} complete.)
    std::string id{};
    // False for a removal cut short (killed, crashed, still running). Records written only at
    // the end of a removal, before records were written ahead, are all finished.
    bool finished = true;
    // In the daemon's records: the home of the user it removed for ("ForHome"), and the id of
    // that user's removal which asked for it ("ForRemoval"; empty in older records).
    std::string forHome{};
    std::string forRemoval{};
};

// Whether the removal recorded items and deleted every one of them at once: nothing of it can
// be put back.
bool deletedAtOnce(const Removal& removal);

// Writes a whole finished removal as one new record (for a removal that was not recorded as
// it went). False when the record cannot be written.
bool save(const Removal& removal);

// Records one removal as it goes; see the top of this file. Every call returns only once the
// record on disk says what it was told. One removal uses it from one thread at a time, but
// the calls are serialised, so two threads may share one.
class Recorder {
  public:
    // Creates the record at once, not finished and without items, in `home` (empty: this
    // process's home).
    Recorder(std::string home, std::string appName, std::string installPath,
             std::chrono::system_clock::time_point started);
    // The daemon's record of a removal it carries out for the user of `forHome`, in
    // kDaemonRecordsFolder; `forRemoval` is the id of the user's removal that asked for it
    // (empty when it is not known: the record is then matched by time, as older ones are).
    // Vendrel run as root for a user records its moves to root's Trash with it too.
    struct ForDaemon {
        std::string forHome;
        std::string forRemoval{};
    };
    Recorder(ForDaemon daemon, std::string appName, std::string installPath,
             std::chrono::system_clock::time_point started);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Before moving `originalPath` to the Trash. Saying it again for an item whose move has
    // not been reported yet adds nothing.
    void willMove(const std::string& originalPath);
    // After the move succeeded; an item not announced by willMove is added.
    void moved(const std::string& originalPath, const std::string& trashedPath);
    // Before deleting `originalPath` at once: the record says it is deleted before the
    // deletion begins. After a deletion that failed, notDeleted takes it out again; what part
    // of a folder went before the failure is gone for good either way, and the item itself is
    // still where it was.
    void willDelete(const std::string& originalPath);
    void notDeleted(const std::string& originalPath);
    void finish(std::chrono::system_clock::time_point ended);

    std::string id() const;
    // False when the latest write of the record failed (a full disk, a folder that cannot be
    // made): the record on disk then lags behind. The removal decides whether to go on; the
    // next call writes the whole record again.
    bool durable() const;

  private:
    void writeLocked();

    mutable std::mutex mutex_;
    Removal removal_;
    std::string path_;  // logical path of the record
    bool durable_ = true;
    // Root writing a user's record writes it with that user's file access (the home's owner).
    std::optional<uint32_t> writer_;
};

// Oldest first: the removals recorded in `home` (by default this process's home), finished or
// not. A record that cannot be read is passed over.
std::vector<Removal> load(const std::string& home = {});
// Oldest first: the daemon's records of removals for the user of `home`. None unless the
// records can only have been written by root: every folder from the volume's root down to each
// record, and the record itself, owned by root and writable by nobody else.
std::vector<Removal> loadDaemonRecords(const std::string& home);

struct RestoreReport {
    std::vector<Item> restored;
    // Deleted at once by the removal: they cannot come back.
    std::vector<Item> deleted;
    // Found where they belong and nothing of them left in the Trash: put back by an earlier
    // restore (or by hand), or never moved at all by a removal cut short.
    std::vector<Item> alreadyInPlace;
    std::vector<std::pair<Item, std::string>> notRestored;  // with why
    std::vector<platform::trash::Record> inRootTrash;       // moved by the daemon
};

// Puts back every item of `removal` that is still in the Trash of `home` (the home the removal
// was loaded from; by default this process's), only to places a removal may touch for that
// home and its owner may write; never overwrites. An item whose trashed place the record does
// not name is found by its original path among the Trash's put-back records of the removal's
// time span. `until` ends that span (the next removal's start, or now). The daemon's records
// for the home that name this removal are taken; of those that name none (older daemons'),
// the ones that started in the span. Root puts the daemon's items back too, anyone else is
// told where they are; an item such a record announced without saying where it went is
// looked for among root's Trash's put-back records of that record's span, when root alone
// can have written them.
//
// Running it again, or after a restore that was cut short, finishes what is left: items
// already back count as such, not as failures. Items the removal deleted at once are only
// reported; one still at its place (the removal was cut short before deleting it) counts as
// already back.
RestoreReport restore(const Removal& removal, std::chrono::system_clock::time_point until,
                      const std::string& home = {});

}  // namespace vendrel::removal_history
