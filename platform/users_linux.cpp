#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/users.h"

namespace vendrel::platform::users {
namespace {

struct Account {
    std::string name;
    gid_t group = 0;
};

std::optional<Account> account(uint32_t uid) {
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(static_cast<uid_t>(uid), &pw, buffer.data(), buffer.size(), &found) != 0 ||
        !found || !found->pw_name)
        return std::nullopt;
    return Account{found->pw_name, found->pw_gid};
}

}  // namespace

bool isAdministrator(uint32_t uid) {
    if (uid == 0)
        return true;
    const auto user = account(uid);
    if (!user)
        return false;
    for (const char* name : {"admin", "sudo", "wheel"}) {
        std::vector<char> buffer(65536);
        group gr{};
        group* found = nullptr;
        if (::getgrnam_r(name, &gr, buffer.data(), buffer.size(), &found) != 0 || !found)
            continue;
        // The first group of the list that exists is the administrators'; the others are not
        // consulted (on a host with "admin", "sudo" may mean something narrower).
        if (found->gr_gid == user->group)
            return true;
        for (char** member = found->gr_mem; member && *member; ++member)
            if (user->name == *member)
                return true;
        return false;
    }
    return false;
}

std::optional<std::string> homeOf(uint32_t uid) {
    if (uid == 0)
        return "/private/var/root";
    const auto user = account(uid);
    if (!user || user->name.empty() || user->name == "." || user->name == ".." ||
        user->name.find('/') != std::string::npos)
        return std::nullopt;
    return "/Users/" + user->name;
}

std::optional<uint32_t> sudoCaller() {
    const char* text = ::getenv("SUDO_UID");
    if (::geteuid() != 0 || !text)
        return std::nullopt;
    const std::string_view digits(text);
    uint32_t uid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), uid);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || uid == 0)
        return std::nullopt;
    return uid;
}

bool withFileAccessOf(uint32_t uid, const std::function<void()>& work) {
    if (::geteuid() != 0 || uid == 0) {
        work();
        return true;
    }
    gid_t gid = 65534;
    std::vector<gid_t> groups;
    if (const auto user = account(uid)) {
        gid = user->group;
        int count = 64;
        groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(user->name.c_str(), gid, groups.data(), &count) < 0) {
            groups.resize(static_cast<size_t>(count));
            if (::getgrouplist(user->name.c_str(), gid, groups.data(), &count) < 0)
                count = 0;
        }
        groups.resize(static_cast<size_t>(count));
    }
    if (groups.empty())
        groups.push_back(gid);
    bool taken = false;
    // Raw system calls: the C library's setgroups changes every thread of the process, the
    // kernel's only the calling one. setfsuid and setfsgid answer with the previous identity
    // and fail silently, so each is read back. Leaving fsuid 0 drops root's file capabilities
    // from this thread; the thread ends with `work`, and its identity with it.
    std::thread thread([&] {
        if (::syscall(SYS_setgroups, groups.size(), groups.data()) != 0)
            return;
        ::syscall(SYS_setfsgid, gid);
        if (static_cast<gid_t>(::syscall(SYS_setfsgid, static_cast<gid_t>(-1))) != gid)
            return;
        ::syscall(SYS_setfsuid, uid);
        if (static_cast<uid_t>(::syscall(SYS_setfsuid, static_cast<uid_t>(-1))) != uid)
            return;
        taken = true;
        work();
    });
    thread.join();
    return taken;
}

}  // namespace vendrel::platform::users
