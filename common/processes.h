// Stopping running applications (a force quit: no chance to save). Each returns whether a
// process was stopped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vendrel {
class RemovalContext;
}

namespace vendrel::processes {

// Applications whose bundle name is exactly `name`.
bool killByName(RemovalContext& context, const std::optional<std::string>& name);
// Applications whose bundle lies in the folder (containment of the path).
bool killInFolder(RemovalContext& context, const std::optional<std::string>& folder);
bool killInFolders(RemovalContext& context, const std::optional<std::vector<std::string>>& folders);

}  // namespace vendrel::processes
