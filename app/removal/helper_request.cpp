#include "app/removal/helper_request.h"

#include <memory>

#include "app/analysis/inventory.h"
#include "common/request_files.h"
#include "platform/paths.h"

namespace vendrel::helper_request {
namespace {

struct Conversation {
    Request request;
    Transport transport;
    std::string contents = requestFilesFolder();
    std::string name;  // the request folder, once made

    ~Conversation() {
        if (!name.empty())
            request_files::removeRequestFolder(contents, name);
    }

    // "FilePath": the bundle, or for a removed application a path made from its identifier
    // that names no bundle (the daemon finds the application by the identifier itself).
    std::string binding(const plan::Plan& plan) const {
        if (!plan.installPath.empty())
            return plan.installPath;
        return "/Applications/" + request.formerIdentifier + ".app";
    }

    // False when the folder or a file cannot be written: the helper is then not asked.
    bool write(const plan::Plan& plan, const std::string& removalId) {
        if (name.empty())
            name = request_files::createRequestFolder(contents);
        if (name.empty())
            return false;
        const std::string folder = request_files::requestFolder(contents, name);
        request_files::FolderList folders;
        folders.appName = plan.appName;
        folders.bundleId = plan.bundleId;
        folders.installPath = binding(plan);
        folders.userHome = plan.userHome.empty() ? platform::homeDirectory() : plan.userHome;
        folders.formerIdentifier = request.formerIdentifier;
        if (!request_files::writeFolderList(folder, folders))
            return false;
        if (plan.commandList && request.formerIdentifier.empty()) {
            if (!request_files::writeCommandList(folder, {*plan.commandList, folders.installPath}))
                return false;
        } else {
            request_files::removeCommandList(folder);
        }
        // Without a plan list the daemon removes the bundle alone.
        const auto paths = plan.checkedPaths(plan::Remover::Daemon);
        if (paths.empty()) {
            request_files::removePlanList(folder);
            return true;
        }
        return request_files::writePlanList(
            folder, {folders.installPath, paths, request.deleteAtOnce, removalId});
    }
};

}  // namespace

executor::Helper helperFor(const Request& request, Transport transport) {
    auto conversation = std::make_shared<Conversation>();
    conversation->request = request;
    conversation->transport = std::move(transport);
    executor::Helper helper;
    if (conversation->transport.stopJobs)
        helper.stopJobs = [conversation](const plan::Plan& plan) {
            if (conversation->write(plan, {}))
                conversation->transport.stopJobs(conversation->name);
        };
    helper.carryOut = [conversation](const plan::Plan& plan, const std::string& removalId) {
        executor::HelperCall call;
        if (!conversation->transport.carryOut || !conversation->write(plan, removalId))
            return call;  // not reachable: its items stay, and the outcome says so
        call = conversation->transport.carryOut(conversation->name);
        request_files::removeRequestFolder(conversation->contents, conversation->name);
        conversation->name.clear();
        return call;
    };
    return helper;
}

}  // namespace vendrel::helper_request
