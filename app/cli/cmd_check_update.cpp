// `Vendrel check-update [--refresh]`: the published version, as the desktop application
// checks it at every start, and whether the notice would be shown. The update information is
// kept between runs like the malware list: a copy younger than a day is used without asking
// the server (--refresh asks anyway, conditionally), and when the server does not give the
// file the kept copy is used and a line says from when it is.
//
// Exit codes: 0 when the check was made (whatever its outcome), 1 when it could not be made
// (no version in the running bundle, or no update information from the server or kept).
#include <iostream>

#include "app/cli/commands.h"
#include "app/cli/printable.h"
#include "app/online/endpoints.h"
#include "app/online/update_check.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/paths.h"

namespace vendrel::cli {
namespace {

int checkUpdate(bool refresh) {
    const platform::http::Fetched newInfo = UpdateCheck::fetchNewInfo(refresh);
    const bool notice = UpdateCheck::isUpdateAvailable(newInfo);
    const auto running = UpdateCheck::runningVersion();
    if (!running) {
        std::cerr << "Vendrel: the running bundle " << printable(platform::runningBundlePath())
                  << " has no version (CFBundleShortVersionString)\n";
        return 1;
    }
    const auto published = UpdateCheck::publishedVersion(newInfo.body);
    if (!published) {
        std::cerr << "Vendrel: no update information could be read from "
                  << printable(platform::http::serverUrl(endpoints::kUpdateInfo)) << " ("
                  << printable(newInfo.error) << ")\n";
        return 1;
    }
    if (notice) {
        std::cout << kUpdateNotice << '\n'
                  << "Running version " << printable(*running) << ", published version "
                  << printable(*published) << ".\n";
    } else {
        std::cout << "Vendrel " << printable(*running) << " is up to date.\n";
    }
    if (newInfo.origin == platform::http::Origin::Unconfirmed)
        std::cout << "Update information of " << platform::formatLocalDay(newInfo.fetched)
                  << ", the copy kept from then: the maker's server did not give it ("
                  << printable(newInfo.error) << ").\n";
    return 0;
}

}  // namespace

void addCheckUpdateCommand(CLI::App& app, Outcome& outcome) {
    auto refresh = std::make_shared<bool>(false);
    auto* cmd = app.add_subcommand("check-update", "Tell whether a newer version is published");
    cmd->add_flag("--refresh", *refresh,
                  "Ask the maker's server even when the kept update information is fresh");
    cmd->callback([refresh, &outcome] { outcome.exitCode = checkUpdate(*refresh); });
}

}  // namespace vendrel::cli
