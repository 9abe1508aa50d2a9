#include "app/removal/removal_flow.h"

#include "app/analysis/inventory.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/processes.h"
#include "common/removal_location.h"
#include "common/request_files.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "platform/trash.h"

namespace vendrel {

std::string RemovalFlow::confirmationText(const std::string& name) {
    return "Are you sure you want to remove " + name + " ?";
}

bool RemovalFlow::isSafeToRemove(const std::string& path) {
    return removal_location::isCanSafeDeletePath(path);
}

namespace {

// The leftovers outside the home go to the daemon in the leftover list; without any, an
// earlier list must not act for this removal.
void writeLeftoverRequest(const std::string& installPath,
                          const std::vector<leftovers::Finding>& findings, bool asRoot) {
    request_files::LeftoverList list{installPath, {}};
    if (!asRoot)
        for (const auto& f : findings)
            if (f.system)
                list.paths.push_back(f.path);
    const std::string contents = requestFilesFolder();
    if (list.paths.empty())
        request_files::removeLeftoverList(contents);
    else
        request_files::writeLeftoverList(contents, list);  // unwritten: the items are left
}

// Says where the daemon put the findings it removed: its moves are recorded in root's Trash.
void attributeDaemonMoves(std::vector<leftovers::RemovedFinding>& removed,
                          std::chrono::system_clock::time_point since) {
    const auto moves = platform::trash::records(platform::trash::kRootTrashFolder);
    for (auto& r : removed) {
        const bool gone = r.destination == "already removed";
        const bool left = r.destination.rfind("left: needs administrator", 0) == 0;
        if (!gone && !left)
            continue;
        for (const auto& move : moves) {
            if (move.originalPath == r.path && move.when >= since) {
                r.destination = "root's Trash";
                r.trashedPath = move.trashedPath;
                break;
            }
        }
        if (left && r.trashedPath.empty())
            r.destination = "left: the helper did not remove it (it needs administrator rights)";
    }
}

}  // namespace

void RemovalFlow::confirmationEnded(int returnCode) {
    if (returnCode == kAlertYes)
        removeSelected();
}

void RemovalFlow::removeSelected() {
    lastRemovalStarted = false;
    lastRemovalCompleted = false;
    const InstalledAppRef record = selected;
    if (!record)
        return;
    lastRemovalStart = std::chrono::system_clock::now();
    const std::string name = record->name.get();
    const std::string installPath = record->installPath.get();
    const std::string publisher = record->bundleId.get();

    pendingReportName = name;
    if (!platform::equals65(reportedName, pendingReportName)) {
        reportedName = pendingReportName;
        // Runs when the main thread is free again, after the removal.
        mainQueue_.async([this, reported = reportedName] {
            if (services_.postUninstall)
                services_.postUninstall(reported, osVersion_);
        });
    }

    if (!isSafeToRemove(installPath))
        return;
    lastRemovalStarted = true;

    {
        Journal local;
        JournalScope scope(journal ? *journal : local);
        processes::killByName(name);
        platform::sleepSeconds(1.0);
        processes::killInFolder(installPath);
        platform::sleepSeconds(1.0);
        files::moveToTrash(installPath);
        const bool asRoot = removesSystemItemsItself;
        const bool dryRun = journal && journal->dryRun();
        if (!dryRun)
            writeLeftoverRequest(installPath, leftoverFindings, asRoot);
        if (services_.sendDeleteRequest)
            services_.sendDeleteRequest();
        extended_delete::run(installPath, name, publisher, std::nullopt, Mode::User);
        removedLeftovers = leftovers::removeFindings(leftoverFindings, asRoot);
        if (!dryRun)
            attributeDaemonMoves(removedLeftovers, lastRemovalStart);
    }

    // A dry run moves nothing, so its outcome is judged like a real one would be.
    lastRemovalCompleted =
        (journal && journal->dryRun()) || !platform::fs::attributesOfItem(installPath);
    if (!lastRemovalCompleted) {
        resultName = name + " could not be removed.";
        resultCounts =
            "It is still at " + installPath +
            ". Quit it if it is running, make sure Vendrel's helper is installed, and try again.";
        resultNote.clear();
        selectedTab = "Step_2";
        return;
    }

    resultCounts = "Altogether " + record->folderCount.get() + " folders and " +
                   record->fileCount.get() + " files were deleted, freed " +
                   record->sizeText.get() + " space.";
    resultName = name + " has been successfully removed.";
    resultNote =
        "Note\xEF\xBC\x9A"
        "If you find the relevant processes of " +
        name + " still running after removal, please restart macOS. The relevant processes of " +
        name + " will be removed automatically after the restart.";
    tipUntrustedApps = false;
    if (services_.rebuildCatalogue)
        services_.rebuildCatalogue();
    selected = nullptr;
    selectedTab = "Step_US";
}

}  // namespace vendrel
