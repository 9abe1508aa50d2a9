// Offers the leftovers of an application the moment its bundle arrives in the user's Trash:
// the user just dragged it there, and its support files, caches, preferences and jobs stay
// behind unless someone says so. The window shows a notice that opens the plan; `watch` on
// the command line prints a line.
//
// Only bundles with a usable identifier that no installed application's family has are
// offered (an old copy thrown away after an update is not), and only when something of them is
// left (common/former_apps.h decides both, as for `orphans`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/former_apps.h"
#include "platform/fs_watch.h"

namespace vendrel {

class TrashWatch {
  public:
    struct Offer {
        std::string trashedBundle;         // logical path in the Trash
        former_apps::FormerApp leftovers;  // what it left, with its evidence
    };
    // Called on the watch's own thread.
    using Offered = std::function<void(const Offer&)>;

    // Watches the Trash of `home` (logical; the running account's when empty). Null with
    // `error` set when the Trash cannot be watched.
    static std::unique_ptr<TrashWatch> start(std::string home, Offered offered,
                                             std::string* error = nullptr);
    // What an arrival of `name` in the Trash offers, if anything (the watch's test, public so
    // that a scan at start-up can reuse it).
    static std::optional<Offer> offerFor(const std::string& home, const std::string& name);

  private:
    std::unique_ptr<platform::fs_watch::Watch> watch_;
};

}  // namespace vendrel
