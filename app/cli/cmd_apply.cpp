// `Vendrel apply <plan file> [--yes] [--json]`: carries out a plan made elsewhere (`plan
// --json` on another machine, or the plan a fleet script embeds) on this machine.
//
// The plan names the application, not this machine's folders: the application is the bundle
// at the plan's install path when it carries the plan's identifier, else the one installed
// application that does. Vendrel then builds its own plan for it here, exactly as `remove`
// does, and narrows it to the file's checked items: an item goes only when Vendrel finds it
// for the application here too (a forged path, another application's item or an item this
// machine lacks goes nowhere), and an item another application on this machine also claims
// stays, since whoever checked it could not see that here.
//
// When the application is not installed here (removed already, or never installed), what the
// plan checks of its leftovers is still looked for, by the same rules, with the plan's name
// and identifier; applying a plan a second time finds nothing and succeeds.
//
// Exit codes: 0 when everything checked is gone, 1 when something remains (or the removal was
// declined, or more than one copy of the application is installed), 2 when the plan file
// cannot be read. The JSON result is `remove --json`'s with "application" (the bundle removed,
// null when it was not installed), "notFound" (checked paths of the file that are here but that
// Vendrel does not find for the application: refused) and "absent" (checked paths this machine
// lacks).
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
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

struct ApplyOptions {
    std::string planFile;
    bool yes = false;
    bool json = false;
};

// The catalogue's placeholder for a bundle without an identifier.
std::string identifierOf(const InstalledApp& app) {
    const std::string id = app.bundleId.get();
    return id == "N/A" ? std::string() : id;
}

bool sameIdentifier(const std::string& a, const std::string& b) {
    return platform::equals65(platform::trimWhitespaceAndNewlines(a),
                              platform::trimWhitespaceAndNewlines(b));
}

// Where the plan's application is on this machine.
struct Located {
    InstalledAppRef record;  // null when it is not installed here
    std::string problem;     // set when Vendrel must not pick one: nothing is removed
};

Located locate(const PlanRequest& request, const std::string& planned) {
    const std::string& id = request.bundleId;
    std::string ignored;
    if (platform::fs::attributesOfItem(planned)) {
        if (auto record = resolve(planned, ignored)) {
            if (id.empty() || sameIdentifier(identifierOf(**record), id))
                return {*record, {}};
        }
        if (id.empty())
            return {nullptr, planned + " is not the application the plan was made for"};
    }
    if (!id.empty()) {
        Catalogue catalogue;
        catalogue.rebuild(true);
        std::vector<InstalledAppRef> found;
        for (const auto& r : catalogue.apps)
            if (sameIdentifier(identifierOf(*r), id))
                found.push_back(r);
        if (found.size() == 1)
            return {found.front(), {}};
        if (found.size() > 1) {
            std::string problem = std::to_string(found.size()) + " copies of " + id +
                                  " are installed; remove one with `Vendrel remove <path>`:";
            for (const auto& r : found)
                problem += "\n  " + r->installPath.get();
            return {nullptr, problem};
        }
    }
    // Something else sits at the planned path: planning there would read another program.
    if (platform::fs::attributesOfItem(planned))
        return {nullptr, planned + " holds another application, not " + id};
    return {nullptr, {}};
}

// The application as the plan names it, for looking for its leftovers where it is not
// installed: nothing of it is at its install path.
InstalledAppRef absentRecord(const PlanRequest& request, const std::string& planned) {
    auto record = std::make_shared<InstalledApp>();
    record->installPath.set(planned);
    record->name.set(request.appName.empty()
                         ? platform::deletingPathExtension(platform::lastPathComponent(planned))
                         : request.appName);
    record->bundleId.set(request.bundleId.empty() ? "N/A" : request.bundleId);
    record->folderCount.set("0");
    record->fileCount.set("0");
    record->sizeText.set(files::sizeText(0));
    return record;
}

nlohmann::json nothingLeftJson(const std::string& planned, const std::vector<std::string>& notFound,
                               const std::vector<std::string>& absent) {
    return {{"application", nullptr},
            {"installPath", planned},
            {"removed", false},
            {"success", true},
            {"moved", nlohmann::json::array()},
            {"left", nlohmann::json::array()},
            {"notFound", notFound},
            {"absent", absent}};
}

void printNotFound(const std::string& name, const std::vector<std::string>& notFound) {
    for (const auto& path : notFound)
        std::cerr << "Vendrel: not removed, Vendrel does not find it for " << printable(name)
                  << ": " << printable(path) << '\n';
}

