// The update check: is a version other than the running one published?
//
// "new_info.txt" on the maker's server is an XML property list: an array of exactly one
// dictionary whose "version" string is the latest release. It is kept between runs in the
// user's cache folder like the malware list (platform/kept_download.h): a copy younger than
// 24 hours is used without asking the server, an older one is revalidated (at most
// kKeptTimeoutSeconds), and when the server does not give the file the kept copy is used
// whatever its age. Only a file in that format is kept: a server's error page or a malformed
// file never replaces a good copy, and without any copy there is no notice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/kept_download.h"

namespace vendrel {

// The notice the main window shows when isUpdateAvailable is true.
inline constexpr std::string_view kUpdateNotice = "A new version is released. Update now for free!";

class UpdateCheck {
  public:
    static constexpr std::string_view kKeptName = "new_info.txt";
    static constexpr double kKeptTimeoutSeconds = 2.0;

    // The update information as the cache policy gives it; `revalidate` asks the server even
    // when the kept copy is fresh.
    static platform::http::Fetched fetchNewInfo(bool revalidate = false);
    // True when the published version differs from the running one in either direction
    // (compare options 65: "3.10" is not "3.9", "3.01" is "3.1").
    static bool isUpdateAvailable(const platform::http::Fetched& newInfo);

    // For front ends that say more than the notice.
    static std::string keptCopyPath();
    // "CFBundleShortVersionString" of the running bundle.
    static std::optional<std::string> runningVersion();
    // The "version" of update information in the server's format.
    static std::optional<std::string> publishedVersion(std::string_view newInfo);
};

}  // namespace vendrel
