#include "app/online/report_consent.h"

#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"

namespace vendrel::report_consent {
namespace {

namespace plist = platform::plist;
constexpr std::string_view kKey = "UninstallReportAllowed";

}  // namespace

std::string preferencesPath() {
    return platform::homeDirectory() + "/Library/Preferences/com.Vendrel.Ostrand.plist";
}

Answer answer() {
    const auto prefs = plist::readDictionary(preferencesPath());
    if (!prefs)
        return Answer::NotAsked;
    const plist::Value* value = plist::valueForKey(*prefs, kKey);
    const bool* yes = value ? std::get_if<bool>(&value->v) : nullptr;
    if (!yes)
        return Answer::NotAsked;
    return *yes ? Answer::Allowed : Answer::Refused;
}

bool setAllowed(bool allowed) {
    return updatePreferences(
        [allowed](plist::Dictionary& prefs) { prefs[std::string(kKey)] = allowed; });
}

std::optional<plist::Dictionary> preferences() {
    return plist::readDictionary(preferencesPath());
}

bool updatePreferences(const std::function<void(plist::Dictionary&)>& change) {
    const std::string path = preferencesPath();
    plist::Dictionary prefs;
    if (platform::fs::fileExists(path)) {
        auto existing = plist::readDictionary(path);
        if (!existing)
            return false;
        prefs = std::move(*existing);
    }
    change(prefs);
    const std::string folder = path.substr(0, path.rfind('/'));
    return platform::fs::createDirectories(folder) && plist::writeXmlFile(path, prefs);
}

}  // namespace vendrel::report_consent
