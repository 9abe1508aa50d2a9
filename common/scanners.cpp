// The library-location scanners: each lists one or two fixed folders and moves to the Trash
// every entry whose name matches the fragment at component boundaries, or, for launchd jobs,
// whose program lies inside the given folder (common/leftover_match.h has the rules). A plain
// substring test took other applications' data ("com.foo" took "com.foo2" and "xcom.foo"),
// so it is not used.
//
// Safety rules on top of the matching rules (see sweep_support.h):
// - a blank or dots-only fragment matches nothing;
// - a home-relative folder is skipped when the home folder is unusable;
// - the per-user temporary-folder walk matches nothing for a fragment that already occurs in
//   the walked folder's own path ("/private/var/folders/vd/");
// - an entry that another installed application claims more specifically stays (when the
//   engine has made its Ownership current);
// - every move goes through files::moveToTrash, hence through the removal guard.
#include <initializer_list>

#include "common/files.h"
#include "common/leftover_match.h"
#include "common/removal_context.h"
#include "common/scanners.h"
#include "common/sweep_support.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel {
namespace {

// One folder of a scanner's table: a system path, or a literal below the home folder.
struct Folder {
    bool inHome;
    const char* path;
};

void trashMatchingEntries(RemovalContext& context, const std::string& folder,
                          const leftovers::FragmentMatcher& fragment) {
    // The listing is taken once, so moving entries away does not disturb the pass.
    for (const auto& name : platform::fs::contentsOfDirectory(folder)) {
        const std::string path = platform::appendPathComponent(folder, name);
        if (leftovers::belongsToRemoval(context, path, fragment))
            files::moveToTrash(context, path);
    }
}

leftovers::Reach reachOf(const RemovalContext& context) {
    return context.routineFragments ? leftovers::Reach::Containment : leftovers::Reach::Boundaries;
}

// The remover's name in the journal: the engine's or routine's, and the scanner's.
std::string scannerSource(const RemovalContext& context, std::string_view scanner) {
    std::string source = context.source.empty() ? std::string("sweep") : context.source;
    return source + ", " + std::string(scanner) + " scanner";
}

bool scanFolders(RemovalContext& context, std::string_view scanner,
                 std::initializer_list<Folder> folders, const std::string& fragment,
                 bool isDelete) {
    if (!isDelete || !sweep::isUsableFragment(fragment))
        return true;
    SourceScope source(context, scannerSource(context, scanner));
    const leftovers::FragmentMatcher matcher(fragment, reachOf(context));
    for (const auto& folder : folders) {
        if (!folder.inHome) {
            trashMatchingEntries(context, folder.path, matcher);
        } else if (auto path = sweep::homeJoin(context.ownHome, folder.path)) {
            trashMatchingEntries(context, *path, matcher);
        }
    }
    return true;
}

constexpr Folder systemDir(const char* path) {
    return {false, path};
}
constexpr Folder homeDir(const char* path) {
    return {true, path};
}

constexpr const char* kLaunchDaemons = "/Library/LaunchDaemons";
constexpr const char* kLaunchAgents = "/Library/LaunchAgents";
constexpr const char* kTemporaryFolders = "/private/var/folders/vd";

bool scanLaunchJobsByPath(RemovalContext& context, const std::string& programPath, bool isDelete,
                          const char* literal) {
    if (!sweep::isSpecificProgramPath(programPath))
        return false;
    scanners::launchJobsByProgram(context, programPath, isDelete, literal);
    if (auto homeFolder = sweep::homeJoin(context.ownHome, literal))
        scanners::launchJobsByProgram(context, programPath, isDelete, *homeFolder);
    return true;
}

}  // namespace

bool scanners::launchDaemons(RemovalContext& context, const std::string*,
                             const std::string& fragment, bool remove) {
    return scanFolders(context, "launch daemons",
                       {systemDir(kLaunchDaemons), homeDir(kLaunchDaemons)}, fragment, remove);
}

