// The extended delete engine: finishes the removal of one application in user mode (the
// application) or root mode (the daemon): the per-product routines the dispatch table
// selects, root-mode force removal, the generic sweep of the library locations, and the
// removal command list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/removal_context.h"

namespace vendrel::extended_delete {

// Removes what the application at `installPath` left behind. `appName` and `bundleId` come
// from its Info.plist and are untrusted; `commandList` is the downloaded removal command list
// (root mode only). Everything it does goes through `context`: its mode, homes, plan,
// confinement and journal. Without an Ownership in the context, one is made for this removal.
void run(RemovalContext& context, const std::string& installPath, const std::string& appName,
         const std::string& bundleId, const std::optional<std::string>& commandList);
// The product's own removal: stops Vendrel, trashes its bundle, support folders, daemon and
// job, and ends the daemon.
void removeSelf(RemovalContext& context);
// Empties root's Trash entirely. The engine no longer does this: a root-mode run purges only
// the items it moved there itself.
void emptyRootTrash(RemovalContext& context);

// The routine names the dispatch table selects for a bundle's file name, in the order they
// run ("self-removal" for the product's own bundle). Empty when no entry matches.
std::vector<std::string> dispatchFor(const std::string& bundleFileName);

}  // namespace vendrel::extended_delete
