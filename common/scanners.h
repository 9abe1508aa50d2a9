// The library-location scanners. Each lists one fixed folder (or the system folder and its
// home twin) and, with `remove`, moves every entry that matches the fragment to the Trash.
// See common/leftover_match.h for the matching rules. Every move goes through the removal
// context (common/removal_context.h): its plan, journal and homes.
#pragma once

#include <optional>
#include <string>

namespace vendrel {
class RemovalContext;
}

namespace vendrel::scanners {

// The first argument of these three takes no part in the scan.
bool launchDaemons(RemovalContext& context, const std::string* ignored, const std::string& fragment,
                   bool remove);
bool launchAgents(RemovalContext& context, const std::string* ignored, const std::string& fragment,
                  bool remove);
bool preferences(RemovalContext& context, const std::string* ignored, const std::string& fragment,
                 bool remove);

bool receipts(RemovalContext& context, const std::string& fragment, bool remove);
bool caches(RemovalContext& context, const std::string& fragment, bool remove);
bool extensions(RemovalContext& context, const std::string& fragment, bool remove);
bool cookies(RemovalContext& context, const std::string& fragment, bool remove);
bool savedState(RemovalContext& context, const std::string& fragment, bool remove);
bool containers(RemovalContext& context, const std::string& fragment, bool remove);
bool groupContainers(RemovalContext& context, const std::string& fragment, bool remove);
bool logs(RemovalContext& context, const std::string& fragment, bool remove);
bool sharedFileLists(RemovalContext& context, const std::string& fragment, bool remove);
// The per-user temporary folders below "/private/var/folders".
bool temporaryFolders(RemovalContext& context, const std::string& fragment, bool remove);

// launchd jobs whose program lies inside the folder `programPath` (continues it with "/").
bool launchDaemonsByProgram(RemovalContext& context, const std::string& programPath, bool remove);
bool launchAgentsByProgram(RemovalContext& context, const std::string& programPath, bool remove);
bool launchJobsByProgram(RemovalContext& context, const std::string& programPath, bool remove,
                         const std::string& jobFolder);

}  // namespace vendrel::scanners
