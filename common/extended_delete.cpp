// The extended delete engine. See extended_delete.h for the contracts.
//
// Guards on top of the documented behaviour (names and identifiers come from another
// program's Info.plist and are untrusted):
// - a display name that guard::isUsableName refuses (empty, blank, holding "/", "." or "..")
//   skips every step that builds a path from the name: the "/Users/Shared", Application
//   Support and Preferences folders and the name's program paths in the launchd scans;
// - an identifier that guard::isUsableIdentifier refuses ("com", "com.", "../../System",
//   "N/A", ...) skips every identifier-based step, as an empty one does;
// - an unusable home folder skips the home-relative steps instead of turning
//   "<home>/Library/..." into "/Library/...";
// - force removal never follows a link (guard::forceRemovalRefusal, and a link at the path
//   is unlinked without chmod); a regular file with other hard links loses only this name;
// - a name or identifier too short or generic to mean one product (common/leftover_match.h)
//   drives no step, and every scan matches at component boundaries only;
// - the run makes the removal's Ownership current (unless the caller already did), so an
//   entry that another installed application claims more specifically stays, in the
//   scanners and in the routines alike;
// - root mode purges from root's Trash only what this run put there, never what was there
//   before (another removal's items, which the administrator may still put back);
// - every refusal and every skipped step is reported to the removal journal.
#include "common/extended_delete.h"

#include <string_view>

#include "common/command_list.h"
#include "common/dispatch_table.h"
#include "common/files.h"
#include "common/force_removal.h"
#include "common/guard.h"
#include "common/leftover_match.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "common/routine_interpreter.h"
#include "common/scanners.h"
#include "common/sweep_support.h"
#include "platform/child.h"
#include "platform/fs.h"
#include "platform/killall.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/syslog.h"

