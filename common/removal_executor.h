// The one place a removal plan is carried out. The removal of an application (from the window,
// the command line or a fleet plan), the reset of an application's data, the removal of a
// removed application's leftovers and the daemon's part of each of them all call `execute`,
// so that the order, the history and the look-again afterwards exist once:
//
//   1. stop: the checked launch jobs this process takes are unloaded and their programs
//      ended; the helper is asked to stop the system jobs it takes; the application's
//      processes (by name and by folder) are ended, and each stop waits until they are gone;
//   2. the bundle; when it is still at its place afterwards (and the helper did not take it),
//      nothing else is removed: an application stripped of its data but still installed is
//      worse than one left alone;
//   3. the helper's part: the helper is sent the checked items it takes and answers, within a
//      stated time-out, with what it moved and left (run as root, the application then takes
//      what the helper left);
//   4. what the application registered (jobs with their programs, package files, links,
//      plug-ins), then the extended delete engine and the command list, then the leftover
//      finder's items, then every checked item that is still there;
//   5. receipts last, each only once its files went;
//   6. the look-again: every checked item is looked at; the outcome says where each went or why
//      it stayed, what still runs and whether a restart is needed.
//
// Every move is written to its owner's record before the next begins (common/removal_history.h):
// items inside the user's home to the user's Trash under the user's record; system items, moved
// by the daemon or by Vendrel run as root, to root's Trash under root's own record, which names
// the user's removal it belongs to. Deleting at once, each item is recorded the same way, as
// deleted, before its deletion begins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/removal_outcome.h"
#include "common/removal_plan.h"

namespace vendrel {
class RemovalContext;
}

namespace vendrel::executor {

// How a call to the helper went, as the application's side of the conversation reports it.
struct HelperCall {
    outcome::HelperPart part = outcome::HelperPart::Unreachable;
    std::optional<outcome::HelperAnswer> answer;  // with part == Answered
};

// The helper's part of a removal, as the application hands it over. Each member is optional.
struct Helper {
    // Before anything moves: the helper stops the system launch jobs of the plan it takes.
    std::function<void(const plan::Plan& plan)> stopJobs;
    // The helper carries out its part of the plan: the checked items it takes (and the bundle,
    // when it is still at its place). `removalId` is the user's record of this removal (empty
    // when nothing is recorded), which root's record of the helper's moves names.
    std::function<HelperCall(const plan::Plan& plan, const std::string& removalId)> carryOut;
};

struct Options {
    // An application's removal: its processes are stopped, its bundle goes first, and the
    // extended delete engine runs. Off for a reset and for a removed application's leftovers,
    // which only move the plan's checked items.
    bool removesApplication = true;
    // This process moves the items the plan gives to the helper as well (it runs as root, or
    // it is the helper).
    bool asRoot = false;
    // The daemon's own run: its moves go to root's Trash under root's record for the user
    // (context.userHome), naming the user's removal `forRemoval`.
    bool isHelper = false;
    std::string forRemoval;
    // The application's helper (not in the daemon). Run as root, this process asks it too, so
    // that the daemon's engine runs as it always does, and then takes what it left.
    std::optional<Helper> helper;
};

// Carries out exactly the checked items of `plan` that this process takes, through `context`
// (its mode, homes, dry run, delete-at-once and confinement hold for every act), and returns
// what happened to each. The context's plan permit, history hooks and Trash choice are set
// here; the caller sets everything else. A dry run records what it would do and moves nothing,
// and keeps no history; a removal that deletes at once keeps its history with each item marked
// deleted (outcome.historyId names it), and keeps no shared store's entry for a restore.
outcome::Removal execute(const plan::Plan& plan, RemovalContext& context, const Options& options);

}  // namespace vendrel::executor
