// The system's own programs that change stores every application shares: "tccutil" (the
// privacy databases) and "security" (the keychain). A removal goes through them, as a user at
// a Mac's terminal would, rather than editing the stores behind the system's back.
//
// On a Mac they are /usr/bin/tccutil and /usr/bin/security. Here they are the stand-ins that
// tools/privacy builds (vendrel-tccutil, vendrel-security), found in VENDREL_TOOLS_DIR when
// set, else beside the running program, in the build tree's tools/privacy folder, or in PATH;
// run as root, only a program that only root may change counts. Each acts
// on the volume VENDREL_ROOT names and for the home it is given (the child's VENDREL_HOME);
// the home of root stands for the system's privacy database.
#pragma once

#include <string>
#include <vector>

#include "platform/child.h"

namespace vendrel::platform {

enum class SystemTool { TccUtil, Security };

// The program's host path; empty when it cannot be found.
std::string systemToolPath(SystemTool tool);

// Runs the tool with `args` for `home` (logical), bounded like every child, with its input and
// output discarded: what it prints may hold a keychain's attributes, and goes nowhere.
ChildResult runSystemTool(SystemTool tool, const std::vector<std::string>& args,
                          const std::string& home);

}  // namespace vendrel::platform
