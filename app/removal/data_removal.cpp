#include "app/removal/data_removal.h"

#include <chrono>
#include <map>
#include <optional>

#include "app/analysis/inventory.h"
#include "common/removal_history.h"
#include "common/files.h"
#include "common/removal_context.h"
#include "common/request_files.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/trash.h"

namespace vendrel::data_removal {
namespace {

// The daemon's request for a former application: the folder list names it by identifier, and
// "FilePath" (which binds the plan list) is where it was installed, or a path made from the
// identifier that names no bundle.
bool askDaemon(const plan::Plan& plan, const Options& options) {
    const auto paths = plan.checkedPaths(plan::Remover::Daemon);
    if (paths.empty() || options.formerIdentifier.empty() || !options.sendToDaemon)
        return false;
    const std::string binding = !plan.installPath.empty()
                                    ? plan.installPath
                                    : "/Applications/" + options.formerIdentifier + ".app";
    request_files::FolderList folders;
    folders.appName = plan.appName;
    folders.bundleId = plan.bundleId;
    folders.installPath = binding;
    folders.userHome = plan.userHome;
    folders.formerIdentifier = options.formerIdentifier;
    const std::string contents = requestFilesFolder();
    request_files::removeCommandList(contents);
    if (!request_files::writeFolderList(contents, folders) ||
        !request_files::writePlanList(contents, {binding, paths}))
        return false;
    return options.sendToDaemon();
}

}  // namespace

Outcome carryOut(const plan::Plan& plan, const Options& options) {
    Outcome outcome;
    const auto start = std::chrono::system_clock::now();
    const std::string home = plan.userHome.empty() ? platform::homeDirectory() : plan.userHome;
    for (const auto& item : plan.items)
        if (!item.checked)
            outcome.unchecked.push_back(item.path);
    if (plan.checkedCount() == 0) {
        outcome.success = true;
        return outcome;
    }

    RemovalContext context(Mode::User, home, home);
    const bool asRoot = options.asRoot;
    plan::applyTo(context, plan, [asRoot](const plan::Item& item) {
        return item.remover == plan::Remover::Application || asRoot;
    });
    removal_history::Recorder history(
        home, plan.appName, plan.installPath.empty() ? plan.bundleId : plan.installPath, start);
    context.willMove = [&history](const std::string& p) { history.willMove(p); };
    context.moved = [&history](const std::string& p, const std::string& t) { history.moved(p, t); };
    outcome.historyId = history.id();

    const bool daemonAsked = !asRoot && askDaemon(plan, options);
    for (const auto& item : plan.items) {
        if (!item.checked || (item.remover == plan::Remover::Daemon && !asRoot))
            continue;
        SourceScope source(context, item.source);
        files::moveToTrash(context, item.path);
    }
    history.finish(std::chrono::system_clock::now());

    // Look again.
    const auto [moved, failed, movedByDaemon] = removal_history::movesSeen(context.journal, start);
    for (const auto& item : plan.items) {
        if (!item.checked)
            continue;
        if (!platform::fs::attributesOfItem(item.path)) {
            Outcome::Removed r{item.path, "deleted", {}};
            if (auto it = moved.find(item.path); it != moved.end())
                r = {item.path,
                     it->second.rfind("/private/var/root/", 0) == 0 ? "root's Trash"
                                                                    : "user's Trash",
                     it->second};
            else if (auto d = movedByDaemon.find(item.path); d != movedByDaemon.end())
                r = {item.path, "root's Trash", d->second};
            outcome.removed.push_back(std::move(r));
            continue;
        }
        std::string why = "it is still there";
        if (auto f = failed.find(item.path); f != failed.end())
            why = "could not be moved: " + f->second;
        else if (item.remover == plan::Remover::Daemon && !asRoot)
            why = daemonAsked ? "the helper did not remove it (it needs administrator rights)"
                              : "it needs administrator rights (Vendrel's helper removes it)";
        outcome.left.push_back({item.path, why});
    }
    outcome.success = outcome.left.empty();
    return outcome;
}

}  // namespace vendrel::data_removal
