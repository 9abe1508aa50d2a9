#include "common/removal_history.h"

#include <algorithm>
#include <functional>

#include "common/command_list.h"
#include "common/shared_entries.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "platform/users.h"

namespace vendrel::removal_history {
namespace {

namespace pl = platform::plist;
using Clock = std::chrono::system_clock;

constexpr std::string_view kRecordExtension = ".plist";

// Folders only root writes on the Mac, whose items the system starts as root or in every
// user's session. A removal run as the user cannot move their items, so none of them is ever
// in the user's Trash: a user's record that says otherwise was forged, and putting it back as
// root ("sudo Vendrel restore") would install a program that runs as root.
constexpr std::string_view kRootOnlyFolders[] = {
    "/Library/LaunchDaemons", "/Library/LaunchAgents",    "/Library/PrivilegedHelperTools",
    "/Library/StartupItems",  "/private/var/db/receipts",
};

std::string folder(const std::string& home) {
    return platform::appendPathComponent(home.empty() ? platform::homeDirectory() : home,
                                         "Library/Application Support/Vendrel/Removals");
}

double toSeconds(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
Clock::time_point fromSeconds(double s) {
    // A forged record may hold any number: keep it within what the clock can hold.
    constexpr double kLimit = 9.0e9;  // about the year 2255
    s = std::clamp(s, -kLimit, kLimit);
    // To the microsecond, about what a double holds of a date today: truncating instead
    // turns 1700000000.123 into .122999906 and the start shown a millisecond before the id.
    return Clock::time_point(
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(s)));
}
double number(const pl::Dictionary& d, const char* key) {
    const pl::Value* v = pl::valueForKey(d, key);
    if (!v)
        return 0;
    if (auto* r = std::get_if<double>(&v->v))
        return *r;
    if (auto* i = std::get_if<int64_t>(&v->v))
        return static_cast<double>(*i);
    return 0;
}

pl::Value toPlist(const Removal& removal) {
    pl::Array items;
    for (const Item& i : removal.items) {
        pl::Dictionary item{{"OriginalPath", i.originalPath}};
        if (!i.trashedPath.empty())
            item["TrashedPath"] = i.trashedPath;
        if (i.deletion == Deletion::Yes)
            item["Deleted"] = true;
        else if (i.deletion == Deletion::Unreadable)
            item["Deleted"] = std::string("unreadable");  // kept unreadable, never made a yes or no
        items.emplace_back(std::move(item));
    }
    pl::Dictionary d{{"AppName", removal.appName},
                     {"InstallPath", removal.installPath},
                     {"Started", toSeconds(removal.started)},
                     {"Finished", removal.finished},
                     {"Items", std::move(items)}};
    if (removal.finished)
        d["Ended"] = toSeconds(removal.ended);
    if (!removal.forHome.empty())
        d["ForHome"] = removal.forHome;
    if (!removal.forRemoval.empty())
        d["ForRemoval"] = removal.forRemoval;
    return pl::Value(std::move(d));
}

// Claims a new record in the folder `removals`, named by the start time: "<ms>.plist", or
// "<ms>-2.plist", and so on, when that is taken. The name is taken by creating the empty file
// exclusively, so two removals started within one millisecond, in two threads or two
// processes, never get one id; the first write of the record replaces the empty file. Empty
// when the folder cannot be made or written.
std::string newRecordPath(const std::string& removals, Clock::time_point started) {
    if (!platform::fs::createDirectories(removals))
        return {};
    const std::string stem = std::to_string(
        std::chrono::duration_cast<std::chrono::milliseconds>(started.time_since_epoch()).count());
    for (int n = 1; n < 1000; ++n) {
        const std::string name =
            (n == 1 ? stem : stem + "-" + std::to_string(n)) + std::string(kRecordExtension);
        const std::string path = platform::appendPathComponent(removals, name);
        switch (platform::fs::createFileExclusively(path)) {
            case platform::fs::ExclusiveCreate::Created:
                return path;
            case platform::fs::ExclusiveCreate::AlreadyExists:
                continue;
            case platform::fs::ExclusiveCreate::Failed:
                return {};
        }
    }
    return {};
}

// Whose file access root takes to write a record in `home`: its owner's, when that is not
// root. The user's record, and the folders made for it, are then the user's, whose own removals
// later write their records beside it (root's would leave them a folder they cannot write), and
// a link the user placed there leads root's writes nowhere the user could not write.
std::optional<uint32_t> writerFor(const std::string& home) {
    if (!platform::runsAsRoot())
        return std::nullopt;
    const auto attrs =
        platform::fs::attributesOfItem(home.empty() ? platform::homeDirectory() : home);
    if (!attrs || attrs->uid == 0)
        return std::nullopt;
    return attrs->uid;
}

// Runs `work` as `writer` when there is one; false when its file access cannot be taken.
bool writeAs(const std::optional<uint32_t>& writer, const std::function<void()>& work) {
    if (!writer) {
        work();
        return true;
    }
    return platform::users::withFileAccessOf(*writer, work);
}

std::string idOf(const std::string& recordPath) {
    return platform::deletingPathExtension(platform::lastPathComponent(recordPath));
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Why an item of the user's Trash may not go back to `originalPath`, or nullopt.
std::optional<std::string> userItemRefusal(const std::string& originalPath,
                                           const std::string& home) {
    if (auto why = command_list::pathRefusal(originalPath, home))
        return "\"" + originalPath + "\" " + *why;
    for (auto root : kRootOnlyFolders)
        if (platform::isWithin(originalPath, root))
            return "\"" + originalPath + "\" lies in " + std::string(root) +
                   ", which only root writes";
    return std::nullopt;
}

}  // namespace

bool deletedAtOnce(const Removal& removal) {
    return !removal.items.empty() && std::all_of(removal.items.begin(), removal.items.end(),
                                                 [](const Item& i) { return i.deleted(); });
}

bool save(const Removal& removal) {
    const std::string path = newRecordPath(folder({}), removal.started);
    return !path.empty() && pl::writeXmlFile(path, toPlist(removal));
}

Recorder::Recorder(std::string home, std::string appName, std::string installPath,
                   Clock::time_point started) {
    removal_.appName = std::move(appName);
    removal_.installPath = std::move(installPath);
    removal_.started = started;
    removal_.finished = false;
    writer_ = writerFor(home);
    writeAs(writer_, [&] { path_ = newRecordPath(folder(home), started); });
    removal_.id = idOf(path_);
    std::lock_guard lock(mutex_);
    writeLocked();
}

Recorder::Recorder(ForDaemon daemon, std::string appName, std::string installPath,
                   Clock::time_point started) {
    removal_.appName = std::move(appName);
    removal_.installPath = std::move(installPath);
    removal_.started = started;
    removal_.finished = false;
    removal_.forHome = std::move(daemon.forHome);
    removal_.forRemoval = std::move(daemon.forRemoval);
    path_ = newRecordPath(std::string(kDaemonRecordsFolder), started);
    removal_.id = idOf(path_);
    std::lock_guard lock(mutex_);
    writeLocked();
}

void Recorder::willMove(const std::string& originalPath) {
    std::lock_guard lock(mutex_);
    const bool announced = std::any_of(removal_.items.begin(), removal_.items.end(), [&](auto& i) {
        return i.intentOnly() && i.originalPath == originalPath;
    });
    if (announced && durable_)
        return;
    if (!announced)
        removal_.items.push_back({originalPath, {}});
    writeLocked();
}

void Recorder::moved(const std::string& originalPath, const std::string& trashedPath) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(removal_.items.rbegin(), removal_.items.rend(), [&](auto& i) {
        return i.intentOnly() && i.originalPath == originalPath;
    });
    if (it != removal_.items.rend())
        it->trashedPath = trashedPath;
    else
        removal_.items.push_back({originalPath, trashedPath});
    writeLocked();
}

void Recorder::willDelete(const std::string& originalPath) {
    std::lock_guard lock(mutex_);
    const bool announced = std::any_of(removal_.items.begin(), removal_.items.end(), [&](auto& i) {
        return i.deleted() && i.originalPath == originalPath;
    });
    if (announced && durable_)
        return;
    if (!announced)
        removal_.items.push_back({originalPath, {}, Deletion::Yes});
    writeLocked();
}

void Recorder::notDeleted(const std::string& originalPath) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(removal_.items.rbegin(), removal_.items.rend(),
                           [&](auto& i) { return i.deleted() && i.originalPath == originalPath; });
    if (it == removal_.items.rend())
        return;
    removal_.items.erase(std::next(it).base());
    writeLocked();
}

