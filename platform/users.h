// The user database: who a user id is, where its home lies, whether it administers the host.
#pragma once

#include <cstdint>
#include <functional>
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

// Runs `work` with the file-system identity of `uid`: its primary group and the groups the
// database lists for it (for a user the database does not know, the group of nobody, 65534). Every
// file operation of `work` is then checked by the kernel as for that user's own process (permission
// bits, sticky folders, ownership), with none of root's overrides, so root acting for a user
// writes only where that user may. The identity is taken on a thread of its own, which `work`
// runs on while the caller waits; the rest of the process keeps its identity. False, with
// nothing run, when the identity cannot be taken. A process that does not run as root cannot
// take another identity and needs none: it runs `work` as itself (so does root for uid 0).
bool withFileAccessOf(uint32_t uid, const std::function<void()>& work);

}  // namespace vendrel::platform::users
