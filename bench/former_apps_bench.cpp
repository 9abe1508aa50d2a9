// Listing the leftovers of removed applications over a large Library, against a bare readdir of
// the same folders. Whole processes, timed side by side with farm-bench:
//
//   bench_former_apps_bench --make /tmp/vol [entries]     # a volume; 200,000 Library entries
//   farm-bench --vs 'env VENDREL_ROOT=/tmp/vol VENDREL_HOME=/Users/bench
//       bench_former_apps_bench --readdir' -- env VENDREL_ROOT=/tmp/vol
//       VENDREL_HOME=/Users/bench bench_former_apps_bench --find
//   (one command line each)
//
// The volume: 200 installed applications (bundles with their Info.plist and a login item each),
// 20 removed ones (8 of them in the Trash), 40 identifiers of programs that are not
// applications (one place each), every one of them with its entries in the standard places of
// the home's Library and the system's; the rest of the entries are files inside those
// folders (caches, support data), so that the Library holds `entries` entries in all.
// --find runs the search `orphans` runs and prints what it found (--list: every former
// application with its evidence and items, to compare two builds' findings); --readdir lists every
// folder of the home's Library, "/Library" and "/Applications" with readdir alone (no stat, no
// parsing), which is what any listing of those folders costs at least.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/former_apps.h"
#include "platform/paths.h"

namespace {

namespace stdfs = std::filesystem;

void write(const std::string& path, const std::string& content) {
    stdfs::create_directories(stdfs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string plist(const std::string& name, const std::string& id) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleName</key><string>" +
           name + "</string><key>CFBundleIdentifier</key><string>" + id +
           "</string></dict></plist>\n";
}

int make(const std::string& root, long entries) {
    const std::string home = root + "/Users/bench";
    const std::string lib = home + "/Library";
    long made = 0;
    std::vector<std::string> folders;  // where the filler files go
    auto leaveData = [&](const std::string& id, const std::string& name) {
        write(lib + "/Preferences/" + id + ".plist", "p");
        folders.push_back(lib + "/Caches/" + id);
        folders.push_back(lib + "/Application Support/" + name);
        write(lib + "/Saved Application State/" + id + ".savedState/w", "w");
        write(lib + "/HTTPStorages/" + id + "/h", "h");
        write(lib + "/Logs/" + name + "/log", "l");
        write(lib + "/WebKit/" + id + "/k", "k");
        made += 12;
    };
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Installed" + std::to_string(i);
        const std::string id = "com.vendor" + std::to_string(i) + ".installed";
        const std::string app = root + "/Applications/" + name + ".app";
        write(app + "/Contents/Info.plist", plist(name, id));
        write(app + "/Contents/Library/LoginItems/Helper.app/Contents/Info.plist",
              plist("Helper", id + "Helper"));
        leaveData(id, name);
        write(lib + "/Preferences/" + id + "Helper.plist", "p");
    }
    for (int i = 0; i < 20; ++i) {
        const std::string name = "Removed" + std::to_string(i);
        const std::string id = "com.gone" + std::to_string(i) + ".removed";
        if (i < 8)
            write(home + "/.Trash/" + name + ".app/Contents/Info.plist", plist(name, id));
        leaveData(id, name);
    }
    for (int i = 0; i < 40; ++i)
        write(lib + "/Preferences/org.tool" + std::to_string(i) + ".cli.plist", "p");
    stdfs::create_directories(root + "/Library/LaunchDaemons");
    // The filler, spread evenly.
    for (long n = 0; made < entries; ++n, ++made)
        write(folders[n % folders.size()] + "/f" + std::to_string(n), "");
    std::printf("%ld entries below %s\n", made, lib.c_str());
    return 0;
}

long readdirTree(const std::string& host) {
    DIR* dir = ::opendir(host.c_str());
    if (!dir)
        return 0;
    long count = 0;
    std::vector<std::string> subfolders;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        ++count;
        if (e->d_type == DT_DIR)
            subfolders.push_back(host + "/" + name);
    }
    ::closedir(dir);
    for (const auto& sub : subfolders)
        count += readdirTree(sub);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--make" && argc > 2)
        return make(argv[2], argc > 3 ? std::atol(argv[3]) : 200000);
    if (mode == "--list") {
        for (const auto& app : vendrel::former_apps::find()) {
            std::printf("%s [%s] %s\n", app.displayName().c_str(), app.identifier.c_str(),
                        app.bundlePath.c_str());
            for (const auto& [kind, what] : app.evidence)
                std::printf("  evidence %s: %s\n",
                            std::string(vendrel::former_apps::toString(kind)).c_str(),
                            what.c_str());
            for (const auto& item : app.items)
                std::printf("  %s %s | %s | %llu\n", item.strong ? "+" : "-", item.path.c_str(),
                            item.evidence.c_str(),
                            static_cast<unsigned long long>(item.size.value_or(0)));
        }
        return 0;
    }
    if (mode == "--find") {
        const auto apps = vendrel::former_apps::find();
        size_t items = 0;
        for (const auto& app : apps)
            items += app.items.size();
        std::printf("%zu former applications, %zu items\n", apps.size(), items);
        return 0;
    }
    if (mode == "--readdir") {
        long n = 0;
        for (const char* logical : {"/Users/bench/Library", "/Library", "/Applications"})
            n += readdirTree(vendrel::platform::toHost(logical));
        std::printf("%ld entries\n", n);
        return 0;
    }
    std::fprintf(stderr, "usage: %s --make <folder> [entries] | --find | --list | --readdir\n",
                 argv[0]);
    return 2;
}
