// vendrel-tccutil: "tccutil" for the privacy databases of the volume in VENDREL_ROOT.
//
//   vendrel-tccutil reset SERVICE [IDENTIFIER]
//
// SERVICE is tccutil's short name ("Camera", "ScreenCapture", "SystemPolicyAllFiles") or the
// table's ("kTCCServiceCamera"), or "All". Without IDENTIFIER every client's rows of the service
// go, as on a Mac. The identifier is compared with the row's client as stored, so a client
// recorded by its path ("/Applications/Foo.app") is reset by that path.
//
// It acts on the database of the home it runs for (VENDREL_HOME): the user's
// "~/Library/Application Support/com.apple.TCC/TCC.db", or, for root's home, the system's
// "/Library/Application Support/com.apple.TCC/TCC.db" (on a Mac, root's tccutil reaches the
// system's database). A database that is a link, belongs to someone other than the home's
// owner, is locked or malformed is left as it is, and the reset fails with the reason.
#include <iostream>
#include <string>

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/privacy_db.h"

namespace privacy = vendrel::platform::privacy;
namespace fs = vendrel::platform::fs;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || std::string(argv[1]) != "reset") {
        std::cerr << "Usage: vendrel-tccutil reset SERVICE [IDENTIFIER]\n";
        return 64;
    }
    const std::string serviceName = argv[2];
    const std::string client = argc == 4 ? argv[3] : std::string();
    if (serviceName.empty() || (argc == 4 && client.empty())) {
        std::cerr << "vendrel-tccutil: No such service or identifier\n";
        return 64;
    }
    const std::string home = vendrel::platform::homeDirectory();
    const bool system = home == "/private/var/root";
    const std::string database =
        system ? std::string(privacy::kSystemDatabase)
               : vendrel::platform::appendPathComponent(home, privacy::kUserDatabase);
    std::optional<uint32_t> owner = 0u;
    if (!system) {
        const auto attributes = fs::attributesOfItem(home);
        owner = attributes ? std::optional<uint32_t>(attributes->uid) : std::nullopt;
    }
    const std::string what = serviceName + (client.empty() ? "" : " approval status for " + client);
    const auto change =
        privacy::resetRows(database, privacy::serviceFromToolName(serviceName), client, owner);
    if (change.problem && change.problem->why != privacy::Refusal::Missing) {
        std::cerr << "tccutil: Failed to reset " << what << ": " << database << " is "
                  << privacy::toString(change.problem->why)
                  << (change.problem->detail.empty() ? "" : " (" + change.problem->detail + ")")
                  << "\n";
        return 1;
    }
    std::cout << "Successfully reset " << what << "\n";
    return 0;
}
