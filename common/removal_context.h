// One removal's state, created by whoever starts a removal (the application's removal, the
// daemon for each request, a dry run that builds a plan) and handed down explicitly to every
// remover: the engine, the routines, the scanners, the command list, the finder's removal and
// the primitives beneath them. Nothing in common/ keeps removal state anywhere else, so two
// removals (two daemon requests, a plan built while another removal runs) never see each
// other's home, journal or plan.
//
// The context decides three things for every removing action:
//   - whether it is done at all: a dry run records it and does nothing; a plan (`permits`)
//     lets through only the paths the user left checked, and everything else is journalled
//     as skipped;
//   - where it may reach: the guard, plus the confinement of a request made by a user who
//     does not administer the host;
//   - who hears of it: the journal (with the source that acted), the list of items moved to
//     a Trash, and the history hooks that record each move before the next begins.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/journal.h"
#include "common/mode.h"

namespace vendrel {

namespace leftovers {
class Ownership;
}

class RemovalContext {
  public:
    RemovalContext(Mode mode, std::string ownHome, std::string userHome, bool dryRun = false);
    // The running process's own removal: its home for both homes (platform::homeDirectory()).
    static RemovalContext forProcess(Mode mode, bool dryRun = false);

    Mode mode;
    // The home folder of the account that runs the removal: "~" of the routine table and the
    // home-relative places of the sweep. Root's home in the daemon.
    std::string ownHome;
    // The home folder of the user the removal is for: "~" of the command list, the routines'
    // folders of the requesting user, the self-removal's support folder. Equal to ownHome in
    // the application.
    std::string userHome;
    bool dryRun = false;
    // The user chose to delete the checked items at once rather than move them to a Trash:
    // every move to a Trash becomes a removal that cannot be undone, journalled as deleted,
    // and recorded in the history as deleted (willDelete, below).
    bool deleteAtOnce = false;
    // A request of a user who does not administer the host reaches only these folders (and
    // what lies below them); the root shell lines, emptying root's Trash, launchctl and
    // killall of a command list do nothing then.
    std::optional<std::vector<std::string>> confinement;
    // The removal in progress and every other installed application; the scanners and
    // routines leave what another application claims more specifically. Null: only the
    // boundary rules apply.
    std::shared_ptr<const leftovers::Ownership> ownership;
    // The plan as an order: when set, a removing action goes ahead only for a path it
    // permits (a path below a permitted folder is permitted with it). Unset: every action the
    // removers decide on goes ahead (dry runs, the engine's own tests).
    std::function<bool(const std::string& logicalPath)> permits;
    // The user chose this item although it also fits another installed application (an
    // unchecked item of the plan the user checked): the ownership checks let it through.
    std::function<bool(const std::string& logicalPath)> chosenDespiteOwner;
    // Called before a move to a Trash and after it succeeded, so that the removal's history
    // holds every move before the next begins.
    std::function<void(const std::string& originalPath)> willMove;
    std::function<void(const std::string& originalPath, const std::string& trashedPath)> moved;
    // With deleteAtOnce, in place of those: before the deletion, and after one that failed.
    std::function<void(const std::string& originalPath)> willDelete;
    std::function<void(const std::string& originalPath)> notDeleted;
    // The Trash folder (logical) a move of `path` goes to; unset: the account's own Trash.
    // Vendrel run as root for a user puts the user's items into the user's Trash and system
    // items into root's, each under its owner's record.
    std::function<std::string(const std::string& originalPath)> trashFolderFor;

    Journal journal;
    // Where each move to a Trash put its item (a logical path inside the Trash), in order.
    std::vector<std::string> trashed;

    // The remover that acts now ("sweep: caches", "routine Growl", "command list"): each
    // journal entry carries it, so that a plan can say where an item comes from.
    std::string source;
    // The fragments the scanners are handed now are a product routine's own, written by hand
    // for one product: they match by containment, the reach they were written with, and not
    // only at identifier boundaries (leftovers::Reach). Set around a routine's scan steps.
    bool routineFragments = false;

    void record(JournalAction action, std::string subject, std::string detail = {});
    // A skip or failure with its cause as a value (and what the cause names).
    void record(JournalAction action, std::string subject, std::string detail, JournalCause cause,
                std::string other = {}, int errorNumber = 0);
    bool confined() const { return confinement.has_value(); }
    // Why the context keeps `path` from being removed (confinement), or nullopt.
    std::optional<std::string> confinementRefusal(std::string_view logicalPath) const;
    // guard::refusal and guard::forceRemovalRefusal, with the confinement on top.
    std::optional<std::string> guardRefusal(std::string_view logicalPath) const;
    std::optional<std::string> forceRemovalRefusal(std::string_view logicalPath) const;
    // Whether the plan lets a removing action on `path` go ahead; when it does not, a journal
    // line says so. Always true without a plan.
    bool mayRemove(const std::string& logicalPath);
    bool isChosenDespiteOwner(const std::string& logicalPath) const {
        return chosenDespiteOwner && chosenDespiteOwner(logicalPath);
    }
};

// Sets the context's source for a scope, and puts the previous one back after it.
class SourceScope {
  public:
    SourceScope(RemovalContext& context, std::string source)
        : context_(context), previous_(std::exchange(context.source, std::move(source))) {}
    ~SourceScope() { context_.source = std::move(previous_); }
    SourceScope(const SourceScope&) = delete;
    SourceScope& operator=(const SourceScope&) = delete;

  private:
    RemovalContext& context_;
    std::string previous_;
};

}  // namespace vendrel
