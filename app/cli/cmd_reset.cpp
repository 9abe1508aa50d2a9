// `Vendrel reset <name or path> [--yes] [--json]`: removes an installed application's data
// (support, caches, preferences, containers, saved state, logs) and keeps the application, its
// receipts and its jobs (common/app_reset.h). The plan is shown first; the data goes to the
// user's Trash, recorded in the history, so `restore --id` puts it back. An application that is
// running is not reset: it would write its data back at once, or crash on its missing files.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/cli/app_lookup.h"
#include "app/cli/commands.h"
#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/removal/data_removal.h"
#include "app/removal/outcome_words.h"
#include "common/app_reset.h"
#include "common/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

using nlohmann::json;

struct ResetOptions {
    std::string target;
    bool yes = false;
    bool json = false;
};

int reset(const ResetOptions& opt) {
    const auto record = resolveOrReport(opt.target);
    if (!record)
        return 2;
    const std::string name = (*record)->name.get();
    const std::string installPath = (*record)->installPath.get();
    for (const auto& running : platform::runningApplications()) {
        if (platform::isWithin(running.bundlePath, installPath)) {
            std::cerr << "Vendrel: " << printable(name) << " is running (process " << running.pid
                      << "); quit it, then reset it\n";
            return 1;
        }
    }
    const auto plan =
        app_reset::planFor(installPath, name, (*record)->bundleId.get(), platform::homeDirectory());
    if (!opt.yes) {
        std::cout << "Reset of " << printable(name) << ": its data goes to the Trash, the "
                  << "application stays.\n";
        printPlan(std::cout, plan);
        std::cout << "Reset " << printable(name) << " (" << plan.checkedCount() << " items, "
                  << files::sizeText(plan.checkedSize()) << ")? [YES/NO] " << std::flush;
        std::string answer;
        if (!std::getline(std::cin, answer) ||
            !(platform::equals65(platform::trimWhitespaceAndNewlines(answer), "YES") ||
              platform::equals65(platform::trimWhitespaceAndNewlines(answer), "y"))) {
            std::cout << "Nothing was removed.\n";
            return 1;
        }
    }
    const auto outcome = data_removal::carryOut(plan, {});
    if (opt.json) {
        json moved = json::array(), left = json::array();
        for (const auto& r : outcome.removed)
            moved.push_back({{"path", r.path},
                             {"where", outcome_words::where(r.where)},
                             {"trashedPath", r.trashedPath}});
        for (const auto& l : outcome.left)
            left.push_back({{"path", l.path}, {"reason", outcome_words::explain(l).reason}});
        std::cout << json{{"application", installPath},     {"success", outcome.success},
                          {"moved", std::move(moved)},      {"left", std::move(left)},
                          {"unchecked", outcome.unchecked}, {"history", outcome.historyId}}
                         .dump(2, ' ', false, json::error_handler_t::replace)
                  << '\n';
    } else {
        std::cout << printable(name) << " was reset: " << outcome.removed.size()
                  << " items went to the Trash";
        if (!outcome.left.empty())
            std::cout << ", " << outcome.left.size() << " are still there";
        std::cout << ". The application stays at " << printable(installPath) << ".\n";
        for (const auto& l : outcome.left)
            std::cout << "  still there: " << printable(l.path) << ": "
                      << printable(outcome_words::explain(l).reason) << '\n';
        if (!outcome.removed.empty())
            std::cout << "To put its data back: Vendrel restore --id " << outcome.historyId << '\n';
    }
    return outcome.success ? 0 : 1;
}

}  // namespace

void addResetCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<ResetOptions>();
    auto* cmd = app.add_subcommand(
        "reset", "Remove an application's data (settings, caches, support files) and keep it");
    cmd->add_option("app", opt->target, "Application name or install path")->required();
    cmd->add_flag("--yes", opt->yes, "Do not ask for confirmation");
    cmd->add_flag("--json", opt->json, "Print the result as JSON");
    cmd->callback([opt, &outcome] { outcome.exitCode = reset(*opt); });
}

}  // namespace vendrel::cli
