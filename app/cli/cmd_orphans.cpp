// `Vendrel orphans [--json]`: the leftovers of applications that are already gone, grouped by
// former application, each with the evidence that it existed, its items and their sizes.
// `Vendrel orphans --remove <former application or identifier>... [--yes] [--json]`: shows each
// one's plan, asks, and removes its checked items (common/former_apps.h, app/removal/
// data_removal.h). Items matched by the name alone start unchecked and stay; a name that fits
// no former application, or more than one, is an error and nothing is removed.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/daemon_client/daemon_connection.h"
#include "app/removal/data_removal.h"
#include "app/removal/outcome_words.h"
#include "common/files.h"
#include "common/former_apps.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace vendrel::cli {
namespace {

using nlohmann::json;

struct OrphansOptions {
    bool json = false;
    bool yes = false;
    std::vector<std::string> remove;
};

json formerJson(const former_apps::FormerApp& app) {
    json evidence = json::array(), items = json::array();
    for (const auto& [kind, what] : app.evidence)
        evidence.push_back({{"kind", std::string(former_apps::toString(kind))}, {"what", what}});
    for (const auto& i : app.items)
        items.push_back({{"path", i.path},
                         {"size", i.size ? json(*i.size) : json(nullptr)},
                         {"evidence", i.evidence},
                         {"checked", i.strong},
                         {"mode", i.system ? "daemon" : "application"},
                         {"location", i.location}});
    return {{"identifier", app.identifier},    {"name", app.name},
            {"bundlePath", app.bundlePath},    {"size", app.size()},
            {"evidence", std::move(evidence)}, {"items", std::move(items)}};
}

void printFormer(const former_apps::FormerApp& app) {
    std::cout << printable(app.displayName());
    if (!app.name.empty())
        std::cout << " (" << printable(app.identifier) << ")";
    std::cout << ": " << app.items.size() << (app.items.size() == 1 ? " item, " : " items, ")
              << files::sizeText(app.size()) << '\n';
    for (const auto& [kind, what] : app.evidence)
        std::cout << "  evidence: " << former_apps::toString(kind) << " (" << printable(what)
                  << ")\n";
    for (const auto& item : app.items)
        std::cout << "  [" << (item.strong ? 'x' : ' ') << "] " << printable(item.path) << "  "
                  << files::sizeText(item.size) << "  " << printable(item.evidence) << '\n';
}

bool confirmed(const plan::Plan& plan) {
    std::cout << "Remove " << plan.checkedCount() << " of " << plan.items.size() << " items of "
              << printable(plan.appName) << " (" << files::sizeText(plan.checkedSize())
              << ")? [YES/NO] " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer))
        return false;
    answer = platform::trimWhitespaceAndNewlines(answer);
    return platform::equals65(answer, "YES") || platform::equals65(answer, "y");
}

json outcomeJson(const plan::Plan& plan, const outcome::Removal& o) {
    json moved = json::array(), left = json::array();
    for (const auto& r : o.removed)
        moved.push_back({{"path", r.path},
                         {"where", outcome_words::where(r.where)},
                         {"trashedPath", r.trashedPath}});
    for (const auto& l : o.left)
        left.push_back({{"path", l.path}, {"reason", outcome_words::explain(l).reason}});
    json remaining = json::array();
    for (const auto& r : o.remaining) {
        const auto words = outcome_words::explain(r);
        remaining.push_back({{"path", r.path}, {"reason", words.reason}, {"advice", words.advice}});
    }
    return {
        {"identifier", plan.bundleId},       {"name", plan.appName},    {"success", o.success},
        {"moved", std::move(moved)},         {"left", std::move(left)}, {"unchecked", o.unchecked},
        {"remaining", std::move(remaining)}, {"history", o.historyId}};
}

