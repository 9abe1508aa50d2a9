// An application's entries in two property lists that every application shares: the
// notification settings ("~/Library/Preferences/com.apple.ncprefs.plist", one dictionary per
// application in the array "apps", named by its "bundle-id") and the Dock
// ("~/Library/Preferences/com.apple.dock.plist", the tiles of "persistent-apps" and
// "persistent-others", each pointing at its file by the URL in tile-data/file-data/
// _CFURLString).
//
// These are plain functions on the parsed list, so that what they find and what an edit leaves
// can be tested and fuzzed without a file: finding reads, removing takes out exactly the
// entries it is given (compared whole) and keeps every other entry and key as it was, and
// putting back inserts each recorded entry where it was, unless an equal one is there again.
// A list of the wrong shape (no such array, entries that are not dictionaries) finds nothing
// and is changed by nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plist.h"

namespace vendrel::settings_entries {

inline constexpr std::string_view kNotificationsFile =
    "Library/Preferences/com.apple.ncprefs.plist";
inline constexpr std::string_view kDockFile = "Library/Preferences/com.apple.dock.plist";

// Entries of one array of a shared property list that belong to one thing (an application's
// bundle identifier, or a file a Dock tile points at).
struct Group {
    std::string arrayKey;  // "apps", "persistent-apps", "persistent-others"
    std::string subject;   // the bundle identifier, or the tile's file (a logical path)
    struct Entry {
        size_t index = 0;  // where it was in the array
        platform::plist::Value value;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;  // at least one
};

// The notification entries, one group per bundle identifier, in the array's order.
std::vector<Group> notificationEntries(const platform::plist::Value& prefs);
// The Dock's file tiles, one group per array and file.
std::vector<Group> dockTiles(const platform::plist::Value& dock);

// The logical path a Dock tile's "file://" URL names ("file:///Applications/Foo%20Bar.app/"
// names "/Applications/Foo Bar.app"); empty for another scheme or a malformed escape.
std::string pathOfFileUrl(std::string_view url);

// Takes each of `entries` out of the array `arrayKey` once (an entry equal to it, nearest its
// recorded place first). Returns how many it took.
size_t removeEntries(platform::plist::Value& list, std::string_view arrayKey,
                     const std::vector<Group::Entry>& entries);
// Puts `entries` back at their recorded places (clamped to the array's end), in order, each
// only when the array holds fewer entries equal to it than the record does (so that running it
// twice puts nothing back twice); creates the array when the list has none. Returns
// how many it inserted; false in `shapeOk` when the list is not a dictionary or the key holds
// something other than an array.
size_t insertEntries(platform::plist::Value& list, std::string_view arrayKey,
                     const std::vector<Group::Entry>& entries, bool& shapeOk);

}  // namespace vendrel::settings_entries
