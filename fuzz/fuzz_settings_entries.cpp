// The notification settings and the Dock's list, as another program wrote them: whatever the
// bytes, finding the entries never crashes or hangs, and taking a group's entries out and
// putting them back gives the list it was, so that a restore puts back exactly what went.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/settings_entries.h"
#include "platform/plist.h"

namespace se = vendrel::settings_entries;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto list = vendrel::platform::plist::parse(bytes);
    if (!list || !(*list == *list))
        return 0;  // a real that is not a number equals nothing, not even itself
    auto groups = se::notificationEntries(*list);
    const auto tiles = se::dockTiles(*list);
    groups.insert(groups.end(), tiles.begin(), tiles.end());
    for (const auto& group : groups) {
        auto edited = *list;
        if (se::removeEntries(edited, group.arrayKey, group.entries) != group.entries.size())
            std::abort();  // every entry found is there to be taken
        bool shapeOk = false;
        se::insertEntries(edited, group.arrayKey, group.entries, shapeOk);
        if (!shapeOk || !(edited == *list))
            std::abort();
    }
    return 0;
}
