#include "app/online/update_check.h"

#include "app/online/endpoints.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"

namespace vendrel {
namespace {
namespace plist = platform::plist;
}  // namespace

std::string UpdateCheck::keptCopyPath() {
    return platform::http::keptPath(kKeptName);
}

platform::http::Fetched UpdateCheck::fetchNewInfo(bool revalidate) {
    // Bounded like the application's other downloads: a server that hangs must not hold the
    // check for a minute.
    constexpr double kTimeoutSeconds = 10.0;
    return platform::http::fetchKept(
        kKeptName, platform::http::serverUrl(endpoints::kUpdateInfo),
        [](std::string_view body) { return publishedVersion(body).has_value(); },
        {kTimeoutSeconds, kKeptTimeoutSeconds, revalidate});
}

std::optional<std::string> UpdateCheck::runningVersion() {
    const auto info = plist::readDictionary(
        platform::appendPathComponent(platform::runningBundlePath(), "Contents/Info.plist"));
    if (!info)
        return std::nullopt;
    const std::string* version = plist::stringForKey(*info, "CFBundleShortVersionString");
    return version ? std::optional<std::string>(*version) : std::nullopt;
}

std::optional<std::string> UpdateCheck::publishedVersion(std::string_view newInfo) {
    const auto root = plist::parse(newInfo);
    const plist::Array* array = root ? root->array() : nullptr;
    if (!array || array->size() != 1)
        return std::nullopt;
    const plist::Dictionary* entry = (*array)[0].dictionary();
    const std::string* version = entry ? plist::stringForKey(*entry, "version") : nullptr;
    return version ? std::optional<std::string>(*version) : std::nullopt;
}

bool UpdateCheck::isUpdateAvailable(const platform::http::Fetched& newInfo) {
    const auto running = runningVersion();
    if (!running || !newInfo.usable())
        return false;
    const auto published = publishedVersion(newInfo.body);
    if (!published)
        return false;
    return !platform::equals65(*running, *published);
}

}  // namespace vendrel
