// Stopping running applications (a force quit: no chance to save). Each returns whether a
// process was stopped.
//
// A force quit is a signal; the process ends a moment later. Each operation therefore returns
// only when the processes it signalled have ended (a zombie that waits to be reaped counts as
// ended, as it no longer runs anything or holds its files open), or when kEndWaitSeconds
// (scaled by the platform clock) have passed, whichever comes first: one that cannot be made
// to end does not hold the removal longer than that. A dry run signals nothing and waits for
// nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vendrel {
class RemovalContext;
}

namespace vendrel::processes {

// The longest one operation waits for the processes it stopped to end.
inline constexpr double kEndWaitSeconds = 1.0;

// Applications whose bundle name is exactly `name`.
bool killByName(RemovalContext& context, const std::optional<std::string>& name);
// Applications whose bundle lies in the folder (containment of the path).
bool killInFolder(RemovalContext& context, const std::optional<std::string>& folder);
bool killInFolders(RemovalContext& context, const std::optional<std::vector<std::string>>& folders);

}  // namespace vendrel::processes
