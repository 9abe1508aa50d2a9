// Vendrel's executable. With a command (list, analyze, remove, ...) it runs the application's
// logic without windows (app/cli/); without one it opens the desktop window (app/ui/).
//
// The window and its toolkit live in a library of their own (libvendrel_window.so, built from
// app/window_entry.cpp) that only the windowless start loads: a command starts without mapping
// a single toolkit library. The library is loaded into this process rather than run as a
// program of its own, so the window's process is still this executable, which is what the
// daemon checks its clients against and what the running-application scan sees.
#include <cstdio>
#include <string>

#include "app/cli/cli.h"
#include "platform/module.h"

namespace {

// Where the window library lies, relative to this executable's folder, in the order tried:
// the application bundle (Contents/MacOS/Vendrel beside Contents/Frameworks), the build
// folder, an installation under a prefix.
constexpr const char* kWindowLibrary = "libvendrel_window.so";
constexpr const char* kWindowFolders[] = {"../Frameworks", ".", VENDREL_WINDOW_INSTALL_DIR};

int runWindow(int argc, char** argv) {
    std::string folder = vendrel::platform::modules::executableFolder();
    std::string tried;
    for (const char* relative : kWindowFolders) {
        std::string path = folder + "/" + relative + "/" + kWindowLibrary;
        std::string error;
        if (auto entry =
                vendrel::platform::modules::loadEntryPoint(path, "vendrel_window_main", &error))
            return entry(argc, argv);
        tried += "\n  " + error;
    }
    std::fprintf(stderr,
                 "Vendrel: the desktop window could not be loaded:%s\n"
                 "Commands work without it; `Vendrel --help` lists them.\n",
                 tried.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= 1)
        return runWindow(argc, argv);
    return vendrel::cli::run(argc, argv);
}
