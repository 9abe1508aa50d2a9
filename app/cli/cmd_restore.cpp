// `Vendrel restore [--last | <name> | --id ID]`: puts back what a removal moved to the user's
// Trash, and, run as root ("sudo Vendrel restore" by an administrator), what the daemon moved
// to root's.
//
// It may be run again at any time: after a restore that was cut short, or after a removal
// that was, it puts back what is left and counts what is already back as done, so a second
// run over a finished restore reports everything already back and succeeds. What a removal
// deleted at once cannot come back: it is listed as such, and the restore does not succeed.
#include <iostream>
#include <memory>
#include <string>

#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "common/removal_history.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel::cli {
namespace {

struct RestoreOptions {
    bool last = false;
    std::string name;
    std::string id;  // as `history` shows it
};

int restore(const RestoreOptions& opt) {
    // Through sudo, root restores the removals of the administrator who asked, from that
    // administrator's home.
    const std::string home = platform::invokingUserHome();
    const auto removals = removal_history::load(home);
    // The removal of that id, or the newest removal (of that name, compared as names are
    // everywhere).
    size_t pick = removals.size();
    for (size_t i = removals.size(); i-- > 0;) {
        const bool matches = !opt.id.empty()     ? removals[i].id == opt.id
                             : !opt.name.empty() ? platform::equals65(removals[i].appName, opt.name)
                                                 : true;
        if (matches) {
            pick = i;
            break;
        }
    }
    if (pick == removals.size()) {
        std::cerr << "Vendrel: "
                  << (!opt.id.empty() ? "no removal with the id \"" + printable(opt.id) +
                                            "\" (see \"Vendrel history\")"
                      : opt.name.empty()
                          ? std::string("no removal to restore")
                          : "no removal of \"" + printable(opt.name) + "\" to restore")
                  << '\n';
        return 2;
    }
    const auto& removal = removals[pick];
    const auto until =
        pick + 1 < removals.size() ? removals[pick + 1].started : std::chrono::system_clock::now();
    const auto report = removal_history::restore(removal, until, home);

    std::cout << "Restoring " << printable(removal.appName) << " ("
              << printable(removal.installPath) << "), removal " << printable(removal.id)
              << (removal.finished ? "" : ", which did not finish") << '\n';
    for (const auto& item : report.restored)
        std::cout << "  put back: " << printable(item.originalPath) << '\n';
    for (const auto& item : report.alreadyInPlace)
        std::cout << "  already back: " << printable(item.originalPath) << '\n';
    for (const auto& [item, why] : report.notRestored)
        std::cout << "  not put back: " << printable(item.originalPath) << " (" << printable(why)
                  << ")\n";
    for (const auto& item : report.deleted)
        std::cout << "  deleted at once, cannot be put back: " << printable(item.originalPath)
                  << '\n';
    if (removal_history::deletedAtOnce(removal))
        std::cout << "Nothing of it can be put back: it was deleted at once, not moved to the "
                     "Trash.\n";
    if (!report.inRootTrash.empty()) {
        std::cout << "Moved by the daemon, in root's Trash (an administrator puts them back with "
                     "\"sudo Vendrel restore\"):\n";
        for (const auto& r : report.inRootTrash)
            std::cout << "  " << printable(r.originalPath) << " is at " << printable(r.trashedPath)
                      << '\n';
    }
    return report.notRestored.empty() && report.deleted.empty() ? 0 : 1;
}

}  // namespace

void addRestoreCommand(CLI::App& app, Outcome& outcome) {
    auto opt = std::make_shared<RestoreOptions>();
    auto* cmd = app.add_subcommand("restore", "Put back what a removal moved to the Trash");
    auto* last = cmd->add_flag("--last", opt->last, "The last removal (the default)");
    // An empty id or name would otherwise read as "the last removal": a script whose variable
    // came out empty must not put back a removal it did not mean.
    const CLI::Validator notEmpty(
        [](const std::string& value) {
            return value.empty() ? std::string("must not be empty (see `Vendrel history`)")
                                 : std::string();
        },
        "");
    auto* name = cmd->add_option("app", opt->name, "The newest removal of this application")
                     ->excludes(last)
                     ->check(notEmpty);
    cmd->add_option("--id", opt->id, "The removal of this id (as \"history\" shows it)")
        ->excludes(last)
        ->excludes(name)
        ->check(notEmpty);
    cmd->callback([opt, &outcome] { outcome.exitCode = restore(*opt); });
}

}  // namespace vendrel::cli
