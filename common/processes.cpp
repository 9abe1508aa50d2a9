// Stopping running applications.
//
// Stopping is a force-quit (no chance to save), so the folder rules refuse a folder that the
// removal guard protects: a containment match on "/" or "/Applications" would stop every
// application on the machine, and no caller has a reason to ask for that. Such a folder is
// journalled as skipped and matches nothing.
#include <algorithm>
#include <cmath>

#include "common/guard.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace vendrel {
namespace {

using Stopped = std::vector<platform::RunningApplication>;

// Force-quits one application (or, in a dry run, only records that it would) and journals
// the outcome. forceTerminate does not wait for the process to end: what it signalled is
// added to `stopped`, for waitUntilEnded.
void stop(RemovalContext& context, const platform::RunningApplication& app, Stopped& stopped) {
    if (context.dryRun) {
        context.record(JournalAction::ProcessStopped, app.bundlePath, std::to_string(app.pid));
    } else if (platform::forceTerminate(app)) {
        context.record(JournalAction::ProcessStopped, app.bundlePath, std::to_string(app.pid));
        stopped.push_back(app);
    } else {
        context.record(JournalAction::Skipped, app.bundlePath,
                       "could not stop process " + std::to_string(app.pid));
    }
}

// Until every process in `stopped` has ended, bounded. What comes next (moving the bundle,
// its support files) must not race a process that still writes them.
void waitUntilEnded(const Stopped& stopped) {
    if (stopped.empty())
        return;
    platform::waitUntil(processes::kEndWaitSeconds, [&stopped] {
        return std::none_of(stopped.begin(), stopped.end(), platform::stillRunning);
    });
}

bool usableFolder(RemovalContext& context, const std::string& folder) {
    if (folder.empty())
        return false;  // an empty needle matches nothing anyway
    if (auto why = guard::refusal(folder)) {
        context.record(JournalAction::Skipped, folder, "not stopping applications in " + *why);
        return false;
    }
    return true;
}

}  // namespace

bool processes::killByName(RemovalContext& context, const std::optional<std::string>& name) {
    if (!name)
        return false;
    for (const auto& app : platform::runningApplications()) {
        if (app.bundleName && platform::equals65(*app.bundleName, *name)) {
            Stopped stopped;
            stop(context, app, stopped);
            waitUntilEnded(stopped);
            return true;  // only the first match in the list is stopped
        }
    }
    return false;
}

bool processes::killInFolder(RemovalContext& context, const std::optional<std::string>& dirPath) {
    if (!dirPath)
        return false;
    if (!usableFolder(context, *dirPath))
        return true;
    Stopped stopped;
    for (const auto& app : platform::runningApplications()) {
        if (platform::containsCaseInsensitive(app.bundlePath, *dirPath))
            stop(context, app, stopped);
    }
    waitUntilEnded(stopped);
    return true;
}

bool processes::killInFolders(RemovalContext& context,
                              const std::optional<std::vector<std::string>>& dirPaths) {
    if (!dirPaths || dirPaths->empty())
        return false;
    std::vector<std::string> folders;
    for (const auto& folder : *dirPaths) {
        if (usableFolder(context, folder))
            folders.push_back(folder);
    }
    Stopped stopped;
    for (const auto& app : platform::runningApplications()) {
        // One force-quit per matching folder; a second SIGKILL to the same process changes
        // nothing, and the platform refuses it once the pid names another process.
        for (const auto& folder : folders) {
            if (platform::containsCaseInsensitive(app.bundlePath, folder))
                stop(context, app, stopped);
        }
    }
    waitUntilEnded(stopped);
    return true;
}

}  // namespace vendrel
