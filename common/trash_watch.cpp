#include "common/trash_watch.h"

#include "common/leftover_match.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/strings.h"

namespace vendrel {

std::optional<TrashWatch::Offer> TrashWatch::offerFor(const std::string& home,
                                                      const std::string& name) {
    if (platform::lowercaseString(platform::pathExtension(name)) != "app")
        return std::nullopt;
    const std::string bundle = platform::appendPathComponent(home, ".Trash/" + name);
    // A bundle copied in (from another volume) arrives before its Info.plist: give the copy a
    // moment. A move arrives whole.
    leftovers::AppIdentity identity;
    for (int attempt = 0; attempt < 5; ++attempt) {
        identity = leftovers::identityOf(bundle);
        if (!identity.identifier.empty() || !platform::fs::fileExists(bundle))
            break;
        platform::sleepSeconds(0.1);
    }
    if (identity.identifier.empty() || platform::fs::isSymbolicLink(bundle))
        return std::nullopt;
    const auto apps = former_apps::find(home);
    for (const auto& app : apps) {
        if (leftovers::identifierMatches(identity.identifier, app.identifier))
            return Offer{bundle, app};
    }
    return std::nullopt;
}

std::unique_ptr<TrashWatch> TrashWatch::start(std::string home, Offered offered,
                                              std::string* error) {
    if (home.empty())
        home = platform::homeDirectory();
    const std::string trash = platform::appendPathComponent(home, ".Trash");
    auto watch = std::unique_ptr<TrashWatch>(new TrashWatch);
    watch->watch_ = platform::fs_watch::Watch::start(
        {trash},
        [home, offered = std::move(offered)](const std::string&, const std::string& name) {
            if (auto offer = offerFor(home, name))
                offered(*offer);
        },
        error);
    if (!watch->watch_)
        return nullptr;
    return watch;
}

}  // namespace vendrel
