#include "daemon/removal_service.h"

#include <chrono>
#include <optional>

#include "common/daemon_messages.h"
#include "common/daemon_request.h"
#include "common/extended_delete.h"
#include "common/files.h"
#include "common/former_apps.h"
#include "common/guard.h"
#include "common/leftover_finder.h"
#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_history.h"
#include "common/removal_plan.h"
#include "common/request_files.h"
#include "platform/child.h"
#include "platform/fs.h"
#include "platform/launchd.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/strings.h"
#include "platform/syslog.h"
#include "platform/users.h"

namespace vendrel {
namespace {

namespace msg = daemon_messages;
using platform::logNotice;

constexpr std::string_view kVersionLinePrefix = "com.Vendrel.Ostrand.DaemonServer Version ";

// Moves an installed file of the daemon to root's Trash, then makes sure with "/bin/rm -f"
// that nothing is left at the path.
void removeInstalledFile(RemovalContext& context, std::string_view logical) {
    const std::string path(logical);
    files::moveToTrash(context, path);
    platform::runAndWait({"/bin/rm", "-f", platform::toHost(path)});
}

}  // namespace

struct RemovalService::Caller {
    bool allowed = false;
    bool administrator = false;
    std::string home;     // the home the request acts in
    std::string bundle;   // the bundle it removes
    std::string refusal;  // why not, when !allowed
};

namespace {

using Caller = RemovalService::Caller;

// Who the caller is, from its uid alone. Its home is its own (root may name one in the
// request); a caller who does not administer the host may remove only a bundle it owns.
Caller authorise(uint32_t uid, const request_files::FolderList& f) {
    Caller c;
    c.bundle = f.installPath;
    c.administrator = platform::users::isAdministrator(uid);
    if (uid == 0) {
        c.home = f.userHome;
    } else if (auto own = platform::users::homeOf(uid)) {
        c.home = *own;
    } else {
        c.refusal = "user " + std::to_string(uid) + " has no home folder in the user database";
        return c;
    }
    if (f.userHome != c.home) {
        c.refusal = "the request names the home \"" + f.userHome + "\", but user " +
                    std::to_string(uid) + "'s home is \"" + c.home + "\"";
        return c;
    }
    if (!c.administrator) {
        const auto attrs = platform::fs::attributesOfItem(f.installPath);
        if (attrs && attrs->uid != uid) {
            c.refusal = "\"" + f.installPath + "\" belongs to user " + std::to_string(attrs->uid) +
                        ", not to the caller (user " + std::to_string(uid) +
                        ", not an administrator)";
            return c;
        }
    }
    c.allowed = true;
    return c;
}

}  // namespace

RemovalService::RemovalService() {
    std::string error;
    listener_ = platform::xpc::Listener::create(msg::kServiceName, &error);
    if (!listener_)
        logNotice("NSXPC Listener: cannot listen: " + error);
}

std::string RemovalService::version() {
    if (!platform::fs::fileExists(msg::kInstalledLaunchdPlist)) {
        logNotice("NSXPC cant not find com.Vendrel.Ostrand.DaemonServer.plist");
        return "NULL";
    }
    std::string version = "NULL";
    if (auto job = platform::plist::readDictionary(msg::kInstalledLaunchdPlist)) {
        if (const std::string* v = platform::plist::stringForKey(*job, msg::kVersionKey))
            version = *v;
    }
    logNotice(std::string(kVersionLinePrefix) + version + " NSXPC is running...");
    return version;
}

bool RemovalService::run() {
    if (!listener_)
        return false;
    const std::string running = version();
    listener_->run([this](platform::xpc::Connection& c, const platform::xpc::PeerIdentity& p) {
        serve(c, p);
    });
    logNotice(std::string(kVersionLinePrefix) + running + " NSXPC is exits");
    return true;
}

void RemovalService::stop() {
    if (listener_)
        listener_->stop();
}

bool RemovalService::listener_shouldAcceptNewConnection(const platform::xpc::PeerIdentity& peer) {
    logNotice("NSXPC Listener: New connection come in...");
    if (peer.executable && *peer.executable == msg::kTrustedClientExecutable)
        return true;
    logNotice("NSXPC Listener: refused a client that is not Vendrel: pid " +
              std::to_string(peer.pid) + ", uid " + std::to_string(peer.uid) + ", " +
              (peer.executable ? "executable " + *peer.executable : peer.problem));
    return false;
}

void RemovalService::serve(platform::xpc::Connection& connection,
                           const platform::xpc::PeerIdentity& peer) {
    if (!listener_shouldAcceptNewConnection(peer))
        return;
    auto reply = [&connection](const std::string& text) { connection.send(text); };
    // A client that says nothing for this long is closed: it would hold a thread for ever. The
    // first message, a few bytes the application sends as soon as it connects, has a much
    // shorter bound: a connection that opens and stalls is let go within seconds, not held
    // for the idle bound while its user opens the next.
    constexpr double kFirstMessageSeconds = 2.0;
    constexpr double kIdleSeconds = 30.0;
    bool first = true;
    while (auto payload = connection.receive(first ? kFirstMessageSeconds : kIdleSeconds)) {
        first = false;
        auto message = msg::parse(*payload);
        if (!message) {
            logNotice("NSXPC Listener: refused an unknown message");
            return;
        }
        switch (message->message) {
            case msg::Message::DeleteFoldersFiles:
                handleRemovalRequest(peer, message->requestName, reply);
                break;
            case msg::Message::KillSelf:
                handleSelfRemoval(peer, reply);
                break;
            case msg::Message::StopLaunchJobs:
                handleStopJobs(peer, message->requestName, reply);
                break;
        }
    }
}

namespace {

// Where a request's files lie: its own request folder, or (a legacy request) the installed
// Contents folder. Empty, with `refusal` set, when a named folder may not be read.
std::string requestContents(const std::string& requestName, uint32_t uid, std::string& refusal) {
    const std::string installed(request_files::kInstalledContentsFolder);
    if (requestName.empty())
        return installed;
    if (auto why = daemon_request::requestFolderRefusal(installed, requestName, uid)) {
        refusal = *why;
        return {};
    }
    return request_files::requestFolder(installed, requestName);
}

}  // namespace

void RemovalService::handleRemovalRequest(const platform::xpc::PeerIdentity& peer,
                                          const std::string& requestName, const Reply& reply) {
    std::lock_guard lock(requestLock_);
    logNotice("NSXPC Listener: MSG DeleteFoldersFiles...");
    const bool named = !requestName.empty();
    // A named request is answered with what was done; the legacy one with the text alone.
    const auto answer = [&](std::string_view text, const outcome::HelperAnswer& done) {
        reply(named ? msg::replyWithAnswer(text, done) : std::string(text));
    };
    std::string folderRefusal;
    const std::string contents = requestContents(requestName, peer.uid, folderRefusal);
    if (contents.empty()) {
        logNotice("MSG DeleteFoldersFiles: refused: " + folderRefusal);
        answer(msg::kReplyDeleteFoldersFilesFailed, {});
        return;
    }
    const auto request = daemon_request::read(contents, peer.uid);
    if (named)
        request_files::removeRequestFolder(request_files::kInstalledContentsFolder, requestName);
    const auto& f = request.folders;
    switch (request.verdict) {
        case daemon_request::Verdict::Missing:
            logNotice("MSG DeleteFoldersFiles: Can not find Delete_FoldersFiles.txt");
            answer(msg::kReplyDeleteFoldersFilesFailed, {});
            return;
        case daemon_request::Verdict::Ignored:
            answer(msg::kReplyDeleteFoldersFilesSuccess, {});
            return;
        case daemon_request::Verdict::Refused:
        case daemon_request::Verdict::Act:
            break;
    }
    logNotice("MSG DeleteFoldersFiles: " + f.appName + " -> " + f.installPath + " -> " +
              f.userHome);
    std::optional<std::string> refusal;
    if (request.verdict == daemon_request::Verdict::Refused)
        refusal = request.refusal;
    const auto caller = authorise(peer.uid, f);
    if (!refusal && !caller.allowed)
        refusal = caller.refusal;
    if (refusal) {
        logNotice("MSG DeleteFoldersFiles: refused: " + *refusal);
        answer(msg::kReplyDeleteFoldersFilesFailed, {});
        return;
    }
    for (const auto& note : request.notes)
        logNotice("MSG DeleteFoldersFiles: " + note);

    const outcome::HelperAnswer done = f.formerIdentifier.empty()
                                           ? carryOut(f, caller, request)
                                           : carryOutFormer(f, caller, request);
    answer(msg::kReplyDeleteFoldersFilesSuccess, done);
}

// The request is carried out as a plan: the daemon builds the application's plan itself, with
// the same rules as the application did, and acts only on the items that both its own plan
// and the request's plan list name. What a list names that the daemon does not find (another
// application's data, a system file, a path through a link) stays, whoever wrote the list.
// Items inside the user's home are left to the application, which moves them to the user's
// own Trash, from where the user can put them back without an administrator. Without a plan
// list only the bundle goes. The guard and the caller's confinement apply on top.
//
// The product's own bundle is the exception: its self-removal is a fixed set of the product's
// own files, not a plan.
namespace {

// The daemon's own plan for a request, narrowed to what the request's plan list checks: the
// items that both name. The application's items are left to it (it moves them to the user's own
// Trash); the bundle stays in. Without a plan list only the bundle is in.
plan::Plan ownPlan(const request_files::FolderList& f, const Caller& caller,
                   const daemon_request::Request& request, const std::string& daemonHome,
                   const std::string& log) {
    plan::Inputs inputs;
    inputs.installPath = f.installPath;
    inputs.appName = f.appName;
    inputs.bundleId = f.bundleId;
    inputs.commandList = request.commandList;
    inputs.userHome = caller.home;
    inputs.daemonHome = daemonHome;
    plan::Plan own = plan::build(inputs);
    std::vector<std::string> wanted{f.installPath};
    if (request.planItems)
        wanted.insert(wanted.end(), request.planItems->begin(), request.planItems->end());
    else
        logNotice(log + "no plan list: only the bundle is removed");
    for (const auto& path : plan::narrowTo(own, wanted))
        logNotice(log + "not in the daemon's own plan for " + f.appName + ", left: " + path);
    // Both halves of a system job are the daemon's: a request that names one keeps both.
    for (const auto& path : plan::keepJobsWhole(own, plan::Remover::Daemon))
        logNotice(log + "kept with its launch job's other half: " + path);
    for (auto& item : own.items) {
        if (item.checked && item.remover == plan::Remover::Application &&
            item.kind != plan::Kind::Bundle) {
            item.checked = false;  // the application moves it to the user's own Trash
        }
    }
    return own;
}

}  // namespace

// Before the application moves anything: the system launch jobs of the application the request
// files name are unloaded and their programs' processes ended, so that none restarts from what
// is about to go, nor holds a file open while it moves. The same checks as a removal request
// (fresh files written by the caller, its user authorised, the plan narrowed to the daemon's own
// plan); only the jobs the daemon's own plan finds for that application and the plan list
// checks are stopped, none outside a confined caller's reach, and nothing is moved or removed.
// The request files stay for the removal request that follows.
void RemovalService::handleStopJobs(const platform::xpc::PeerIdentity& peer,
                                    const std::string& requestName, const Reply& reply) {
    std::lock_guard lock(requestLock_);
    logNotice("NSXPC Listener: MSG StopLaunchJobs...");
    std::string folderRefusal;
    const std::string contents = requestContents(requestName, peer.uid, folderRefusal);
    if (contents.empty()) {
        logNotice("MSG StopLaunchJobs: no request to act on: " + folderRefusal);
        reply(std::string(msg::kReplyStopLaunchJobsFailed));
        return;
    }
    const auto request = daemon_request::read(contents, peer.uid, /*consume=*/false);
    const auto& f = request.folders;
    if (request.verdict != daemon_request::Verdict::Act) {
        logNotice("MSG StopLaunchJobs: no request to act on" +
                  (request.refusal.empty() ? std::string() : ": " + request.refusal));
        reply(std::string(msg::kReplyStopLaunchJobsFailed));
        return;
    }
    const auto caller = authorise(peer.uid, f);
    if (!caller.allowed) {
        logNotice("MSG StopLaunchJobs: refused: " + caller.refusal);
        reply(std::string(msg::kReplyStopLaunchJobsFailed));
        return;
    }
    // A former application has no bundle to build a plan from, and the product's own removal
    // stops its daemon itself.
    const bool selfRemoval =
        extended_delete::dispatchFor(platform::lastPathComponent(f.installPath)) ==
        std::vector<std::string>{"self-removal"};
    if (!f.formerIdentifier.empty() || selfRemoval ||
        !platform::fs::attributesOfItem(f.installPath)) {
        reply(std::string(msg::kReplyStopLaunchJobsSuccess));
        return;
    }
    RemovalContext context(Mode::Root, platform::homeDirectory(), caller.home);
    if (!caller.administrator)
        context.confinement = std::vector<std::string>{caller.bundle, caller.home};
    const plan::Plan own = ownPlan(f, caller, request, context.ownHome, "MSG StopLaunchJobs: ");
    plan::applyTo(context, own, [](const plan::Item&) { return true; });
    registered::stopJobs(context, own, /*asRoot=*/true);
    for (const auto& e : context.journal.entries())
        logNotice("MSG StopLaunchJobs: " +
                  (e.action == JournalAction::Logged ? std::string()
                                                     : std::string(toString(e.action)) + ": ") +
                  e.subject + (e.detail.empty() ? std::string() : " (" + e.detail + ")"));
    reply(std::string(msg::kReplyStopLaunchJobsSuccess));
}

namespace {

void logOutcome(const outcome::Removal& done, const std::string& of) {
    for (const auto& gone : done.removed)
        logNotice("MSG DeleteFoldersFiles: removed " + gone.path + of +
                  (gone.trashedPath.empty() ? std::string() : " -> " + gone.trashedPath));
    for (const auto& left : done.left)
        logNotice("MSG DeleteFoldersFiles: left " + left.path + of + " (reason " +
                  std::to_string(static_cast<int>(left.why)) +
                  (left.detail.empty() ? std::string() : ", " + left.detail) + ")");
}

outcome::HelperAnswer answerOf(const outcome::Removal& done, const std::string& recordId) {
    outcome::HelperAnswer a;
    a.acted = true;
    a.bundleGone = done.bundleGone;
    a.removed = done.removed;
    a.left = done.left;
    a.recordId = recordId;
    return a;
}

}  // namespace

outcome::HelperAnswer RemovalService::carryOut(const request_files::FolderList& f,
                                               const Caller& caller,
                                               const daemon_request::Request& request) {
    RemovalContext context(Mode::Root, platform::homeDirectory(), caller.home);
    // A caller who does not administer the host reaches only its own bundle and its home.
    if (!caller.administrator)
        context.confinement = std::vector<std::string>{caller.bundle, caller.home};
    const bool selfRemoval =
        extended_delete::dispatchFor(platform::lastPathComponent(f.installPath)) ==
        std::vector<std::string>{"self-removal"};
    if (selfRemoval) {
        // The product's own removal is a fixed set of its own files, not a plan, and it ends
        // this process: root's record is written as it goes, and no answer follows.
        removal_history::Recorder recorder(
            removal_history::Recorder::ForDaemon{caller.home, request.removalId}, f.appName,
            f.installPath, std::chrono::system_clock::now());
        context.willMove = [&recorder](const std::string& path) { recorder.willMove(path); };
        context.moved = [&recorder](const std::string& path, const std::string& trashed) {
            recorder.moved(path, trashed);
        };
        files::moveToTrash(context, f.installPath);
        extended_delete::run(context, f.installPath, f.appName, f.bundleId, request.commandList);
        recorder.finish(std::chrono::system_clock::now());
        return {};
    }
    const plan::Plan own = ownPlan(f, caller, request, context.ownHome, "MSG DeleteFoldersFiles: ");
    // The user's choice of the Trash or deleting at once holds for the daemon's items too.
    context.deleteAtOnce = request.deleteAtOnce;
    executor::Options options;
    options.asRoot = true;
    options.isHelper = true;
    options.forRemoval = request.removalId;
    const auto done = executor::execute(own, context, options);
    if (!done.bundleGone)
        logNotice("MSG DeleteFoldersFiles: " + f.installPath +
                  " is still in place: nothing else is removed");
    logOutcome(done, std::string());
    return answerOf(done, done.historyId);
}

// The leftovers of an application that is already gone. The daemon looks for former
// applications itself, in the caller's home and the system folders, builds the plan of the one
// the request names, and removes only the system items that both its plan and the request's
// plan list check: a request can name no path the daemon's own search does not find. The
// user's own items are left to the application (the user's own Trash). "FilePath" names no
// bundle here; nothing is removed by it.
outcome::HelperAnswer RemovalService::carryOutFormer(const request_files::FolderList& f,
                                                     const Caller& caller,
                                                     const daemon_request::Request& request) {
    RemovalContext context(Mode::Root, platform::homeDirectory(), caller.home);
    if (!caller.administrator)
        context.confinement = std::vector<std::string>{caller.home};
    const auto apps = former_apps::find(caller.home);
    const former_apps::FormerApp* app = nullptr;
    for (const auto& a : apps)
        if (platform::lowercaseString(a.identifier) ==
            platform::lowercaseString(f.formerIdentifier))
            app = &a;
    if (!app) {
        logNotice("MSG DeleteFoldersFiles: no leftovers of a removed application " +
                  f.formerIdentifier + " found: nothing is removed");
        outcome::HelperAnswer none;
        none.acted = true;
        none.bundleGone = true;
        return none;
    }
    plan::Plan own = former_apps::planOf(*app, caller.home);
    for (const auto& path :
         plan::narrowTo(own, request.planItems.value_or(std::vector<std::string>{})))
        logNotice("MSG DeleteFoldersFiles: not in the daemon's own plan for " + f.formerIdentifier +
                  ", left: " + path);
    for (auto& item : own.items)
        if (item.remover != plan::Remover::Daemon)
            item.checked = false;
    executor::Options options;
    options.removesApplication = false;
    options.asRoot = true;
    options.isHelper = true;
    options.forRemoval = request.removalId;
    const auto done = executor::execute(own, context, options);
    logOutcome(done, " of " + f.formerIdentifier);
    return answerOf(done, done.historyId);
}

void RemovalService::handleSelfRemoval(const platform::xpc::PeerIdentity& peer,
                                       const Reply& reply) {
    std::lock_guard lock(requestLock_);
    logNotice("NSXPC Listener: MSG KillSelf...");
    if (!platform::users::isAdministrator(peer.uid)) {
        logNotice("NSXPC Listener: MSG KillSelf refused: user " + std::to_string(peer.uid) +
                  " is not an administrator");
        return;  // no reply: the caller sees the removal fail
    }
    auto context = RemovalContext::forProcess(Mode::Root);
    removeInstalledFile(context, msg::kInstalledExecutable);
    logNotice("NSXPC Listener: MSG KillSelf Delete Server...");
    removeInstalledFile(context, msg::kInstalledLaunchdPlist);
    logNotice("NSXPC Listener: MSG KillSelf Delete plist...");
    // The property list is gone by now; the launchd stand-in finds the job by the path it was
    // loaded from. It stops starting the job and asks this process to end, which it does
    // after this reply (the run loop finishes the connections it is serving).
    platform::launchd::unload(msg::kInstalledLaunchdPlist);
    logNotice("NSXPC Listener: MSG KillSelf Unload Server...");
    reply(std::string(msg::kReplyKillSelf));
}

}  // namespace vendrel
