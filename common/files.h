// Measures, formats and removals of single items, shared by the application and the daemon.
//
// Contracts common to every operation:
// - Paths are logical absolute paths (platform/paths.h); nothing here expands "~".
// - No operation reports failure: a missing path, an unreadable item or a refused move ends
//   the operation quietly.
// - Removing a leftover means moving it to the Trash through moveToTrash, which passes every
//   path through the removal guard (common/guard.h) and the removal context's plan and
//   confinement, and reports what it did to the context's journal (common/removal_context.h).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vendrel {
class RemovalContext;
}

namespace vendrel::files {

// "yyyy-MM-dd HH:mm:ss" in local time.
std::string dateText(std::chrono::system_clock::time_point date);
// The unit a size is said in and its value there. The unit is chosen on the exact count;
// rounding to two decimals may then show 1024.00 of the smaller unit, never a jump into the
// next one. The command line's text and the window's words both say sizes through it.
enum class SizeUnit { Bytes, KB, MB, GB };
struct ScaledSize {
    SizeUnit unit = SizeUnit::Bytes;
    double value = 0;  // in `unit`; the whole count for bytes
};
ScaledSize scaledSize(uint64_t bytes);
// A size as the user sees it ("12.3 MB"); "N/A" when absent.
std::string sizeText(std::optional<uint64_t> bytes);
std::optional<uint64_t> fileSize(const std::string& path);
std::string fileSizeText(const std::string& path);
std::optional<uint64_t> folderSize(const std::string& path);
// The same measure, given up (nullopt) as soon as `stop` holds: for a caller that may stop
// wanting the answer while a large tree is walked (a window that closes).
std::optional<uint64_t> folderSize(const std::string& path, const std::atomic<bool>& stop);
// What an item weighs as a leftover: a folder's contents, a file's size, 0 for a symbolic
// link (removing the link frees its target nothing).
std::optional<uint64_t> itemSize(const std::string& path);
// Counts folders and files below `path` and adds up their sizes; false when it is unreadable.
bool countContents(const std::string& path, uint64_t& folders, uint64_t& files,
                   std::optional<uint64_t>& size);
void deleteItem(RemovalContext& context, const std::string& path);
// True when the item left its place (or, in a dry run, would have).
bool moveToTrash(RemovalContext& context, const std::string& path);
// moveToTrash after its checks, for a caller that has made them itself (the guard, the plan's
// permit): deletes the item at once or moves it to the Trash as the context asks, with the
// history's hooks and the journal.
bool moveCheckedItem(RemovalContext& context, const std::string& path);
// A symbolic link (whether or not its target exists) or a Finder alias file.
bool isLinkOrAlias(const std::string& path);

}  // namespace vendrel::files
