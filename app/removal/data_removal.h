// Carries out a plan that holds no bundle to remove: the leftovers of an application that is
// already gone (common/former_apps.h), and the reset of an installed application (its data
// goes, the application stays). The window and the command line both call it; it hands the
// plan to the removal executor (common/removal_executor.h) like every other removal.
//
// Exactly the plan's checked items go: the application's items (inside the user's home) to the
// user's own Trash, each move written to the removal's history before the next begins, so that
// `restore` puts them back; the daemon's items (outside the home) through a request naming the
// former application, which the daemon checks against its own search, or by this process when
// it runs as root. Afterwards every checked item is looked at again: the outcome says where
// each went and why any stayed, and calls the removal a success only when none stayed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/removal_executor.h"
#include "common/removal_outcome.h"
#include "common/removal_plan.h"

namespace vendrel::data_removal {

struct Options {
    // The former application's identifier, for the daemon's request; empty: the daemon is not
    // asked (a reset never reaches outside the home).
    std::string formerIdentifier;
    // Sends the request and waits for the daemon's answer (daemon_client::sendRemovalRequest);
    // unset: the daemon's items stay, and the outcome says so.
    std::function<executor::HelperCall(const std::string& requestName)> sendToDaemon;
    // This process removes the daemon's items itself (it runs as root).
    bool asRoot = false;
};

outcome::Removal carryOut(const plan::Plan& plan, const Options& options);

}  // namespace vendrel::data_removal
