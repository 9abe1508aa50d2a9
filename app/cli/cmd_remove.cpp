// `Vendrel remove <name or path> [--yes] [--json] [--delete] [--exclude PATH]... [--plan FILE]`:
// analyses the application (its measures and the maker's removal command list), builds its
// removal plan, shows it and asks for confirmation, then runs the removal flow of the desktop
// application on exactly the plan's checked items and prints what went where and what stayed.
//
// The checked items go to the Trash, from where `restore` puts them back; --delete deletes them
// at once instead (the daemon's items too), and such a removal cannot be restored.
// --exclude leaves one item of the plan out; --plan takes the checked items of a plan file the
// user edited (`plan --json`), each checked again against the plan Vendrel builds itself, so a
// plan file can only narrow a removal. Unless --engine-only asks for the engines alone, the
// leftover finder's items belong to the plan.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/catalogue/catalogue.h"
#include "app/cli/app_lookup.h"
#include "app/cli/commands.h"
#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/cli/removal_view.h"
#include "app/cli/services.h"
#include "app/dispatch.h"
#include "app/removal/removal_flow.h"
#include "common/files.h"
#include "common/system_info.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

struct RemoveOptions {
    std::string target;
    bool yes = false;
    bool json = false;
    bool engineOnly = false;
    bool deleteAtOnce = false;
    std::vector<std::string> excluded;
    std::string planFile;
};

// "~/..." as the user writes it on a command line stands for the home.
std::string expandHome(const std::string& path) {
    if (path == "~" || path.rfind("~/", 0) == 0)
        return platform::homeDirectory() + path.substr(1);
    return path;
}

// The user's narrowing of the plan: a plan file's checked items, then --exclude. A path that
// is not an item of the plan, or the bundle itself, is an error and nothing is removed.
bool narrowPlan(const RemoveOptions& opt, plan::Plan& plan) {
    if (!opt.planFile.empty()) {
        std::string error;
        const auto request = readPlanFile(opt.planFile, error);
        if (!request) {
            std::cerr << "Vendrel: " << printable(error) << '\n';
            return false;
        }
        const std::string home = platform::homeDirectory();
        if (localPath(request->installPath, home) != plan.installPath) {
            std::cerr << "Vendrel: the plan file was made for " << printable(request->installPath)
                      << ", not for " << printable(plan.installPath) << '\n';
            return false;
        }
        if (std::find(request->checked.begin(), request->checked.end(), request->installPath) ==
            request->checked.end()) {
            std::cerr << "Vendrel: the plan file leaves the application itself unchecked; a "
                         "removal that keeps the application removes nothing\n";
            return false;
        }
        for (const auto& path : narrowToRequest(plan, *request, home))
            std::cerr << "Vendrel: not removed, Vendrel does not find it for "
                      << printable(plan.appName) << ": " << printable(path) << '\n';
    }
    for (const auto& given : opt.excluded) {
        const std::string path = expandHome(given);
        plan::Item* item = plan.find(path);
        if (!item) {
            std::cerr << "Vendrel: --exclude " << printable(given)
                      << ": not an item of the removal plan (see `Vendrel plan`)\n";
            return false;
        }
        if (item->kind == plan::Kind::Bundle) {
            std::cerr << "Vendrel: --exclude " << printable(given)
                      << ": the application itself cannot be left out of its removal\n";
            return false;
        }
        item->checked = false;
    }
    for (const auto& path : plan::keepJobsWhole(plan))
        std::cerr << "Vendrel: also kept, " << printable(path) << ": "
                  << printable(plan.find(path)->reason) << '\n';
    return true;
}

int removeAndReport(const RemoveOptions& opt);

// The command's network work (the uninstall report) may still be under way when its results
// are out; the process waits for it only after printing them.
int removeApp(const RemoveOptions& opt) {
    const auto start = std::chrono::steady_clock::now();
    const int code = removeAndReport(opt);
    finishOnlineWork(start);
    return code;
}

int removeAndReport(const RemoveOptions& opt) {
    const auto record = resolveOrReport(opt.target);
    if (!record)
        return 2;
    dispatch::MainQueue mainQueue;
    analyse(*record, mainQueue);

    const std::string name = (*record)->name.get();
    plan::Plan plan = RemovalFlow::planFor(**record, !opt.engineOnly);
    if (!narrowPlan(opt, plan))
        return 2;
    const int answer =
        opt.yes ? RemovalFlow::kAlertYes : askConfirmation(name, plan, opt.deleteAtOnce);

    // The flow rebuilds the catalogue after a removal for the window's list; the command
    // line shows neither that list nor the untrusted-applications tip, so the rebuild needs
    // no malware list and does not wait for its download.
    Catalogue catalogue;
    RemovalFlow flow(mainQueue, removalServices(catalogue), system::osVersion());
    flow.selected = *record;
    flow.plan = std::move(plan);
    flow.deleteAtOnce = opt.deleteAtOnce;
    flow.confirmationEnded(answer);
    mainQueue.drain();  // starts the uninstall report, queued behind the removal

    if (answer != RemovalFlow::kAlertYes)
        return reportDeclined(opt.json);
    if (!flow.lastRemovalStarted) {
        std::cerr << "Vendrel: " << printable((*record)->installPath.get())
                  << " is not in a place from which applications are removed "
                     "(an Applications folder, a Desktop or a PreferencePanes folder)\n";
        return 1;
    }
    if (opt.json)
        std::cout << outcomeJson(flow).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n';
    else
        printOutcome(flow);
    return flow.outcome.success ? 0 : 1;
}

}  // namespace

void addRemoveCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<RemoveOptions>();
    auto* cmd =
        app.add_subcommand("remove", "Remove one application with everything it left behind");
    cmd->add_option("app", opt->target, "Application name or install path")->required();
    cmd->add_flag("--yes", opt->yes, "Do not ask for confirmation");
    cmd->add_flag("--json", opt->json, "Print the result as JSON");
    cmd->add_flag("--engine-only", opt->engineOnly,
                  "Remove only what the extended delete engine sweeps, not the leftovers the "
                  "finder lists");
    cmd->add_flag("--delete", opt->deleteAtOnce,
                  "Delete the checked items at once instead of moving them to the Trash (they "
                  "cannot be put back)");
    cmd->add_option("--exclude", opt->excluded,
                    "Leave this item of the plan where it is (repeatable)");
    cmd->add_option("--plan", opt->planFile,
                    "Remove the checked items of this plan file (from `plan --json`), each "
                    "checked again against what Vendrel finds itself");
    cmd->callback([opt, &outcome] { outcome.exitCode = removeApp(*opt); });
}

}  // namespace vendrel::cli
