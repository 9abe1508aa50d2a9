// The removal database client: fetches the per-application removal command list from the
// maker's web server. The list is returned, not stored: the analysis keeps it with the
// installed-app record (InstalledApp::removalCommandList), so that nothing an analysis does
// can change what a removal running meanwhile acts on.
#pragma once

#include <optional>
#include <string>

#include "app/catalogue/installed_app.h"
#include "app/online/endpoints.h"

namespace vendrel {

// Synchronous: returns after the fetch has finished, failed or run out of time (10 seconds
// unless the caller says otherwise). The list for `installPath` (its lines joined by ";"),
// or nullopt when the path is too short to name a bundle, the server cannot be reached or
// does not answer 200, or its text is not UTF-8 or holds no "rm -rf". Writes no file.
std::optional<RemovalCommandList> downloadRemovalCommandList(
    const std::string& installPath, double timeoutSeconds = endpoints::kDatabaseTimeoutSeconds);

}  // namespace vendrel
