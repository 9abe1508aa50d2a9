// Resetting an installed application: its data goes, the application stays. What a user does
// when an application misbehaves after an update, or to start it afresh.
//
// The plan holds what the leftover finder finds of the application in the user's home, in the
// places an application keeps its data: Application Support, Caches, Preferences (ByHost
// included), Containers, Group Containers, Application Scripts, Saved Application State, Logs,
// HTTPStorages, WebKit and Cookies. Never the bundle, its receipts, its launch jobs, its helper
// tools or anything outside the home: those make the application run, and taking them would
// break it rather than reset it. As in a removal, the application's own folders by its name are
// taken, what only a variant of its name links to it starts unchecked, and what another
// installed application claims stays out.
#pragma once

#include <string>

#include "common/removal_plan.h"

namespace vendrel::app_reset {

// The reset plan of the application installed at `installPath`, for the user whose home is
// `home` (logical). Reads the volume; changes nothing.
plan::Plan planFor(const std::string& installPath, const std::string& name,
                   const std::string& identifier, const std::string& home);

}  // namespace vendrel::app_reset
