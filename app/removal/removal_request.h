// The request a removal of an installed application hands to the daemon, written when the
// user has confirmed that removal and only then: the folder list (the application's name and
// identifier, its bundle, the user's home) and the maker's command list the record's analysis
// downloaded for that bundle (an earlier command list is removed when there is none). The
// removal flow adds the plan list itself. The analysis writes no request file, so analysing
// one application never changes what the removal of another hands to the daemon.
//
// Until every removal writes its request into a folder of its own, the front ends call this
// just before they start the flow (the window, `remove`, `apply`).
#pragma once

#include "app/catalogue/installed_app.h"

namespace vendrel::removal_request {

// Nothing is written for a bundle outside the places from which applications are removed (the
// flow refuses it). False when nothing was written or a write failed (the daemon then finds no
// request, or an incomplete one, and removes nothing).
bool write(const InstalledApp& app);

}  // namespace vendrel::removal_request
