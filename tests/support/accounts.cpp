#include "tests/support/accounts.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>

namespace vendrel::test {

std::optional<Account> account(const std::string& name) {
    const passwd* pw = ::getpwnam(name.c_str());
    if (!pw)
        return std::nullopt;
    Account a{pw->pw_name, pw->pw_uid, pw->pw_gid, {}};
    int count = 32;
    a.groups.resize(static_cast<size_t>(count));
    if (::getgrouplist(a.name.c_str(), a.gid, a.groups.data(), &count) < 0) {
        a.groups.resize(static_cast<size_t>(count));
        if (::getgrouplist(a.name.c_str(), a.gid, a.groups.data(), &count) < 0)
            count = 0;
    }
    a.groups.resize(static_cast<size_t>(count));
    if (a.groups.empty())
        a.groups.push_back(a.gid);
    return a;
}

std::optional<gid_t> administratorsGroup() {
    for (const char* name : {"admin", "sudo", "wheel"})
        if (const group* gr = ::getgrnam(name))
            return gr->gr_gid;
    return std::nullopt;
}

std::optional<Account> testAdministrator() {
    auto admin = account(kTestAdministratorName);
    const auto group = administratorsGroup();
    if (!admin || !group || admin->uid == 0 ||
        std::find(admin->groups.begin(), admin->groups.end(), *group) == admin->groups.end())
        return std::nullopt;
    return admin;
}

}  // namespace vendrel::test
