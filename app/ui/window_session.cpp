#include "app/ui/window_session.h"

#include "app/online/report_consent.h"
#include "platform/plist.h"

#include <variant>

namespace vendrel::ui {

namespace {
constexpr const char* kKey = "Session";
// The sort box's entries: name, size, kind, location.
constexpr int kSortOrders = 4;
}  // namespace

WindowSession WindowSession::load() {
    WindowSession session;
    const auto prefs = report_consent::preferences();
    const platform::plist::Value* value =
        prefs ? platform::plist::valueForKey(*prefs, kKey) : nullptr;
    const platform::plist::Dictionary* saved = value ? value->dictionary() : nullptr;
    if (!saved)
        return session;
    const auto text = [saved](const char* key) {
        const std::string* s = platform::plist::stringForKey(*saved, key);
        return s ? *s : std::string();
    };
    session.page = text("Page");
    if (session.page != "Step_1" && session.page != "Step_2" && session.page != "History")
        session.page.clear();
    session.selectedPath = text("Selected");
    session.search = text("Search");
    if (const platform::plist::Value* sort = platform::plist::valueForKey(*saved, "Sort"))
        if (const auto* n = std::get_if<int64_t>(&sort->v); n && *n >= 0 && *n < kSortOrders)
            session.sortOrder = static_cast<int>(*n);
    if (const platform::plist::Value* apple = platform::plist::valueForKey(*saved, "ShowApple"))
        if (const bool* b = std::get_if<bool>(&apple->v))
            session.showApple = *b;
    return session;
}

bool WindowSession::save() const {
    platform::plist::Dictionary saved{{"Page", page},
                                      {"Selected", selectedPath},
                                      {"Search", search},
                                      {"Sort", static_cast<int64_t>(sortOrder)},
                                      {"ShowApple", showApple}};
    return report_consent::updatePreferences(
        [&saved](platform::plist::Dictionary& prefs) { prefs[kKey] = saved; });
}

}  // namespace vendrel::ui
