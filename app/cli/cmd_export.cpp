// `Vendrel export munki|script|osquery <name or path> [--plan FILE]`: what a fleet's
// management engine runs to remove the application from many Macs, printed on standard
// output. Each is made from the plan Vendrel builds for the application here (analysed as
// `plan` analyses it), narrowed to the checked items of an edited plan file when one is given;
// see fleet_export.h.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/app_lookup.h"
#include "app/cli/commands.h"
#include "app/cli/fleet_export.h"
#include "app/cli/plan_view.h"
#include "app/cli/printable.h"
#include "app/dispatch.h"
#include "app/removal/removal_flow.h"
#include "platform/paths.h"

namespace vendrel::cli {
namespace {

enum class Format { Munki, Script, Osquery };

struct ExportOptions {
    Format format = Format::Munki;
    std::string target;
    std::string planFile;
    std::string vendrel{fleet::kDefaultVendrel};
    bool policy = false;
};

// The plan to export, or nullopt (with the reason on standard error) when the plan file does
// not fit the application.
std::optional<plan::Plan> planToExport(const ExportOptions& opt, const InstalledApp& app) {
    plan::Plan plan = RemovalFlow::planFor(app);
    if (opt.planFile.empty())
        return plan;
    std::string error;
    const auto request = readPlanFile(opt.planFile, error);
    if (!request) {
        std::cerr << "Vendrel: " << printable(error) << '\n';
        return std::nullopt;
    }
    const std::string home = platform::homeDirectory();
    if (localPath(request->installPath, home) != plan.installPath) {
        std::cerr << "Vendrel: the plan file was made for " << printable(request->installPath)
                  << ", not for " << printable(plan.installPath) << '\n';
        return std::nullopt;
    }
    if (std::find(request->checked.begin(), request->checked.end(), request->installPath) ==
        request->checked.end()) {
        std::cerr << "Vendrel: the plan file leaves the application itself unchecked; a "
                     "removal that keeps the application removes nothing\n";
        return std::nullopt;
    }
    for (const auto& path : narrowToRequest(plan, *request, home))
        std::cerr << "Vendrel: left out, Vendrel does not find it for " << printable(plan.appName)
                  << ": " << printable(path) << '\n';
    return plan;
}

int exportFor(const ExportOptions& opt) {
    const auto record = resolveOrReport(opt.target);
    if (!record)
        return 2;
    dispatch::MainQueue mainQueue;
    analyse(*record, mainQueue);
    const auto plan = planToExport(opt, **record);
    if (!plan)
        return 2;
    switch (opt.format) {
        case Format::Munki: {
            const auto pkginfo =
                fleet::munkiPkginfo(*plan, fleet::readBundleInfo(plan->installPath), opt.vendrel);
            const std::string xml = platform::plist::toXml(pkginfo);
            if (xml.empty()) {
                std::cerr << "Vendrel: the plan holds a name no property list can carry\n";
                return 1;
            }
            std::cout << xml;
            break;
        }
        case Format::Script:
            std::cout << fleet::removalScript(*plan, opt.vendrel);
            break;
        case Format::Osquery:
            std::cout << fleet::osqueryQuery(*plan, opt.policy) << '\n';
            break;
    }
    return 0;
}

}  // namespace

void addExportCommand(CLI::App& app, Outcome& outcome) {
    auto* cmd = app.add_subcommand(
        "export", "Print what a fleet's management engine runs to remove one application");
    cmd->require_subcommand(1);
    struct Kind {
        const char* name;
        Format format;
        const char* description;
    };
    const Kind kinds[] = {
        {"munki", Format::Munki,
         "Munki's pkginfo: the application's installs item, an uninstall_script that runs "
         "Vendrel's apply on the embedded plan and an uninstallcheck_script"},
        {"script", Format::Script,
         "The removal script alone (bash), for Fleet's policy automation or any engine that "
         "runs scripts"},
        {"osquery", Format::Osquery,
         "One osquery SQL statement that lists what of the application is still on a Mac"},
    };
    for (const Kind& kind : kinds) {
        auto opt = std::make_shared<ExportOptions>();
        opt->format = kind.format;
        auto* sub = cmd->add_subcommand(kind.name, kind.description);
        sub->add_option("app", opt->target, "Application name or install path")->required();
        sub->add_option("--plan", opt->planFile,
                        "Export the checked items of this plan file (from `plan --json`), each "
                        "checked again against what Vendrel finds itself");
        if (kind.format == Format::Osquery)
            sub->add_flag("--policy", opt->policy,
                          "Print a Fleet policy instead: one row, so that it passes, when "
                          "nothing of the application is left");
        else
            sub->add_option("--vendrel", opt->vendrel,
                            "Where the script finds Vendrel on the Macs (default: " +
                                std::string(fleet::kDefaultVendrel) + ")");
        sub->callback([opt, &outcome] { outcome.exitCode = exportFor(*opt); });
    }
}

}  // namespace vendrel::cli
