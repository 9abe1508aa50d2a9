#include "tests/daemon/removal_scenario.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"

namespace vendrel::test {
namespace stdfs = std::filesystem;

namespace {

// A file's own bytes: its path, then a few that no text holds.
std::string bytesFor(const std::string& logical) {
    std::string bytes = logical + "\n";
    for (unsigned i = 0; i < 64; ++i)
        bytes.push_back(static_cast<char>((i * 37 + logical.size()) & 0xff));
    return bytes;
}

}  // namespace

bool isAtOrUnder(const std::string& path, const std::string& folder) {
    return path == folder ||
           (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

void chownTree(const TempVolume& vol, const std::string& logical, uid_t uid, gid_t gid) {
    const std::string host = vol.host(logical);
    if (::lchown(host.c_str(), uid, gid) != 0)
        throw std::runtime_error("lchown failed: " + host);
    if (!stdfs::is_directory(stdfs::symlink_status(host)))
        return;
    for (const auto& e : stdfs::recursive_directory_iterator(host))
        if (::lchown(e.path().c_str(), uid, gid) != 0)
            throw std::runtime_error("lchown failed: " + e.path().string());
}

ScenarioApp makeScenarioApp(const TempVolume& vol, const std::string& name, uid_t owner,
                            gid_t group, bool systemItems) {
    ScenarioApp app;
    app.name = name;
    app.id = "com.example." + platform::lowercaseString(name);
    app.bundle = "/Applications/" + name + ".app";
    const std::string& id = app.id;
    const std::string program = app.bundle + "/Contents/MacOS/" + name;
    vol.makeBundle(
        app.bundle,
        {{"CFBundleName", name}, {"CFBundleIdentifier", id}, {"CFBundleExecutable", name}});
    for (const std::string& file : {program, app.bundle + "/Contents/Resources/data"})
        vol.write(file, bytesFor(file));

    const std::string lib = vol.home() + "/Library";
    app.homeItems = {lib + "/Caches/" + id, lib + "/Preferences/" + id + ".plist",
                     lib + "/Application Support/" + id,
                     lib + "/Saved Application State/" + id + ".savedState"};
    for (const std::string& file :
         {lib + "/Caches/" + id + "/Cache.db", lib + "/Caches/" + id + "/fsCachedData/0A1B",
          lib + "/Preferences/" + id + ".plist", lib + "/Application Support/" + id + "/store.db",
          lib + "/Application Support/" + id + "/Attachments/a.bin",
          lib + "/Saved Application State/" + id + ".savedState/windows.plist"})
        vol.write(file, bytesFor(file));

    if (systemItems) {
        const std::string agent = "/Library/LaunchAgents/" + id + ".agent.plist";
        const std::string receipt = "/private/var/db/receipts/" + id + ".bom";
        app.systemItems = {"/Library/Application Support/" + id, "/Library/Caches/" + id,
                           "/Library/Preferences/" + id + ".plist", agent, receipt};
        for (const std::string& file :
             {"/Library/Application Support/" + id + "/state",
              "/Library/Application Support/" + id + "/Plugins/p.bundle/Contents/Info.plist",
              "/Library/Caches/" + id + "/c", "/Library/Preferences/" + id + ".plist", receipt})
            vol.write(file, bytesFor(file));
        const platform::plist::Dictionary job{{"Label", id + ".agent"}, {"Program", program}};
        vol.write(agent, platform::plist::toXml(platform::plist::Value(job)));
    }

    if (owner != 0) {
        chownTree(vol, app.bundle, owner, group);
        // What the application made in the home is the user's, with the Library folders it
        // made on its way. Nothing else of the home changes hands: what Vendrel made there (the
        // Trash, the history) keeps the owner Vendrel gave it.
        for (const std::string& item : app.homeItems) {
            chownTree(vol, item, owner, group);
            for (std::string folder = platform::deletingLastPathComponent(item);
                 isAtOrUnder(folder, vol.home());
                 folder = platform::deletingLastPathComponent(folder))
                if (::lchown(vol.host(folder).c_str(), owner, group) != 0)
                    throw std::runtime_error("lchown failed: " + folder);
        }
    }
    return app;
}

void removeScenarioApp(const TempVolume& vol, const ScenarioApp& app) {
    std::error_code ec;
    stdfs::remove_all(vol.host(app.bundle), ec);
    for (const auto& items : {app.homeItems, app.systemItems})
        for (const auto& item : items)
            stdfs::remove_all(vol.host(item), ec);
}

void prepareForAdministrator(const DaemonVolume& d, const Account& admin) {
    const TempVolume& vol = d.vol();
    d.openToOthers();
    vol.mkdir(vol.home() + "/Library");
    chownTree(vol, vol.home(), admin.uid, admin.gid);
    const auto group = administratorsGroup();
    if (!group)
        throw std::runtime_error("the host has no administrators' group");
    const std::string applications = vol.host("/Applications");
    if (::chown(applications.c_str(), 0, *group) != 0 || ::chmod(applications.c_str(), 0775) != 0)
        throw std::runtime_error("cannot hand /Applications to the administrators");
    for (const char* folder : {"/Applications/Vendrel.app", "/Applications/Vendrel.app/Contents"})
        if (::chown(vol.host(folder).c_str(), admin.uid, admin.gid) != 0)
            throw std::runtime_error(std::string("cannot hand over ") + folder);
}

Listing listVolume(const DaemonVolume& d, const std::vector<std::string>& aside) {
    const TempVolume& vol = d.vol();
    // Root's home holds root's Trash and the daemon's records, and nothing else here.
    std::vector<std::string> skipped{vol.home() + "/.Trash",
                                     "/private/var/root",
                                     vol.home() + "/Library/Application Support/Vendrel",
                                     "/Applications/Vendrel.app",
                                     "/private/var/run",
                                     "/daemon.log",
                                     "/launchd.log"};
    skipped.insert(skipped.end(), aside.begin(), aside.end());
    Listing out;
    const stdfs::path root(vol.root());
    for (auto it = stdfs::recursive_directory_iterator(root);
         it != stdfs::recursive_directory_iterator(); ++it) {
        const std::string logical = "/" + stdfs::relative(it->path(), root).string();
        if (std::any_of(skipped.begin(), skipped.end(),
                        [&](const std::string& s) { return isAtOrUnder(logical, s); })) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0)
            continue;
        Entry e;
        e.uid = st.st_uid;
        e.mode = st.st_mode & 07777;
        if (S_ISDIR(st.st_mode)) {
            e.type = 'd';
        } else if (S_ISLNK(st.st_mode)) {
            e.type = 'l';
            e.content = stdfs::read_symlink(it->path()).string();
        } else if (S_ISREG(st.st_mode)) {
            e.type = 'f';
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            e.content = bytes.str();
        }
        out.emplace(logical, std::move(e));
    }
    return out;
}

std::vector<std::string> differences(const Listing& before, const Listing& after, size_t max) {
    std::vector<std::string> out;
    const auto add = [&](std::string line) {
        if (out.size() < max)
            out.push_back(std::move(line));
        else if (out.size() == max)
            out.push_back("...");
    };
    for (const auto& [path, entry] : before) {
        const auto found = after.find(path);
        if (found == after.end())
            add("missing: " + path);
        else if (found->second.type != entry.type || found->second.content != entry.content)
            add("changed: " + path);
        else if (found->second.uid != entry.uid || found->second.mode != entry.mode)
            add("owner or mode changed: " + path + " (uid " + std::to_string(entry.uid) + " -> " +
                std::to_string(found->second.uid) + ", mode " + std::to_string(entry.mode) +
                " -> " + std::to_string(found->second.mode) + ")");
    }
    for (const auto& [path, entry] : after)
        if (!before.count(path))
            add("added: " + path);
    return out;
}

std::set<std::string> gone(const Listing& before, const Listing& after) {
    std::set<std::string> out;
    for (const auto& [path, entry] : before)
        if (!after.count(path))
            out.insert(path);
    return out;
}

std::set<std::string> under(const Listing& listing, const std::set<std::string>& items) {
    std::set<std::string> out;
    for (const auto& [path, entry] : listing)
        for (const auto& item : items)
            if (isAtOrUnder(path, item)) {
                out.insert(path);
                break;
            }
    return out;
}

std::set<std::string> checkedItems(const nlohmann::json& plan, const std::string& home) {
    std::set<std::string> out;
    for (const auto& item : plan.at("items")) {
        if (!item.at("checked").get<bool>())
            continue;
        std::string path = item.at("path").get<std::string>();
        if (path == "~" || path.starts_with("~/"))
            path = home + path.substr(1);
        out.insert(path);
    }
    return out;
}

}  // namespace vendrel::test
