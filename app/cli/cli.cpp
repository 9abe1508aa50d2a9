#include "app/cli/cli.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string_view>

#include "app/cli/commands.h"
#include "platform/system.h"

namespace vendrel::cli {
namespace {

// A missing or unreadable volume root would make every scan come back empty and every
// removal do nothing: say so instead of printing an empty catalogue.
bool checkVolumeRoot() {
    if (auto problem = platform::volumeRootProblem()) {
        std::cerr << "Vendrel: " << *problem << '\n';
        return false;
    }
    return true;
}

// Every command, by the name its function gives it, in the order the usage lists them.
struct Command {
    std::string_view name;
    void (*add)(CLI::App&, Outcome&);
};
constexpr Command kCommands[] = {
    {"list", addListCommand},
    {"analyze", addAnalyzeCommand},
    {"plan", addPlanCommand},
    {"remove", addRemoveCommand},
    {"apply", addApplyCommand},
    {"export", addExportCommand},
    {"restore", addRestoreCommand},
    {"history", addHistoryCommand},
    {"sweep", addSweepCommand},
    {"daemon-status", addDaemonStatusCommand},
    {"install-helper", addInstallHelperCommand},
    {"daemon-send", addDaemonSendCommand},
    {"check-update", addCheckUpdateCommand},
    {"settings", addSettingsCommand},
    {"orphans", addOrphansCommand},
    {"reset", addResetCommand},
    {"watch", addWatchCommand},
};

}  // namespace

int run(int argc, char** argv) {
    CLI::App app{"Vendrel: removes macOS applications with everything they left behind"};
    app.require_subcommand(0, 1);
    app.failure_message(CLI::FailureMessage::help);  // a usage error shows the usage
    Outcome outcome;
    // A command named first needs only its own options: building the parser of all of them
    // cost a short command more than a quarter of its run. Help, a usage error or an unknown name get the
    // full parser, so the usage lists every command.
    const auto named = argc > 1 ? std::find_if(std::begin(kCommands), std::end(kCommands),
                                               [&](const Command& c) { return c.name == argv[1]; })
                                : std::end(kCommands);
    if (named != std::end(kCommands)) {
        named->add(app, outcome);
    } else {
        for (const Command& command : kCommands)
            command.add(app, outcome);
    }

    // A command needs a readable volume; help and usage errors do not.
    if (argc > 1 && argv[1][0] != '-' && !checkVolumeRoot())
        return 2;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (app.get_subcommands().empty()) {
        // The desktop application is not part of this build yet.
        std::cout << app.help();
        return 0;
    }
    return outcome.exitCode;
}

}  // namespace vendrel::cli
