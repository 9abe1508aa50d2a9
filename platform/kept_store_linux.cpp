// The kept downloads' files on Linux. Every step below the home folder is taken relative to
// an open descriptor without following a link, so a link planted or swapped in anywhere on
// the way (the cache folder, its parents, the file itself) makes the read or write fail
// instead of reaching another file.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

#include "platform/kept_store.h"
#include "platform/paths.h"
#include "platform/posix_util_linux.h"
#include "platform/users.h"

namespace vendrel::platform::http::kept_store {
namespace {

constexpr const char* kFolders[] = {"Library", "Caches", "Vendrel"};

// A file name of the cache folder: no path, and no leading dot (the temporary files' names).
bool isPlainName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

posix::Fd openHome() {
    const std::string host = toHost(homeDirectory());
    if (host.empty())
        return {};
    // The home folder itself may be reached through a link (the system's choice, as a
    // "/home" on another disk is); nothing below it is.
    return posix::Fd(::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The user the cache belongs to: this process's own, or for root the home folder's owner.
uid_t cacheOwner(int home) {
    const uid_t self = ::geteuid();
    struct stat st {};
    if (self != 0 || ::fstat(home, &st) != 0)
        return self;
    return st.st_uid;
}

// Owned by `owner`, and no one else may change it.
bool ownedAlone(const struct stat& st, uid_t owner) {
    return st.st_uid == owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The cache folder; with `create`, the folders missing on the way are made (mode 0700).
// Invalid when it cannot be reached without a link or is not the owner's alone.
posix::Fd openFolder(int home, uid_t owner, bool create) {
    posix::Fd folder;
    int at = home;
    for (const char* part : kFolders) {
        if (create && ::mkdirat(at, part, 0700) != 0 && errno != EEXIST)
            return {};
        folder = posix::Fd(::openat(at, part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.valid())
            return {};
        at = folder.get();
    }
    struct stat st {};
    if (::fstat(folder.get(), &st) != 0 || !ownedAlone(st, owner))
        return {};
    return folder;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool writeInFolder(int home, uid_t owner, const std::string& name, std::string_view bytes) {
    const posix::Fd folder = openFolder(home, owner, /*create=*/true);
    if (!folder.valid())
        return false;
    static std::atomic<unsigned> counter{0};
    const std::string tmp = "." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                            std::to_string(counter.fetch_add(1));
    posix::Fd file(::openat(folder.get(), tmp.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return false;
    // Flushed before the rename: after a crash the name holds the old copy or the new one,
    // never an empty file.
    const bool ok = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 &&
                    ::close(file.release()) == 0 &&
                    ::renameat(folder.get(), tmp.c_str(), folder.get(), name.c_str()) == 0;
    if (!ok)
        ::unlinkat(folder.get(), tmp.c_str(), 0);
    return ok;
}

}  // namespace

std::optional<std::string> read(std::string_view name, uint64_t maxBytes) {
    if (!isPlainName(name))
        return std::nullopt;
    const posix::Fd home = openHome();
    if (!home.valid())
        return std::nullopt;
    const uid_t owner = cacheOwner(home.get());
    const posix::Fd folder = openFolder(home.get(), owner, /*create=*/false);
    if (!folder.valid())
        return std::nullopt;
    // O_NONBLOCK: a FIFO planted under the name must not hold the reader.
    const posix::Fd file(::openat(folder.get(), std::string(name).c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // A second name (a hard link) would let whoever made it change the file elsewhere.
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !ownedAlone(st, owner) || st.st_nlink != 1 || static_cast<uint64_t>(st.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    // Shorter than its status said: cut while being read; the caller's parse refuses a part.
    bytes.resize(got);
    return bytes;
}

bool write(std::string_view name, std::string_view bytes) {
    if (!isPlainName(name))
        return false;
    const posix::Fd home = openHome();
    if (!home.valid())
        return false;
    const uid_t owner = cacheOwner(home.get());
    bool written = false;
    const std::string leaf(name);
    // Root writing in a user's home writes as that user, so that the user can read and
    // replace the copy later, and root's rights reach nothing the user could not.
    const bool ran = users::withFileAccessOf(
        owner, [&] { written = writeInFolder(home.get(), owner, leaf, bytes); });
    return ran && written;
}

}  // namespace vendrel::platform::http::kept_store