namespace vendrel::extended_delete {
namespace {

// The bundle the product (and its daemon) is installed from.
constexpr std::string_view kInstalledProductBundle = "/Applications/Vendrel.app";

void logLine(RemovalContext& context, const std::string& text) {
    context.record(JournalAction::Logged, text);
    if (!context.dryRun)
        platform::logNotice(text);
}

// ---- The sweep ----

// Trimming of the publisher: spaces and tabs at both ends.
std::string trimSpacesAndTabs(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Home-relative folder, or nullopt (and a journal line) when the home folder is unusable.
std::optional<std::string> homeFolder(RemovalContext& context, const char* literal) {
    auto path = sweep::homeJoin(context.ownHome, literal);
    if (!path)
        context.record(JournalAction::Skipped, std::string("~") + literal,
                       "the home folder \"" + context.ownHome + "\" is not usable");
    return path;
}

// The launchd jobs of the system folder and the home folder, each read once, matched against
// the program paths in order, system folder first for each path.
void trashLaunchJobs(RemovalContext& context, const char* literal,
                     const std::vector<std::string>& programPaths) {
    SourceScope source(context, "sweep, launch jobs by program");
    sweep::LaunchJobFolder systemJobs(literal);
    std::optional<sweep::LaunchJobFolder> homeJobs;
    if (auto path = sweep::homeJoin(context.ownHome, literal))
        homeJobs.emplace(*path);
    for (const auto& programPath : programPaths) {
        if (!sweep::isSpecificProgramPath(programPath))
            continue;
        systemJobs.trashMatching(context, programPath);
        if (homeJobs)
            homeJobs->trashMatching(context, programPath);
    }
}

// Root's Trash as this run left it: what the routine moved there goes, the rest stays. Under
// a plan nothing is purged: every item of a planned removal stays where it can be put back.
void purgeOwnRootTrashItems(RemovalContext& context, size_t firstOwnItem) {
    if (context.permits) {
        if (context.trashed.size() > firstOwnItem)
            context.record(JournalAction::Skipped, "/private/var/root/.Trash",
                           "kept in root's Trash, so that the removal can be put back");
        return;
    }
    const std::string rootTrash = "/private/var/root/.Trash/";
    const std::vector<std::string> own(context.trashed.begin() + static_cast<long>(firstOwnItem),
                                       context.trashed.end());
    for (const auto& path : own) {
        if (path.compare(0, rootTrash.size(), rootTrash) == 0)
            forceRemove(context, path);
    }
}

void sweepLeftovers(RemovalContext& context, const std::string& installPath,
                    const std::string& appName, const std::string& publisher, size_t firstOwnItem) {
    const Mode mode = context.mode;
    // 1. Root mode: the bundle itself, then what the routine moved to root's Trash.
    if (mode == Mode::Root) {
        {
            SourceScope source(context, "bundle");
            forceRemove(context, installPath);
        }
        purgeOwnRootTrashItems(context, firstOwnItem);
    }
    SourceScope source(context, "sweep");

    // 2. The identifier, and whether the name and the identifier may build paths.
    const std::string id = trimSpacesAndTabs(publisher);
    const bool nameOk = leftovers::isSpecificName(appName);
    const bool idOk = !id.empty() && leftovers::isSpecificIdentifier(id);
    if (!nameOk)
        context.record(JournalAction::Skipped, appName,
                       "display name too generic or not usable: the name-based folders are left "
                       "alone");
    if (!id.empty() && !idOk)
        context.record(JournalAction::Skipped, id,
                       "identifier too generic or not usable: the identifier-based steps are "
                       "left alone");

    const std::string systemSupport = "/Library/Application Support";
    const auto homeSupport = homeFolder(context, "/Library/Application Support");
    const auto homePreferences = homeFolder(context, "/Library/Preferences");
    const auto join = platform::appendPathComponent;
    const auto trash = [&context](const std::string& path) { files::moveToTrash(context, path); };

    // 3-6. Folders named after the application and its identifier.
    if (nameOk)
        trash(join("/Users/Shared", appName));
    if (homeSupport) {
        if (nameOk)
            trash(join(*homeSupport, appName));
        if (idOk)
            trash(join(*homeSupport, id));
    }
    if (nameOk)
        trash(join(systemSupport, appName));
    if (idOk)
        trash(join(systemSupport, id));
    if (nameOk) {
        if (homePreferences)
            trash(join(*homePreferences, appName));
        trash(join("/Library/Preferences", appName));
    }

    // 7-8. Launch agents, then launch daemons, that run a program from these places.
    std::vector<std::string> programPaths{installPath};
    if (nameOk) {
        if (homeSupport)
            programPaths.push_back(join(*homeSupport, appName));
        programPaths.push_back(join(systemSupport, appName));
    }
    if (idOk) {
        programPaths.push_back(join(systemSupport, id));
        if (homeSupport)
            programPaths.push_back(join(*homeSupport, id));
    }
    trashLaunchJobs(context, "/Library/LaunchAgents", programPaths);
    trashLaunchJobs(context, "/Library/LaunchDaemons", programPaths);

    // 9. Scans by identifier; Apple's own identifiers keep their preferences, recent
    // documents and temporary folders.
    if (!idOk || !platform::containsCaseInsensitive(id, "com."))
        return;
    scanners::receipts(context, id, true);
    scanners::caches(context, id, true);
    scanners::cookies(context, id, true);
    scanners::savedState(context, id, true);
    scanners::containers(context, id, true);
    scanners::groupContainers(context, id, true);
    if (platform::containsCaseInsensitive(id, "com.apple"))
        return;
    scanners::preferences(context, nullptr, id, true);
    scanners::sharedFileLists(context, id, true);
    scanners::temporaryFolders(context, id, true);
}

}  // namespace

std::vector<std::string> dispatchFor(const std::string& bundleFileName) {
    std::vector<std::string> names;
    if (const auto* entry = routines::findDispatchEntry(bundleFileName)) {
        if (entry->selfRemoval)
            names.emplace_back("self-removal");
        for (const auto* routine : entry->routines)
            if (routine)
                names.emplace_back(routine->name);
    }
    return names;
}

void emptyRootTrash(RemovalContext& context) {
    removeProtectedFolder(context, "/private/var/root/.Trash");
}

// ---- Self-removal ----

void removeSelf(RemovalContext& context) {
    SourceScope source(context, "self-removal");
    const bool dryRun = context.dryRun;
    const auto trash = [&context](const std::string& path) { files::moveToTrash(context, path); };
    // Returns once the application has ended (bounded): its bundle is not moved from under it.
    processes::killByName(context, std::string("Vendrel"));
    trash("/Library/Application Support/Vendrel");
    trash("/Applications/Vendrel.app");
    logLine(context, "NSXPC Listener: MSG KillSelf...");

    const std::string helper = "/Library/PrivilegedHelperTools/com.Vendrel.Ostrand.DaemonServer";
    trash(helper);
    removeFile(context, helper);
    logLine(context, "NSXPC Listener: MSG KillSelf Delete Server...");

    const std::string job = "/Library/LaunchDaemons/com.Vendrel.Ostrand.DaemonServer.plist";
    trash(job);
    removeFile(context, job);
    logLine(context, "NSXPC Listener: MSG KillSelf Delete plist...");

    // The user's own support folder and the lists kept between runs in the user's cache
    // folder, reached through the context's user home. Without a usable one the paths would be
    // "/Library/..." (or relative): both are skipped, said once.
    if (sweep::isUsableHome(context.userHome)) {
        for (const char* own : {"/Library/Application Support/Vendrel", "/Library/Caches/Vendrel"})
            forceRemove(context, platform::appendPathComponent(context.userHome, own));
    } else {
        context.record(JournalAction::Skipped, "<home>/Library/Application Support/Vendrel",
                       "the requesting user's home folder is not usable");
    }

    // killall limited to this volume's processes: a shell killall would end the daemons of
    // every volume on the machine. The daemon ends at once, so this request gets no reply.
    context.record(JournalAction::ShellLineRun, "killall com.Vendrel.Ostrand.DaemonServer");
    if (!dryRun)
        platform::killAllNamed("com.Vendrel.Ostrand.DaemonServer");
    logLine(context, "NSXPC Listener: MSG KillSelf Unload Server...");
}

// ---- The engine ----

void run(RemovalContext& context, const std::string& installPath, const std::string& appName,
         const std::string& bundleId, const std::optional<std::string>& commandList) {
    if (platform::pathComponents(installPath).size() < 3)
        return;

    // The applications in the requesting user's home count among the others too: as root the
    // routines reach that home through the context's user home.
    if (!context.ownership)
        context.ownership =
            leftovers::Ownership::forRemoval(installPath, appName, bundleId, context.userHome);
    const size_t firstOwnItem = context.trashed.size();

    if (const auto* entry = routines::findDispatchEntry(platform::lastPathComponent(installPath))) {
        if (entry->selfRemoval) {
            // Only the installed product is this product: any folder may be named
            // "Vendrel.app", and the self-removal ends the daemon and trashes the real one. A
            // copy elsewhere goes with its bundle alone: its leftovers by name would be the
            // installed product's.
            if (!platform::equals65(installPath, kInstalledProductBundle) ||
                platform::standardizePath(installPath).size() != kInstalledProductBundle.size()) {
                context.record(JournalAction::Skipped, "self-removal",
                               "\"" + installPath + "\" is not the installed product's bundle " +
                                   std::string(kInstalledProductBundle));
                return;
            }
            context.record(JournalAction::RoutineSelected, "self-removal", describe(*entry));
            removeSelf(context);
            return;
        }
        for (const auto* routine : entry->routines) {
            if (!routine)
                continue;
            context.record(JournalAction::RoutineSelected, std::string(routine->name),
                           describe(*entry));
            routines::run(context, *routine, installPath);
        }
    }

    sweepLeftovers(context, installPath, appName, bundleId, firstOwnItem);

    // The command list, in root mode only, is data: common/command_list.h says which lines it
    // may hold and where their paths may lead. No line of it reaches a shell.
    if (context.mode == Mode::Root && commandList) {
        context.record(JournalAction::CommandListRun, *commandList);
        command_list::run(context, *commandList);
    }
}

}  // namespace vendrel::extended_delete
