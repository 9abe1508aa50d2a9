#include "app/removal/outcome_words.h"

namespace vendrel::outcome_words {

using outcome::StayReason;

std::string where(outcome::Destination destination, bool dryRun) {
    if (dryRun)
        return destination == outcome::Destination::Recorded
                   ? "would be removed and kept for restore"
                   : "would go to the user's Trash";
    switch (destination) {
        case outcome::Destination::UserTrash:
            return "user's Trash";
        case outcome::Destination::RootTrash:
            return "root's Trash";
        case outcome::Destination::Deleted:
            return "deleted";
        case outcome::Destination::PutBack:
            return "put back";
        case outcome::Destination::Recorded:
            return "removed, kept for restore";
    }
    return "deleted";
}

Explained explain(const outcome::Stayed& s) {
    const std::string inner =
        s.innermost.empty() || s.innermost == s.path ? std::string() : " (" + s.innermost + ")";
    const std::string helperAdvice =
        "Make sure Vendrel's helper is installed (an administrator approves it), then remove the "
        "application again.";
    switch (s.why) {
        case StayReason::ApplicationStays:
            return {"the application is still installed", "Quit it and remove it again."};
        case StayReason::InUse:
            return {"could not be moved: it is in use" + inner +
                        (s.detail.empty() ? std::string() : " by " + s.detail),
                    "Quit the program that uses it, then remove it again."};
        case StayReason::Immutable:
            return {"could not be moved: it is locked" + inner,
                    "Unlock it (Finder's Get Info, or \"chflags nouchg\"), then remove it again."};
        case StayReason::PermissionDenied:
            return {"could not be moved: permission denied" + inner,
                    "Give Vendrel Full Disk Access (System Settings > Privacy & Security), or "
                    "remove it as an administrator."};
        case StayReason::OtherUsersFile:
            return {"it belongs to user " + s.detail + inner,
                    "That user, or an administrator, can remove it."};
        case StayReason::NeedsHelper:
            return {"it needs administrator rights (Vendrel's helper removes it)", helperAdvice};
        case StayReason::HelperDidNotAnswer:
            return {"the helper did not answer in time",
                    "Check the helper with \"Vendrel daemon-status\", then remove the application "
                    "again."};
        case StayReason::HelperRefused:
            return {"the helper refused the request (it needs administrator rights)",
                    "Remove it as an administrator; the system log says why the helper refused."};
        case StayReason::NotInHelpersPlan:
            return {"the helper does not find it for this application",
                    "Remove it yourself if you are sure it belongs to the application."};
        case StayReason::Protected:
            return {"a protected place: " + s.detail, "Vendrel does not remove it."};
        case StayReason::SystemKeepsIt:
            return {"the system keeps it until it is removed in the system's settings", s.detail};
        case StayReason::KeptWithPartner:
            return {"kept with " + s.detail + ", which stays",
                    "Remove both together, or keep both."};
        case StayReason::Failed:
            return {"could not be moved: " + s.detail + inner,
                    "Check that it is not in use, then remove it again."};
        case StayReason::StillThere:
            break;
    }
    return {"it is still there", "Remove it again, or move it to the Trash yourself."};
}

Explained explain(const outcome::Remaining& r) {
    using K = outcome::Remaining::Kind;
    const auto withSteps = [&r](std::string advice) { return r.steps.empty() ? advice : r.steps; };
    switch (r.kind) {
        case K::LaunchJob:
            return {"a launch job of the application is still installed",
                    "Unload it (\"sudo launchctl bootout system " + r.path +
                        "\" for a daemon, \"launchctl bootout gui/$(id -u) " + r.path +
                        "\" for an agent), then move it and the program it runs to the Trash."};
        case K::LoadedJob:
            return {
                "the launch job " + r.label + " is still loaded",
                "Unload it with \"sudo launchctl remove " + r.label + "\", or restart the Mac."};
        case K::PrivilegedHelper:
            return {"a privileged helper of the application is still installed",
                    "Move it to the Trash as an administrator once no launch job runs it."};
        case K::KernelExtension:
            return {"a kernel extension of the application is still installed",
                    withSteps("Move it to the Trash as an administrator, then restart the Mac.")};
        case K::SystemExtension:
            return {"a system extension of the application is still active",
                    withSteps("Open System Settings > General > Login Items & Extensions > "
                              "Extensions and turn it off, then restart the Mac.")};
        case K::InputMethod:
            return {"an input method of the application is still installed",
                    "Remove it from System Settings > Keyboard > Input Sources, then move it to "
                    "the Trash."};
        case K::CommandLineLink:
            return {"a command-line link into the removed application is still there",
                    "Delete the link (\"rm " + r.path + "\"); it runs nothing any more."};
    }
    return {"it is still there", "Remove it yourself."};
}

std::string running(const outcome::Running& r) {
    if (r.kind == outcome::Running::Kind::LaunchJob)
        return "the launch job " + r.label + " (" + r.path + ") is still loaded";
    return r.path + " (process " + std::to_string(r.pid) + ")";
}

}  // namespace vendrel::outcome_words