void printOutcome(const plan::Plan& plan, const outcome::Removal& o) {
    std::cout << printable(plan.appName) << ": " << o.removed.size() << " removed, "
              << o.left.size() << " still there, " << o.unchecked.size() << " kept as chosen\n";
    for (const auto& r : o.removed)
        std::cout << "  " << printable(r.path) << " -> " << printable(outcome_words::where(r.where))
                  << '\n';
    for (const auto& l : o.left)
        std::cout << "  still there: " << printable(l.path) << ": "
                  << printable(outcome_words::explain(l).reason) << '\n';
    for (const auto& r : o.remaining) {
        const auto words = outcome_words::explain(r);
        std::cout << "  still registered: " << printable(r.path) << ": " << printable(words.reason)
                  << "\n    " << printable(words.advice) << '\n';
    }
    if (!o.historyId.empty() && !o.removed.empty())
        std::cout << "  To put it back: Vendrel restore --id " << o.historyId << '\n';
}

int list(const OrphansOptions& opt) {
    const auto apps = former_apps::find();
    if (opt.json) {
        json out = json::array();
        for (const auto& app : apps)
            out.push_back(formerJson(app));
        std::cout << json{{"formerApplications", std::move(out)}}.dump(
                         2, ' ', false, json::error_handler_t::replace)
                  << '\n';
        return 0;
    }
    if (apps.empty()) {
        std::cout << "No leftovers of removed applications found.\n";
        return 0;
    }
    uint64_t total = 0;
    size_t items = 0;
    for (const auto& app : apps) {
        total += app.size();
        items += app.items.size();
    }
    std::cout << "Leftovers of removed applications: " << apps.size()
              << (apps.size() == 1 ? " application, " : " applications, ") << items << " items ("
              << files::sizeText(total) << ")\n";
    for (const auto& app : apps) {
        std::cout << '\n';
        printFormer(app);
    }
    std::cout << "\n[x] starts checked (named by identifier or program); [ ] named by the name "
                 "alone, kept unless chosen.\nRemove with: Vendrel orphans --remove <name or "
                 "identifier>\n";
    return 0;
}

int removeFormer(const OrphansOptions& opt) {
    const auto apps = former_apps::find();
    std::vector<const former_apps::FormerApp*> chosen;
    for (const auto& wanted : opt.remove) {
        const auto* app = former_apps::select(apps, wanted);
        if (!app) {
            std::cerr << "Vendrel: " << printable(wanted)
                      << ": not one removed application whose leftovers Vendrel finds (see "
                         "`Vendrel orphans`)\n";
            return 2;
        }
        chosen.push_back(app);
    }
    const std::string home = platform::homeDirectory();
    json results = json::array();
    bool allGone = true;
    for (const auto* app : chosen) {
        const auto plan = former_apps::planOf(*app, home);
        if (!opt.yes) {
            printPlan(std::cout, plan);
            if (!confirmed(plan)) {
                std::cout << "Nothing was removed of " << printable(plan.appName) << ".\n";
                allGone = false;
                continue;
            }
        }
        data_removal::Options options;
        options.formerIdentifier = app->identifier;
        options.asRoot = platform::runsAsRoot();
        options.sendToDaemon = daemon_client::sendRemovalRequest;
        const auto outcome = data_removal::carryOut(plan, options);
        allGone = allGone && outcome.success;
        if (opt.json)
            results.push_back(outcomeJson(plan, outcome));
        else
            printOutcome(plan, outcome);
    }
    if (opt.json)
        std::cout << json{{"removals", std::move(results)}}.dump(2, ' ', false,
                                                                 json::error_handler_t::replace)
                  << '\n';
    return allGone ? 0 : 1;
}

}  // namespace

void addOrphansCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<OrphansOptions>();
    auto* cmd = app.add_subcommand(
        "orphans", "List (or remove) the leftovers of applications that are already gone");
    cmd->add_flag("--json", opt->json, "Print as JSON");
    cmd->add_option("--remove", opt->remove,
                    "Remove the checked leftovers of this former application (name or "
                    "identifier; repeatable)");
    cmd->add_flag("--yes", opt->yes, "Do not ask for confirmation");
    cmd->callback([opt, &outcome] {
        outcome.exitCode = opt->remove.empty() ? list(*opt) : removeFormer(*opt);
    });
}

}  // namespace vendrel::cli
