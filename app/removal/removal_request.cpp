#include "app/removal/removal_request.h"

#include "app/analysis/difficulty.h"
#include "app/analysis/inventory.h"
#include "app/removal/removal_flow.h"
#include "common/request_files.h"
#include "platform/paths.h"

namespace vendrel::removal_request {

bool write(const InstalledApp& app) {
    const std::string installPath = app.installPath.get();
    if (!RemovalFlow::isSafeToRemove(installPath))
        return false;
    const std::string contents = requestFilesFolder();
    request_files::FolderList folders;
    folders.appName = app.name.get();
    folders.bundleId = app.bundleId.get();
    folders.installPath = installPath;
    folders.userHome = platform::homeDirectory();
    // The command list first: a folder list must never meet a list left for another bundle.
    const auto commands = app.removalCommandList.get();
    if (removalCommandListInForce(commands, installPath)) {
        if (!request_files::writeCommandList(contents, {commands->commands, installPath}))
            return false;
    } else {
        request_files::removeCommandList(contents);
    }
    return request_files::writeFolderList(contents, folders);
}

}  // namespace vendrel::removal_request
