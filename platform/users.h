// The user database: who a user id is, where its home lies, whether it administers the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vendrel::platform::users {

// True for root and for members of the host's administrator group: "admin" where it exists,
// else "sudo", else "wheel" (Linux distributions name it differently), by the user's primary
// group or the group's member list.
bool isAdministrator(uint32_t uid);

// The user's home as a logical path: "/private/var/root" for root, "/Users/<name>" for a user
// the database knows (a volume's homes lie in "/Users" whatever the host calls them);
// nullopt for an unknown user or a name that cannot be a folder name.
std::optional<std::string> homeOf(uint32_t uid);

// The user who started this process through sudo: SUDO_UID, when the process runs as root and
// that names a user other than root; nullopt otherwise. Whoever could set the variable could
// already run as root, so it grants nothing; it only says on whose behalf root acts.
std::optional<uint32_t> sudoCaller();

}  // namespace vendrel::platform::users
