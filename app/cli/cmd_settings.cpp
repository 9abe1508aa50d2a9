// `Vendrel settings [--report on|off]`: the user's settings that both front ends share. Without
// an option it shows them; `--report` answers the question the window asks at its first start,
// whether each removal may be reported to the maker (the removed application's name and the
// OS version). Until the answer is "on", nothing is sent.
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "app/online/report_consent.h"

namespace vendrel::cli {
namespace {

struct SettingsOptions {
    std::string report;
};

const char* reportText(report_consent::Answer answer) {
    switch (answer) {
        case report_consent::Answer::Allowed:
            return "on (each removed application's name and the OS version are sent to the maker)";
        case report_consent::Answer::Refused:
            return "off (nothing is sent)";
        case report_consent::Answer::NotAsked:
            break;
    }
    return "off, not asked yet (nothing is sent until you allow it)";
}

int settings(const SettingsOptions& opt) {
    if (!opt.report.empty() && !report_consent::setAllowed(opt.report == "on")) {
        std::cerr << "Vendrel: could not save the setting in "
                  << printable(report_consent::preferencesPath())
                  << " (it cannot be written, or it is not a readable property list; it was left "
                     "as it was)\n";
        return 1;
    }
    std::cout << "Uninstall report: " << reportText(report_consent::answer()) << '\n';
    return 0;
}

}  // namespace

void addSettingsCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<SettingsOptions>();
    auto* cmd = app.add_subcommand("settings", "Show or change the settings the window shares");
    cmd->add_option("--report", opt->report,
                    "Whether each removal may be reported to the maker: the removed "
                    "application's name and the OS version (off until you say on)")
        ->check(CLI::IsMember({"on", "off"}));
    cmd->callback([opt, &outcome] { outcome.exitCode = settings(*opt); });
}

}  // namespace vendrel::cli
