// `Vendrel watch`: watches the user's Trash until interrupted (Ctrl-C, SIGTERM) and prints a
// line for each application dragged there whose leftovers stay behind, with the command that
// removes them. Costs nothing while nothing arrives (common/trash_watch.h).
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "common/files.h"
#include "common/trash_watch.h"
#include "platform/paths.h"

namespace vendrel::cli {
namespace {

int watchTrash() {
    // The signals that end the watch are taken by sigwait below, on this thread; the watch's
    // thread, started after the mask is set, inherits it.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    std::mutex out;
    const std::string home = platform::homeDirectory();
    std::string error;
    auto watch = TrashWatch::start(
        home,
        [&out](const TrashWatch::Offer& offer) {
            const auto& app = offer.leftovers;
            std::lock_guard lock(out);
            std::cout << printable(app.displayName()) << " was moved to the Trash; "
                      << app.items.size() << (app.items.size() == 1 ? " item" : " items")
                      << " of it remain (" << files::sizeText(app.size())
                      << "). Remove them: Vendrel orphans --remove " << printable(app.identifier)
                      << std::endl;
        },
        &error);
    if (!watch) {
        std::cerr << "Vendrel: cannot watch the Trash: " << printable(error) << '\n';
        return 1;
    }
    {
        std::lock_guard lock(out);
        std::cout << "Watching the Trash (" << printable(home + "/.Trash")
                  << ") for applications; Ctrl-C stops." << std::endl;
    }
    int signal = 0;
    sigwait(&ending, &signal);
    watch.reset();
    return 0;
}

}  // namespace

void addWatchCommand(CLI::App& app, Outcome& outcome) {
    auto* cmd = app.add_subcommand(
        "watch", "Watch the Trash and offer the leftovers of each application dragged there");
    cmd->callback([&outcome] { outcome.exitCode = watchTrash(); });
}

}  // namespace vendrel::cli
