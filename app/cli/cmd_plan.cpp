// `Vendrel plan <name or path> [--json]`: analyses the application as `remove` does and prints
// its removal plan: every item the removal would touch, from every remover, with its size,
// source, evidence, who removes it, its kind and whether it starts checked. Nothing is removed.
// The JSON form is what `remove --plan` reads back after the user edited it.
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/app_lookup.h"
#include "app/cli/commands.h"
#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/dispatch.h"
#include "app/removal/removal_flow.h"
#include "common/files.h"

namespace vendrel::cli {
namespace {

struct PlanOptions {
    std::string target;
    bool json = false;
    bool engineOnly = false;
};

int printPlanOf(const PlanOptions& opt) {
    const auto record = resolveOrReport(opt.target);
    if (!record)
        return 2;
    dispatch::MainQueue mainQueue;
    analyse(*record, mainQueue);
    const auto plan = RemovalFlow::planFor(**record, !opt.engineOnly);
    if (opt.json) {
        std::cout << planJson(plan).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n';
        return 0;
    }
    std::cout << "Removal plan of " << printable(plan.appName) << " ("
              << printable(plan.installPath) << "): " << plan.items.size() << " items, "
              << plan.checkedCount() << " checked (" << files::sizeText(plan.checkedSize())
              << ")\n";
    printPlan(std::cout, plan);
    return 0;
}

}  // namespace

void addPlanCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<PlanOptions>();
    auto* cmd = app.add_subcommand(
        "plan", "Show everything a removal of one application would touch, removing nothing");
    cmd->add_option("app", opt->target, "Application name or install path")->required();
    cmd->add_flag("--json", opt->json, "Print the plan as JSON (what remove --plan reads)");
    cmd->add_flag("--engine-only", opt->engineOnly,
                  "Leave out the leftover finder's items, as remove --engine-only does");
    cmd->callback([opt, &outcome] { outcome.exitCode = printPlanOf(*opt); });
}

}  // namespace vendrel::cli
