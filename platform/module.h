// Parts of the program that live in a library of their own and are loaded only by the start
// that needs them: the desktop window, whose toolkit the command line must not pay for.
//
// Paths here are host paths: the program's own files lie wherever it was built or installed,
// not on the volume it works on (VENDREL_ROOT).
#pragma once

#include <string>

namespace vendrel::platform::modules {

using EntryPoint = int (*)(int argc, char** argv);

// The folder of the running executable, links resolved; empty when it cannot be read.
std::string executableFolder();

// Loads the library at `hostPath` once and returns its C function `symbol`. The library's
// references to the program's own functions resolve against the running executable, which
// exports them. nullptr, with `error` saying why, when the file is missing or does not load.
EntryPoint loadEntryPoint(const std::string& hostPath, const char* symbol, std::string* error);

}  // namespace vendrel::platform::modules
