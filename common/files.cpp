// Measuring and formatting sizes and dates, deleting, moving to the Trash.
//
// The walk-based measures sit under the analysis of large bundles (Xcode-sized trees with
// hundreds of thousands of entries), so they take the type and the lstat size straight from
// the enumeration and never stat an item a second time, except a symbolic link: the size of
// an item counts only when the item exists, and for a link that means its target exists.
#include <cerrno>
#include <cinttypes>
#include <cstdio>

#include "common/files.h"
#include "common/guard.h"
#include "common/removal_context.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/system.h"
#include "platform/trash.h"

namespace vendrel {
namespace fs = platform::fs;

namespace {

// files::fileSize of an item the enumeration reported: its own size when it exists,
// which for a link means the link's own size when its target exists and 0 when it dangles.
uint64_t walkedItemSize(const fs::WalkEntry& entry) {
    if (entry.type == fs::FileType::SymbolicLink && !fs::fileExists(entry.path))
        return 0;
    return entry.size;
}

// Visits every item below `path` whose type could be read (the path itself excluded).
template <typename Visit>
void walkKnownItems(const std::string& path, Visit visit) {
    fs::enumerate(path, [&](const fs::WalkEntry& entry) {
        if (entry.typeKnown)
            visit(entry);
        return fs::WalkControl::Continue;
    });
}

// The checks shared by both removing operations: true when the path may be acted on.
bool passesGuard(RemovalContext& context, const std::string& path) {
    if (auto why = context.guardRefusal(path)) {
        context.record(JournalAction::RefusedByGuard, path, *why);
        return false;
    }
    return context.mayRemove(path);
}

}  // namespace

std::string files::dateText(std::chrono::system_clock::time_point date) {
    return platform::formatLocalDateTime(date);
}

files::ScaledSize files::scaledSize(uint64_t bytes) {
    constexpr uint64_t kKB = 1024, kMB = kKB * 1024, kGB = kMB * 1024;
    const auto in = [bytes](uint64_t unit) {
        return static_cast<double>(bytes) / static_cast<double>(unit);
    };
    if (bytes >= kGB)
        return {SizeUnit::GB, in(kGB)};
    if (bytes >= kMB)
        return {SizeUnit::MB, in(kMB)};
    if (bytes >= kKB)
        return {SizeUnit::KB, in(kKB)};
    return {SizeUnit::Bytes, static_cast<double>(bytes)};
}

std::string files::sizeText(std::optional<uint64_t> bytes) {
    const uint64_t n = bytes.value_or(0);
    const ScaledSize size = scaledSize(n);
    char text[64];
    switch (size.unit) {
        case SizeUnit::GB:
            std::snprintf(text, sizeof text, "%.2f GB", size.value);
            break;
        case SizeUnit::MB:
            std::snprintf(text, sizeof text, "%.2f MB", size.value);
            break;
        case SizeUnit::KB:
            std::snprintf(text, sizeof text, "%.2f KB", size.value);
            break;
        case SizeUnit::Bytes:
            std::snprintf(text, sizeof text, "%" PRIu64 " Bytes", n);
            break;
    }
    return text;
}

std::optional<uint64_t> files::fileSize(const std::string& path) {
    if (!fs::fileExists(path))
        return std::nullopt;
    auto attributes = fs::attributesOfItem(path);
    return attributes ? attributes->size : 0;
}

std::string files::fileSizeText(const std::string& path) {
    const uint64_t n = files::fileSize(path).value_or(0);
    return n == 0 ? std::string() : files::sizeText(n);
}

std::optional<uint64_t> files::folderSize(const std::string& path) {
    const std::atomic<bool> never{false};
    return folderSize(path, never);
}

std::optional<uint64_t> files::folderSize(const std::string& path, const std::atomic<bool>& stop) {
    if (stop.load(std::memory_order_relaxed))
        return std::nullopt;
    uint64_t total = 0;
    bool stopped = false;
    fs::enumerate(path, [&](const fs::WalkEntry& entry) {
        if (stop.load(std::memory_order_relaxed)) {
            stopped = true;
            return fs::WalkControl::Stop;
        }
        if (entry.typeKnown && entry.type != fs::FileType::Directory)
            total += walkedItemSize(entry);
        return fs::WalkControl::Continue;
    });
    if (stopped)
        return std::nullopt;
    return total;
}

std::optional<uint64_t> files::itemSize(const std::string& path) {
    if (fs::isSymbolicLink(path))
        return 0;
    if (fs::isDirectory(path))
        return files::folderSize(path);
    return files::fileSize(path);
}

bool files::countContents(const std::string& path, uint64_t& folders, uint64_t& files,
                          std::optional<uint64_t>& size) {
    files = 0;
    folders = 0;
    uint64_t total = 0;
    walkKnownItems(path, [&](const fs::WalkEntry& entry) {
        if (entry.type == fs::FileType::Directory) {
            ++folders;
        } else {
            ++files;
            total += walkedItemSize(entry);
        }
    });
    size = total;
    return true;
}

void files::deleteItem(RemovalContext& context, const std::string& path) {
    // The existence test follows a final link, so a dangling link is left in place.
    if (!fs::fileExists(path) || !passesGuard(context, path))
        return;
    // Journalled as a forced removal (it does not go through the Trash) once it is done, or
    // in a dry run instead of being done; a removal that fails is not reported.
    if (!context.dryRun && !fs::removeItem(path))
        return;
    context.record(JournalAction::ForceRemoved, path);
}

bool files::moveToTrash(RemovalContext& context, const std::string& path) {
    if (!fs::fileExists(path) || !passesGuard(context, path))
        return false;
    return moveCheckedItem(context, path);
}

bool files::moveCheckedItem(RemovalContext& context, const std::string& path) {
    if (context.deleteAtOnce) {
        if (!context.dryRun && context.willDelete)
            context.willDelete(path);
        if (!context.dryRun && !fs::removeItem(path)) {
            const int error = errno;
            if (context.notDeleted)
                context.notDeleted(path);
            context.record(JournalAction::TrashFailed, path, "could not be deleted",
                           JournalCause::None, {}, error);
            return false;
        }
        context.record(JournalAction::ForceRemoved, path);
        return true;
    }
    if (context.dryRun) {
        context.record(JournalAction::MovedToTrash, path);
        return true;
    }
    if (context.willMove)
        context.willMove(path);
    auto result = context.trashFolderFor
                      ? platform::trash::moveToTrash(path, context.trashFolderFor(path))
                      : platform::trash::moveToTrash(path);
    if (!result.moved) {
        context.record(JournalAction::TrashFailed, path, result.error, JournalCause::None, {},
                       result.errorNumber);
        return false;
    }
    context.trashed.push_back(result.trashedPath);
    if (context.moved)
        context.moved(path, result.trashedPath);
    context.record(JournalAction::MovedToTrash, path, result.trashedPath);
    return true;
}

bool files::isLinkOrAlias(const std::string& path) {
    // A link counts whether or not its target exists; only then is the file itself read.
    return platform::fs::isSymbolicLink(path) || platform::isAliasFile(path);
}

}  // namespace vendrel
