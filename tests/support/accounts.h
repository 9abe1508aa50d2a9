// The host's accounts that tests act as. The root daemon authorises its callers by uid, so a
// test of what an administrator who is not root may do needs a real account of the host:
// scripts/install-deps.sh makes "vendrel-admin" (a member of the administrators' group that can
// neither log in nor use sudo), and scripts/test.sh runs it before every test run. A test that
// needs the account skips, saying so, on a host without it:
//
//   const auto admin = test::testAdministrator();
//   if (!admin)
//       GTEST_SKIP() << test::kNoTestAdministrator;
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vendrel::test {

inline constexpr const char* kTestAdministratorName = "vendrel-admin";
inline constexpr const char* kNoTestAdministrator =
    "the host has no account \"vendrel-admin\" in the administrators' group: run "
    "scripts/install-deps.sh as root to add it";

struct Account {
    std::string name;
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;  // every group of the account, its own included
    // Its home on a volume, as the platform layer names it ("/Users/<name>").
    std::string home() const { return "/Users/" + name; }
};

// The account of that name from the user database, with its groups; nullopt when it is missing.
std::optional<Account> account(const std::string& name);
// The test administrator, when it exists and is a member of the administrators' group.
std::optional<Account> testAdministrator();
// The administrators' group as the platform layer takes it: the first of "admin", "sudo",
// "wheel" that exists.
std::optional<gid_t> administratorsGroup();

}  // namespace vendrel::test
