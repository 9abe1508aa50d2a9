// File-system watch: tells when entries arrive in folders (created there, or moved in from
// elsewhere, as a drag to the Trash does). Linux: inotify (fs_watch_linux.cpp); its macOS
// counterpart is FSEvents.
//
// The watch blocks in the kernel while nothing happens: it costs no CPU when idle and polls
// nothing. Arrivals are reported on the watch's own thread, in the order the kernel saw them,
// shortly after they happen (well within a second). A folder that is removed or replaced
// while watched is no longer watched; the watch does not follow it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vendrel::platform::fs_watch {

// The folder (logical, as given) and the new entry's name.
using Arrival = std::function<void(const std::string& folder, const std::string& name)>;

class Watch {
  public:
    // Starts watching `folders` (logical paths; each must exist). Null with `error` set when
    // none can be watched.
    static std::unique_ptr<Watch> start(const std::vector<std::string>& folders, Arrival arrival,
                                        std::string* error = nullptr);
    virtual ~Watch() = default;  // stops the watch and waits for its thread
    // Stops reporting; returns once no report is running. Safe to call more than once, and
    // from any thread but the watch's own.
    virtual void stop() = 0;
};

}  // namespace vendrel::platform::fs_watch
