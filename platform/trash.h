// The Trash of the account the process runs as: homeDirectory() + "/.Trash" (root:
// "/private/var/root/.Trash"), or one the caller names: Vendrel run as root for a user puts
// the system's items into root's Trash and the user's into the user's. Items are moved by
// rename, with a clash-free name, and a
// copy-then-remove fallback across devices. Links are moved as links; their targets are
// never touched. Each move leaves a put-back record (original place, time) beside the
// Trash so that the item can be restored.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendrel::platform::trash {

// Root's Trash, where the daemon's moves go.
inline constexpr std::string_view kRootTrashFolder = "/private/var/root/.Trash";

struct Record {
    std::string originalPath;  // logical
    std::string trashedPath;   // logical, inside the Trash folder
    std::chrono::system_clock::time_point when;
};

struct MoveResult {
    bool moved = false;
    std::string trashedPath;  // logical, when moved
    std::string error;        // why not, when !moved
    int errorNumber = 0;      // the system's error number behind `error`, when there is one
};

std::string trashFolder();  // logical
// Moves the item into this account's Trash (a missing item gives moved=false, error
// "missing"): moveToTrash(path, trashFolder()).
MoveResult moveToTrash(std::string_view logicalPath);
// Moves the item into the Trash folder `trashFolderLogical`, which must be named ".Trash" (the
// only folder putBack takes items from); it is created when missing, mode 0700 and owned by
// this process's user, its parents as createDirectories makes them. The same clash-free naming
// and put-back record as in this account's Trash, kept in that folder. An item inside that
// Trash, or the Trash itself, is refused ("already in the Trash").
MoveResult moveToTrash(std::string_view logicalPath, std::string_view trashFolderLogical);

// Records in one Trash folder, oldest first. Defaults to this account's Trash. Anyone who can
// write the Trash can write its records: a record counts only when its item lies directly in
// that Trash folder and both of its paths are plain absolute paths (no "." or "..").
std::vector<Record> records(std::string_view trashFolderLogical = {});
// Logical paths of the items in one Trash folder that no put-back record names: trashed by
// another program, or moved by a process killed before it could write the record.
std::vector<std::string> unrecordedItems(std::string_view trashFolderLogical);
// Moves a trashed item back. Never overwrites: fails when something exists at the original
// place. The item must lie directly in a ".Trash" folder; the missing parents of the original
// place are created only below folders opened without following a link. Which places a user
// may restore to is the caller's rule. On success the record is dropped.
MoveResult putBack(const Record& record);

}  // namespace vendrel::platform::trash