bool scanners::launchAgents(RemovalContext& context, const std::string*,
                            const std::string& fragment, bool remove) {
    return scanFolders(context, "launch agents", {systemDir(kLaunchAgents), homeDir(kLaunchAgents)},
                       fragment, remove);
}

bool scanners::preferences(RemovalContext& context, const std::string*, const std::string& fragment,
                           bool remove) {
    return scanFolders(context, "preferences",
                       {systemDir("/Library/Preferences"), homeDir("/Library/Preferences")},
                       fragment, remove);
}

bool scanners::receipts(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "receipts", {systemDir("/private/var/db/receipts")}, fragment,
                       remove);
}

// The home caches come first here, unlike the launchd, preferences and logs scanners.
bool scanners::caches(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "caches",
                       {homeDir("/Library/Caches"), systemDir("/Library/Caches")}, fragment,
                       remove);
}

// Kernel extensions live only in the system folders, never in a home folder.
bool scanners::extensions(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "extensions",
                       {systemDir("/Library/Extensions"), systemDir("/System/Library/Extensions")},
                       fragment, remove);
}

bool scanners::cookies(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "cookies", {homeDir("/Library/Cookies")}, fragment, remove);
}

bool scanners::savedState(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "saved state", {homeDir("/Library/Saved Application State")},
                       fragment, remove);
}

bool scanners::containers(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "containers", {homeDir("/Library/Containers")}, fragment, remove);
}

bool scanners::groupContainers(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "group containers", {homeDir("/Library/Group Containers")},
                       fragment, remove);
}

bool scanners::logs(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "logs", {systemDir("/Library/Logs"), homeDir("/Library/Logs")},
                       fragment, remove);
}

bool scanners::sharedFileLists(RemovalContext& context, const std::string& fragment, bool remove) {
    return scanFolders(context, "recent documents",
                       {homeDir("/Library/Application Support/com.apple.sharedfilelist/"
                                "com.apple.LSSharedFileList.ApplicationRecentDocuments")},
                       fragment, remove);
}

// Folders only, matched on their own name (a match on the full path took every folder below
// one whose name merely contained the fragment). A matching folder that was moved away is
// not descended into; one whose move was refused is, and its sub-folders are tried in turn.
bool scanners::temporaryFolders(RemovalContext& context, const std::string& fragment, bool remove) {
    if (!remove || !sweep::isUsableFragment(fragment))
        return true;
    if (platform::containsCaseInsensitive(std::string(kTemporaryFolders) + "/", fragment))
        return true;
    SourceScope source(context, scannerSource(context, "temporary folders"));
    const leftovers::FragmentMatcher matcher(fragment, reachOf(context));
    platform::fs::enumerate(kTemporaryFolders, [&](const platform::fs::WalkEntry& entry) {
        using platform::fs::WalkControl;
        if (!entry.typeKnown || entry.type != platform::fs::FileType::Directory ||
            !leftovers::belongsToRemoval(context, entry.path, matcher))
            return WalkControl::Continue;
        return sweep::trashAway(context, entry.path) ? WalkControl::SkipDescendants
                                                     : WalkControl::Continue;
    });
    return true;
}

bool scanners::launchDaemonsByProgram(RemovalContext& context, const std::string& programPath,
                                      bool remove) {
    return scanLaunchJobsByPath(context, programPath, remove, kLaunchDaemons);
}

bool scanners::launchAgentsByProgram(RemovalContext& context, const std::string& programPath,
                                     bool remove) {
    return scanLaunchJobsByPath(context, programPath, remove, kLaunchAgents);
}

// Also refuses, as matching nothing, a program path of fewer than three components: called
// directly it must not take every job whose program lies below a top-level folder.
bool scanners::launchJobsByProgram(RemovalContext& context, const std::string& programPath,
                                   bool remove, const std::string& jobFolder) {
    if (!platform::fs::fileExists(jobFolder))
        return false;
    if (!remove || !sweep::isSpecificProgramPath(programPath))
        return true;
    sweep::LaunchJobFolder(jobFolder).trashMatching(context, programPath);
    return true;
}

}  // namespace vendrel