int applyAndReport(const ApplyOptions& opt) {
    std::string error;
    const auto request = readPlanFile(opt.planFile, error);
    if (!request) {
        std::cerr << "Vendrel: " << printable(error) << '\n';
        return 2;
    }
    const std::string home = platform::homeDirectory();
    const std::string planned = platform::standardizePath(localPath(request->installPath, home));
    const auto parts = platform::pathComponents(planned);
    if (planned.empty() || planned.front() != '/' ||
        std::any_of(parts.begin(), parts.end(),
                    [](const std::string& c) { return c == "." || c == ".."; })) {
        std::cerr << "Vendrel: the plan file names no application install path\n";
        return 2;
    }
    if (std::find(request->checked.begin(), request->checked.end(), request->installPath) ==
        request->checked.end()) {
        std::cerr << "Vendrel: the plan file leaves the application itself unchecked; a "
                     "removal that keeps the application removes nothing\n";
        return 2;
    }

    const Located located = locate(*request, planned);
    if (!located.problem.empty()) {
        std::cerr << "Vendrel: nothing was removed: " << printable(located.problem) << '\n';
        if (opt.json)
            std::cout << nlohmann::json{{"removed", false},
                                        {"success", false},
                                        {"problem", located.problem}}
                             .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                      << '\n';
        return 1;
    }
    const bool installed = located.record != nullptr;
    const InstalledAppRef record = installed ? located.record : absentRecord(*request, planned);
    const std::string name = record->name.get();

    dispatch::MainQueue mainQueue;
    if (installed)
        analyse(record, mainQueue);
    plan::Plan plan = RemovalFlow::planFor(*record);
    if (!installed && !plan.items.empty() && plan.items.front().kind == plan::Kind::Bundle)
        plan.items.erase(plan.items.begin());  // not here: what is left of it is the plan
    // What the file checks and Vendrel does not take: items this machine lacks (nothing to
    // say), and items that are here but that Vendrel does not find for the application.
    std::vector<std::string> notFound, absent;
    for (auto& path : narrowToRequest(plan, *request, home)) {
        if (!installed && path == request->installPath)
            continue;
        auto& list = platform::fs::attributesOfItem(localPath(path, home)) ? notFound : absent;
        list.push_back(std::move(path));
    }
    // What another application here claims too was not in view where the plan was made.
    for (auto& item : plan.items)
        if (item.checked && item.kind == plan::Kind::Shared) {
            item.checked = false;
            item.reason = "the plan checks it, but " + item.reason +
                          " on this machine; remove it with `Vendrel remove` if it should go";
        }
    printNotFound(name, notFound);

    if (plan.checkedCount() == 0) {
        if (opt.json)
            std::cout << nothingLeftJson(planned, notFound, absent)
                             .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                      << '\n';
        else
            std::cout << printable(name) << " is not installed here and nothing the plan checks "
                      << "is left of it.\n";
        return 0;
    }

    const int answer = opt.yes ? RemovalFlow::kAlertYes : askConfirmation(name, plan);
    Catalogue catalogue;
    RemovalFlow flow(mainQueue, removalServices(catalogue), system::osVersion());
    flow.selected = record;
    flow.plan = std::move(plan);
    flow.confirmationEnded(answer);
    mainQueue.drain();

    if (answer != RemovalFlow::kAlertYes)
        return reportDeclined(opt.json);
    if (!flow.lastRemovalStarted) {
        std::cerr << "Vendrel: " << printable(planned)
                  << " is not in a place from which applications are removed "
                     "(an Applications folder, a Desktop or a PreferencePanes folder)\n";
        return 1;
    }
    if (opt.json) {
        auto out = outcomeJson(flow);
        out["application"] = installed ? nlohmann::json(planned) : nlohmann::json(nullptr);
        out["installPath"] = record->installPath.get();
        out["notFound"] = notFound;
        out["absent"] = absent;
        std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
        if (!installed)
            std::cout << printable(name) << " is not installed here; what the plan checks of its "
                      << "leftovers:\n";
        printOutcome(flow);
    }
    return flow.outcome.success ? 0 : 1;
}

int applyPlan(const ApplyOptions& opt) {
    const auto start = std::chrono::steady_clock::now();
    const int code = applyAndReport(opt);
    finishOnlineWork(start);
    return code;
}

}  // namespace

void addApplyCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<ApplyOptions>();
    auto* cmd = app.add_subcommand(
        "apply", "Carry out a removal plan made on another machine (`plan --json`) on this one");
    cmd->add_option("plan", opt->planFile, "The plan file")->required();
    cmd->add_flag("--yes", opt->yes, "Do not ask for confirmation");
    cmd->add_flag("--json", opt->json, "Print the result as JSON");
    cmd->callback([opt, &outcome] { outcome.exitCode = applyPlan(*opt); });
}

}  // namespace vendrel::cli
