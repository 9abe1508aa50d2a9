// Whether the user allows the uninstall report: the name of each removed application sent to
// the maker's server. Nothing is sent until the user has answered yes once, in the window's
// first-start question or with `Vendrel settings --report on`; both front ends read and write
// this one setting.
//
// The answer lives in the user's preferences list,
// "~/Library/Preferences/com.Vendrel.Ostrand.plist", under "UninstallReportAllowed" (a boolean). A
// missing, unreadable or hostile file, or a value of another type, counts as "not asked": the safe
// reading of a broken file is no consent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/plist.h"

namespace vendrel::report_consent {

enum class Answer { NotAsked, Allowed, Refused };

// The preferences list of the running user.
std::string preferencesPath();

Answer answer();
inline bool allowed() {
    return answer() == Answer::Allowed;
}
// Keeps the other keys of the list. False, changing nothing, when the list cannot be written.
bool setAllowed(bool allowed);

// The whole preferences list, for the window's other settings (its language, the last
// analysis). nullopt when it is missing or unreadable.
std::optional<platform::plist::Dictionary> preferences();
// Reads the list, lets `change` edit it and writes it back atomically. A list that exists but
// cannot be read is left as it is (it may hold settings this version does not know): false.
bool updatePreferences(const std::function<void(platform::plist::Dictionary&)>& change);

}  // namespace vendrel::report_consent