void Recorder::finish(Clock::time_point ended) {
    std::lock_guard lock(mutex_);
    removal_.ended = ended;
    removal_.finished = true;
    writeLocked();
}

std::string Recorder::id() const {
    std::lock_guard lock(mutex_);
    return removal_.id;
}

bool Recorder::durable() const {
    std::lock_guard lock(mutex_);
    return durable_;
}

void Recorder::writeLocked() {
    // The whole list each time: each write stands alone, so the latest one that reached the
    // disk is complete whatever happened to the ones before it.
    bool written = false;
    writeAs(writer_,
            [&] { written = !path_.empty() && pl::writeXmlFile(path_, toPlist(removal_)); });
    durable_ = written;
}

namespace {

// Written by root alone: owned by root, and neither its group nor others may write it. A
// link is not (a folder swapped for one could lead anywhere).
bool onlyRootWrites(std::string_view path) {
    const auto a = platform::fs::attributesOfItem(path);
    return a && a->uid == 0 && (a->mode & 022) == 0 &&
           a->type != platform::fs::FileType::SymbolicLink;
}

// Where a record's id lies among the names claimed for its start time: "<ms>" is 1,
// "<ms>-N" is N (0 for a name of another form).
std::pair<std::string_view, unsigned long> claimOrder(std::string_view id) {
    const size_t dash = id.rfind('-');
    if (dash == std::string_view::npos || dash == 0)
        return {id, 1};
    const std::string_view suffix = id.substr(dash + 1);
    if (suffix.empty() || suffix.size() > 6 ||
        !std::all_of(suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {id, 0};
    return {id.substr(0, dash), std::stoul(std::string(suffix))};
}

// The records in `removals`; with `rootOnly`, only those that nobody but root could have
// written or put there.
// Every folder from the volume's root down to `folder`, itself included, written by root alone:
// whatever lies in it, root put there.
bool onlyRootWritesDownTo(const std::string& folder) {
    const auto parts = platform::pathComponents(folder);
    std::string path = "/";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            path = platform::appendPathComponent(path, parts[i]);
        if (!onlyRootWrites(path))
            return false;
    }
    return !parts.empty();
}

// An item's "Deleted": absent (every record before deletions were recorded) is no. Anything
// but a yes or no keeps the item, marked unreadable, so that nothing of the record is lost
// and nothing is guessed.
Deletion deletionOf(const pl::Dictionary& item) {
    const pl::Value* v = pl::valueForKey(item, "Deleted");
    if (!v)
        return Deletion::No;
    if (const bool* b = std::get_if<bool>(&v->v))
        return *b ? Deletion::Yes : Deletion::No;
    return Deletion::Unreadable;
}

std::vector<Removal> loadFrom(const std::string& removals, bool rootOnly) {
    std::vector<Removal> out;
    if (rootOnly && !onlyRootWritesDownTo(removals))
        return out;
    for (const std::string& name : platform::fs::contentsOfDirectory(removals)) {
        // Only records: a rewrite killed before its rename leaves its temporary file behind.
        if (!endsWith(name, kRecordExtension) || name.size() == kRecordExtension.size())
            continue;
        const std::string path = platform::appendPathComponent(removals, name);
        if (rootOnly && !onlyRootWrites(path))
            continue;
        // The reader refuses files over its size and nesting caps, and an empty file: a name
        // claimed by a removal that has not written its record yet (or was killed first).
        auto d = pl::readDictionary(path);
        if (!d)
            continue;
        Removal r;
        r.id = platform::deletingPathExtension(name);
        if (auto* s = pl::stringForKey(*d, "AppName"))
            r.appName = *s;
        if (auto* s = pl::stringForKey(*d, "InstallPath"))
            r.installPath = *s;
        if (const pl::Value* f = pl::valueForKey(*d, "Finished"))
            if (auto* b = std::get_if<bool>(&f->v))
                r.finished = *b;
        r.started = fromSeconds(number(*d, "Started"));
        if (r.finished)
            r.ended = fromSeconds(number(*d, "Ended"));
        if (const pl::Value* v = pl::valueForKey(*d, "Items"))
            if (const pl::Array* a = v->array())
                for (const pl::Value& e : *a)
                    if (const pl::Dictionary* item = e.dictionary()) {
                        auto* o = pl::stringForKey(*item, "OriginalPath");
                        auto* t = pl::stringForKey(*item, "TrashedPath");
                        if (o && !o->empty())
                            r.items.push_back({*o, t ? *t : std::string(), deletionOf(*item)});
                    }
        if (auto* h = pl::stringForKey(*d, "ForHome"))
            r.forHome = *h;
        if (auto* f = pl::stringForKey(*d, "ForRemoval"))
            r.forRemoval = *f;
        out.push_back(std::move(r));
    }
    // Records of one start time in the order their names were claimed: "<ms>-2" before
    // "<ms>-10".
    std::stable_sort(out.begin(), out.end(), [](const Removal& a, const Removal& b) {
        if (a.started != b.started)
            return a.started < b.started;
        const auto ca = claimOrder(a.id), cb = claimOrder(b.id);
        return ca != cb ? ca < cb : a.id < b.id;
    });
    return out;
}

}  // namespace

std::vector<Removal> load(const std::string& home) {
    return loadFrom(folder(home), false);
}

std::vector<Removal> loadDaemonRecords(const std::string& home) {
    auto all = loadFrom(std::string(kDaemonRecordsFolder), true);
    std::erase_if(all, [&](const Removal& r) {
        return platform::standardizePath(r.forHome) != platform::standardizePath(home);
    });
    return all;
}

namespace {

// Puts one record back, after `refusal` (which places this record may go back to) has been
// asked: the record may have been rewritten by anyone who can write the Trash, so this is
// checked before anything is created.
// With `asUser`, the move is made with that user's file access.
template <typename Refusal>
void putBack(const platform::trash::Record& record, Item item, Refusal refusal,
             RestoreReport& report, std::optional<uint32_t> asUser = std::nullopt) {
    if (auto why = refusal(record.originalPath)) {
        report.notRestored.push_back({std::move(item), *why});
        return;
    }
    platform::trash::MoveResult moved;
    if (!asUser)
        moved = platform::trash::putBack(record);
    else if (!platform::users::withFileAccessOf(*asUser,
                                                [&] { moved = platform::trash::putBack(record); }))
        moved.error = "the file access of user " + std::to_string(*asUser) + " cannot be taken";
    if (moved.moved) {
        item.trashedPath = record.trashedPath;
        report.restored.push_back(std::move(item));
    } else {
        report.notRestored.push_back({std::move(item), moved.error});
    }
}

// Whether `name` is one the Trash gives an item called `leaf`: the leaf itself, or, when that
// was taken, "<stem> HH-MM-SS[ N][.<extension>]".
bool trashNameFor(std::string_view name, const std::string& leaf) {
    if (name == leaf)
        return true;
    const std::string ext = platform::pathExtension(leaf);
    const std::string stem = ext.empty() ? leaf : leaf.substr(0, leaf.size() - ext.size() - 1);
    const std::string tail = ext.empty() ? std::string() : "." + ext;
    if (name.size() < stem.size() + 9 + tail.size() || name.substr(0, stem.size()) != stem ||
        !endsWith(name, tail))
        return false;
    std::string_view middle =
        name.substr(stem.size(), name.size() - stem.size() - tail.size());  // " 14-03-22 2"
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view clock = middle.substr(0, 9);
    for (size_t i = 0; i < clock.size(); ++i)
        if (i == 0 ? clock[i] != ' ' : (i % 3 == 0 ? clock[i] != '-' : !digit(clock[i])))
            return false;
    middle.remove_prefix(9);
    if (middle.empty())
        return true;
    return middle.size() >= 2 && middle[0] == ' ' &&
           std::all_of(middle.begin() + 1, middle.end(), digit);
}

// The item a move cut short left in the Trash: killed after the rename and before the Trash
// wrote its put-back record, it lies there under a name of its own with no record. Found only
// when exactly one unrecorded item of the Trash bears such a name; items that other programs
// trashed have no record either, so two candidates are left to the user.
std::optional<std::string> unrecordedTrashItem(const std::string& userTrash,
                                               const std::string& originalPath) {
    const std::string leaf = platform::lastPathComponent(originalPath);
    std::optional<std::string> found;
    for (const std::string& path : platform::trash::unrecordedItems(userTrash)) {
        if (!trashNameFor(platform::lastPathComponent(path), leaf))
            continue;
        if (found)
            return std::nullopt;
        found = path;
    }
    return found;
}

// Whether the daemon's record `daemon` (for the right home) holds moves of `removal`, whose
// time span is [spanStart, until]. Several removals may run at once, so the span of one holds
// the daemon's records of another: a record tied to a removal by id never goes with any other.
bool belongsTo(const Removal& daemon, const Removal& removal, Clock::time_point spanStart,
               Clock::time_point until) {
    if (!daemon.forRemoval.empty())
        return !removal.id.empty() && daemon.forRemoval == removal.id;
    return daemon.started >= spanStart && daemon.started <= until;
}

// What a restore says of an item the removal deleted at once (or whose mark it cannot read):
// nothing is moved. In the record of a removal cut short, the last item announced may not have
// been deleted yet: one still at its place is in place. (In a finished one, whatever lies there
// now was put there since.)
void sayDeleted(const Item& item, bool finished, RestoreReport& report) {
    if (item.deletion == Deletion::Unreadable)
        report.notRestored.push_back(
            {item, "its record does not say whether it was deleted or moved to the Trash"});
    else if (!finished && platform::fs::attributesOfItem(item.originalPath))
        report.alreadyInPlace.push_back(item);
    else
        report.deleted.push_back(item);
}

bool inFolder(const std::string& path, std::string_view folderPath) {
    return platform::standardizePath(platform::deletingLastPathComponent(path)) ==
           platform::standardizePath(folderPath);
}

}  // namespace

RestoreReport restore(const Removal& removal, Clock::time_point until,
                      const std::string& homeOrDefault) {
    RestoreReport report;
    const std::string home = homeOrDefault.empty() ? platform::homeDirectory() : homeOrDefault;
    const std::string userTrash = platform::appendPathComponent(home, ".Trash");
    // Whose records these are: the home's owner's (nobody's, when the home cannot be read).
    constexpr uint32_t kNobody = 65534;
    const auto homeAttributes = platform::fs::attributesOfItem(home);
    const uint32_t owner = homeAttributes ? homeAttributes->uid : kNobody;
    const auto records = platform::trash::records(userTrash);
    const auto refusal = [&](const std::string& path) { return userItemRefusal(path, home); };
    const auto exists = [](const std::string& path) {
        return platform::fs::attributesOfItem(path).has_value();
    };

    // Each Trash record serves one item. Those the history names by their place in the Trash
    // are spoken for before any item is looked up by its original path.
    std::vector<bool> taken(records.size(), false);
    for (const Item& item : removal.items)
        for (size_t i = 0; i < records.size(); ++i)
            if (!item.intentOnly() && records[i].trashedPath == item.trashedPath)
                taken[i] = true;
    // The put-back record of a move is written after the move began, so within the span. Its
    // whole-second date (a record without the fraction) may fall just before the start.
    const auto spanStart = removal.started - std::chrono::seconds(1);

    // Newest first: when a removal moved an item out of a folder and then the folder, the
    // folder goes back before the item goes back into it.
    for (auto item = removal.items.rbegin(); item != removal.items.rend(); ++item) {
        if (item->deletion != Deletion::No) {
            sayDeleted(*item, removal.finished, report);
            continue;
        }
        // The daemon's moves are put back below, from root's Trash, by their own records.
        if (!item->intentOnly() && inFolder(item->trashedPath, platform::trash::kRootTrashFolder))
            continue;
        if (auto why = refusal(item->originalPath)) {
            report.notRestored.push_back({*item, *why});
            continue;
        }
        const platform::trash::Record* found = nullptr;
        if (!item->intentOnly()) {
            for (const auto& r : records)
                if (r.trashedPath == item->trashedPath)
                    found = &r;
        } else {
            for (size_t i = records.size(); i-- > 0 && !found;)
                if (!taken[i] && records[i].originalPath == item->originalPath &&
                    records[i].when >= spanStart && records[i].when <= until) {
                    taken[i] = true;
                    found = &records[i];
                }
        }
        std::optional<platform::trash::Record> unrecorded;
        if (!found && item->intentOnly() && !exists(item->originalPath))
            if (auto trashed = unrecordedTrashItem(userTrash, item->originalPath))
                unrecorded = platform::trash::Record{item->originalPath, *trashed, {}};
        if (found)
            putBack(*found, *item, refusal, report, owner);
        else if (unrecorded)
            putBack(*unrecorded, *item, refusal, report, owner);
        else if (!item->intentOnly() && inFolder(item->trashedPath, userTrash) &&
                 exists(item->trashedPath))
            report.notRestored.push_back({*item, "in the Trash without its put-back record"});
        else if (exists(item->originalPath))
            report.alreadyInPlace.push_back(*item);
        else
            report.notRestored.push_back(
                {*item, item->intentOnly() ? "not found in the Trash" : "no longer in the Trash"});
    }

    // The daemon's moves for this home, from root's own records: the user's history only says
    // which of them to take, never what goes where. A record that names the removal it was
    // made for ("ForRemoval") is taken for that removal alone, whenever it started; one
    // without (an older daemon's) is taken by the removal's time span, as the daemon's record
    // starts after the application's, which asks it once its own removal is under way. Only
    // root can move them back; anyone else is told where they are.
    const bool asRoot = platform::runsAsRoot();
    const auto daemonRefusal = [&](const std::string& path) -> std::optional<std::string> {
        if (auto why = command_list::pathRefusal(path, home))
            return "\"" + path + "\" " + *why;
        return std::nullopt;
    };
    // Root's Trash is private to root, as on the Mac: anyone else cannot look inside, and
    // takes root's record's word that an item not back in its place is still there.
    const std::string rootTrash(platform::trash::kRootTrashFolder);
    const bool rootTrashUnseen = !asRoot && platform::fs::attributesOfItem(rootTrash) &&
                                 !platform::fs::Folder(rootTrash).isOpen();
    const auto daemonRecords = loadDaemonRecords(home);
    // A daemon killed after a move began and before its record was told where the item went:
    // the item is found by its original path among root's Trash's put-back records of that
    // record's time span, each serving one item, those that a record names by their place
    // spoken for first. Only when root alone wrote them, as it did the record.
    std::vector<platform::trash::Record> rootRecords;
    if (onlyRootWritesDownTo(platform::appendPathComponent(rootTrash, ".Vendrel-PutBack")))
        rootRecords = platform::trash::records(rootTrash);
    std::vector<bool> rootTaken(rootRecords.size(), false);
    for (const Removal& daemon : daemonRecords)
        for (const Item& item : daemon.items)
            for (size_t i = 0; i < rootRecords.size(); ++i)
                if (!item.intentOnly() && rootRecords[i].trashedPath == item.trashedPath)
                    rootTaken[i] = true;
    const auto rootRecordFor = [&](const Removal& daemon,
                                   const Item& item) -> const platform::trash::Record* {
        const auto from = daemon.started - std::chrono::seconds(1);
        const auto to = daemon.finished ? daemon.ended : Clock::now();
        for (size_t i = rootRecords.size(); i-- > 0;)
            if (!rootTaken[i] && rootRecords[i].originalPath == item.originalPath &&
                rootRecords[i].when >= from && rootRecords[i].when <= to) {
                rootTaken[i] = true;
                return &rootRecords[i];
            }
        return nullptr;
    };

    for (const Removal& daemon : daemonRecords) {
        if (!belongsTo(daemon, removal, spanStart, until))
            continue;
        for (auto item = daemon.items.rbegin(); item != daemon.items.rend(); ++item) {
            if (item->deletion != Deletion::No) {
                sayDeleted(*item, daemon.finished, report);
                continue;
            }
            if (item->intentOnly()) {
                if (exists(item->originalPath)) {
                    report.alreadyInPlace.push_back(*item);
                } else if (const auto* found = rootRecordFor(daemon, *item)) {
                    const Item placed{item->originalPath, found->trashedPath};
                    if (asRoot)
                        putBack(*found, placed, daemonRefusal, report);
                    else
                        report.inRootTrash.push_back(*found);
                } else {
                    report.notRestored.push_back(
                        {*item, rootTrashUnseen ? "moved by the daemon as it was cut short: only "
                                                  "root can look for it in root's Trash"
                                                : "not found in root's Trash"});
                }
                continue;
            }
            if (!inFolder(item->trashedPath, rootTrash))
                continue;
            const platform::trash::Record r{item->originalPath, item->trashedPath, daemon.started};
            const bool inPlace = exists(item->originalPath);
            if (!exists(item->trashedPath) && !(rootTrashUnseen && !inPlace)) {
                if (inPlace)
                    report.alreadyInPlace.push_back(*item);
                else
                    report.notRestored.push_back({*item, "no longer in root's Trash"});
            } else if (asRoot) {
                putBack(r, *item, daemonRefusal, report);
            } else {
                report.inRootTrash.push_back(r);
            }
        }
    }
    // What the removal took out of shared stores (permissions, passwords, settings entries)
    // goes back from its own record, named like the removal's.
    const auto entries = shared_entries::restore(removal.id, home);
    for (const auto& path : entries.restored)
        report.restored.push_back({path, {}});
    for (const auto& path : entries.alreadyBack)
        report.alreadyInPlace.push_back({path, {}});
    for (const auto& [path, why] : entries.notRestored)
        report.notRestored.push_back({{path, {}}, why});
    return report;
}

}  // namespace vendrel::removal_history
