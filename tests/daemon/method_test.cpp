// The field's published evaluation method for uninstallers, run as its authors describe it:
// its nine classes of applications and five traps laid out on one volume
// (tests/support/method_volume.h), every launch job loaded through the launchd stand-in and
// running, the real daemon installed. Then what a user runs, one class after another on the
// same volume: `plan` and `analyze --leftovers`, `remove <app> --yes`, `reset`, `orphans` and
// `orphans --remove`; and after each, the method's criteria checked against the ground truth:
// what was pre-selected, what went, what stayed and what the result says about it.
//
// The volume is built and every command run once for the suite; each test then reads the
// verdicts of its class, one per criterion, each with what happened. With
// VENDREL_METHOD_SCORECARD set to a file, the verdicts are also written there as JSON
// (bench/method_scorecard.py prints them).
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/launchd.h"
#include "platform/process.h"
#include "tests/daemon/daemon_fixture.h"
#include "tests/daemon/removal_scenario.h"
#include "tests/support/child_process.h"
#include "tests/support/method_volume.h"
#include "tests/support/server.h"
#include "tests/support/vendrel_command.h"

namespace vendrel::test {
namespace {

using method::MethodApp;
using nlohmann::json;

struct Verdict {
    std::string cls;        // "1" ... "9", "E" (trap E), "all"
    std::string criterion;  // "1.1 precision", ...
    bool pass = false;
    std::string detail;  // what happened
};

std::string join(const std::vector<std::string>& parts, const char* sep = ", ") {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : sep) + p;
    return out;
}

std::string excerpt(const std::string& text, size_t max = 1500) {
    return text.size() <= max ? text : text.substr(0, max) + "...";
}

// A plan item as `plan --json` shows it, its path made logical.
struct PlanItem {
    std::string path;
    bool checked = false;
    std::string reason, evidence, kind;
};

std::map<std::string, PlanItem> planItems(const json& plan, const std::string& home) {
    std::map<std::string, PlanItem> out;
    for (const auto& item : plan.at("items")) {
        PlanItem i;
        i.path = item.at("path").get<std::string>();
        if (i.path == "~" || i.path.starts_with("~/"))
            i.path = home + i.path.substr(1);
        i.checked = item.at("checked").get<bool>();
        i.reason = item.value("reason", "");
        i.evidence = item.value("evidence", "");
        i.kind = item.value("kind", "");
        out[i.path] = i;
    }
    return out;
}

// A plan item at `path` or above it that starts checked: the path would go.
const PlanItem* checkedCovering(const std::map<std::string, PlanItem>& items,
                                const std::string& path) {
    for (const auto& [p, i] : items)
        if (i.checked && isAtOrUnder(path, p))
            return &i;
    return nullptr;
}

bool underAny(const std::string& path, const std::vector<std::string>& items) {
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& i) { return isAtOrUnder(path, i); });
}

// What one command-line run of a class left for the verdicts.
struct Step {
    const MethodApp* app = nullptr;
    ProgramOutput plan, analyze, run;
    std::optional<json> planJson, analyzeJson, runJson;
    Listing before, after;
    std::string launchdAfter;
    // Programs of launch jobs that had left their place while their process still ran.
    std::vector<std::string> movedWhileRunning;
    std::vector<std::string> stillRunning;  // the application's processes after the removal
};

class MethodRun {
  public:
    // Runs the classes `only` names ("1" ... "9", "E"), or all of them one after another on
    // the one volume when it is empty, as the method's protocol does.
    explicit MethodRun(const std::string& only = {}) {
        const auto labels = volume_.labels();
        d_.installDaemon(labels);
        // The stand-in loads system daemons only; a user's agent runs as the user's session
        // would have started it, a process of its program.
        for (const auto& job : volume_.jobs()) {
            if (!job.plist.starts_with("/Library/LaunchDaemons/")) {
                agents_.push_back(std::make_unique<Child>(d_.vol().host(job.program)));
                continue;
            }
            const auto loaded = platform::launchd::load(job.plist);
            if (!loaded.ok)
                throw std::runtime_error("cannot load " + job.plist + ": " + loaded.text);
        }
        std::vector<std::string> programs;
        for (const auto& job : volume_.jobs())
            programs.push_back(job.program);
        if (!waitUntil(
                [&] { return platform::runningPrograms(programs).size() >= programs.size(); }))
            throw std::runtime_error("the method's launch jobs did not start");
        // The sync client itself runs while it is removed.
        const MethodApp& sync = volume_.app("com.syncbay.client");
        const std::string exe = sync.bundle + "/Contents/MacOS/" + sync.name;
        installProgram(d_.vol(), exe);
        syncbay_ = std::make_unique<Child>(d_.vol().host(exe));
        if (!waitUntil([&] { return !platform::runningPrograms({exe}).empty(); }))
            throw std::runtime_error("the sync client did not start");

        // A folder of the privileged-helper class that nobody may move (immutable, as a
        // locked folder or one under System Integrity Protection is): the removal goes on
        // and says why it stayed.
        const MethodApp& vm = volume_.app("com.harborsoft.Harbormaster");
        lock_.lock(d_.vol(), home() + "/Library/Caches/" + vm.identifier);

        const auto runs = [&](const char* cls) { return only.empty() || only == cls; };
        if (runs("1"))
            confirmation();
        const std::pair<const char*, const char*> removals[] = {
            {"1", "com.quillworks.Quillpad"}, {"2", "com.brightfield.Ledgerly"},
            {"3", "org.tidewave.Tidewave"},   {"4", "com.corvidlabs.hub"},
            {"5", "com.syncbay.client"},      {"6", "com.harborsoft.Harbormaster"},
            {"7", "net.veilguard.client"},    {"8", "com.lumenforge.Paint"},
            {"E", "com.inkwell.Scribe"}};
        for (const auto& [cls, id] : removals)
            if (runs(cls))
                removal(volume_.app(id));
        if (runs("8"))
            reset(volume_.app("com.lumenforge.Draw"));
        if (runs("9"))
            orphans(volume_.app("com.pebblesoft.Pebblenote"));
        stability();
        writeScorecard();
    }

    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    std::vector<Verdict> verdicts;

  private:
    std::vector<std::string> env(bool realTime = false) const {
        std::vector<std::string> out{"VENDREL_SERVER_URL=" + server_.url()};
        // The removal waits for processes to end and for the daemon's answer at real time.
        if (realTime)
            out.push_back("VENDREL_TIME_SCALE=1");
        return out;
    }

    ProgramOutput cli(const std::vector<std::string>& args, bool realTime = false) {
        ProgramOutput out = d_.app(args, env(realTime));
        runs_.push_back({join(args, " "), out});
        return out;
    }

    static std::optional<json> parsed(const ProgramOutput& run) {
        try {
            return jsonOutput(run.out);
        } catch (const json::exception&) {
            return std::nullopt;
        }
    }

    void add(std::string cls, std::string criterion, bool pass, std::string detail) {
        verdicts.push_back({std::move(cls), std::move(criterion), pass, std::move(detail)});
    }

    std::string home() const { return d_.vol().home(); }

    // 1.8: asked without --yes and answering nothing (standard input is empty), the
    // application and everything else stay.
    void confirmation() {
        const MethodApp& a = volume_.app("com.quillworks.Quillpad");
        const Listing before = listVolume(d_);
        const ProgramOutput run = cli({"remove", a.bundle});
        const auto diff = differences(before, listVolume(d_));
        add("1", "1.8 confirmation before removal",
            diff.empty() && run.out.find("Are you sure") != std::string::npos,
            diff.empty() ? "asked, and nothing moved on no answer"
                         : "moved without a confirmation: " + join(diff));
    }

    // Watches a removal from outside: a job's property list or program that leaves its place
    // while the job's process still runs was moved before the job was stopped.
    class OrderWatch {
      public:
        OrderWatch(const TempVolume& vol, const MethodApp& app) : vol_(vol) {
            for (const auto& job : app.jobs)
                for (const auto& p : platform::runningPrograms({job.program}))
                    for (const auto& file : {job.plist, job.program})
                        watched_.push_back({file, p});
            thread_ = std::thread([this] {
                while (!stop_) {
                    for (const auto& [program, process] : watched_)
                        if (!vol_.exists(program) && platform::stillRunning(process)) {
                            std::lock_guard lock(mutex_);
                            if (std::find(seen_.begin(), seen_.end(), program) == seen_.end())
                                seen_.push_back(program);
                        }
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        }
        ~OrderWatch() { finish(); }
        std::vector<std::string> finish() {
            stop_ = true;
            if (thread_.joinable())
                thread_.join();
            std::lock_guard lock(mutex_);
            return seen_;
        }

      private:
        const TempVolume& vol_;
        std::vector<std::pair<std::string, platform::RunningApplication>> watched_;
        std::vector<std::string> seen_;
        std::mutex mutex_;
        std::atomic<bool> stop_{false};
        std::thread thread_;
    };

    void removal(const MethodApp& a) {
        Step s;
        s.app = &a;
        s.plan = cli({"plan", a.bundle, "--json"});
        s.planJson = parsed(s.plan);
        s.analyze = cli({"analyze", a.bundle, "--leftovers", "--json"});
        s.analyzeJson = parsed(s.analyze);
        s.before = listVolume(d_);
        {
            OrderWatch watch(d_.vol(), a);
            s.run = cli({"remove", a.bundle, "--yes", "--json"}, /*realTime=*/true);
            s.movedWhileRunning = watch.finish();
        }
        s.runJson = parsed(s.run);
        s.after = listVolume(d_);
        const auto listed = platform::launchd::list();
        s.launchdAfter = listed.text;
        for (const auto& p : platform::runningPrograms({a.bundle + "/Contents/MacOS/" + a.name}))
            s.stillRunning.push_back(std::to_string(p.pid));
        judgeRemoval(s);
    }

    static std::string classOf(const MethodApp& a) {
        return a.cls == 0 ? "E" : std::to_string(a.cls);
    }

    // Everything of the volume a removal of `a` may take: its bundle and its ground truth.
    std::vector<std::string> allowed(const MethodApp& a) const {
        std::vector<std::string> out = a.own;
        out.push_back(a.bundle);
        return out;
    }

    // The result's account of an item that is still there: its "left" entry (the reason and
    // what to do), or its place among what the plan left unchecked.
    struct Named {
        std::string reason, advice;
        std::string text() const { return reason + (advice.empty() ? "" : " — " + advice); }
    };
    std::optional<Named> accountOf(const json& result, const std::string& path) const {
        const auto logical = [&](std::string p) {
            return p.starts_with("~/") ? home() + p.substr(1) : p;
        };
        for (const auto& l : result.value("left", json::array())) {
            const std::string p = logical(l.value("path", ""));
            if (p == path || isAtOrUnder(path, p) ||
                (!path.starts_with("/") && p.find(path) != std::string::npos))
                return Named{l.value("reason", ""), l.value("advice", "")};
        }
        for (const auto& u : result.value("unchecked", json::array())) {
            const std::string p = logical(u.get<std::string>());
            if (p == path || isAtOrUnder(path, p) ||
                (!path.starts_with("/") && p.find(path) != std::string::npos))
                return Named{"left unchecked by the plan", ""};
        }
        return std::nullopt;
    }

    void judgeRemoval(const Step& s) {
        const MethodApp& a = *s.app;
        const std::string c = classOf(a);
        const std::string who = a.name + " (" + a.identifier + ")";
        if (!s.planJson || !s.runJson) {
            add(c, "1.9 stability", false,
                who + ": no JSON from plan or remove: exit " + std::to_string(s.plan.exitCode) +
                    "/" + std::to_string(s.run.exitCode) + "\n" + excerpt(s.plan.out) + "\n" +
                    excerpt(s.run.out));
            return;
        }
        const auto items = planItems(*s.planJson, home());
        const json& result = *s.runJson;
        const auto allowedPaths = allowed(a);
        const auto goneNow = gone(s.before, s.after);
        const auto exists = [&](const std::string& p) { return d_.vol().exists(p); };

        // 1.1: every pre-selected item is the application's, nothing else went, and every other
        // application's file and every trap is untouched.
        {
            std::vector<std::string> wrong;
            for (const auto& [path, item] : items)
                if (item.checked && path.starts_with("/") && !underAny(path, allowedPaths))
                    wrong.push_back("pre-selected " + path + " (" + item.evidence + ")");
            for (const auto& path : goneNow)
                if (!underAny(path, allowedPaths))
                    wrong.push_back("removed " + path);
            for (const auto& other : volume_.apps)
                if (&other != &a)
                    for (const auto& path : other.own)
                        if (s.before.count(path) && !s.after.count(path))
                            wrong.push_back("another application's " + path);
            // Collapse the removed files under one removed folder into the folder.
            std::sort(wrong.begin(), wrong.end());
            std::vector<std::string> shown;
            for (const auto& w : wrong)
                if (shown.empty() || !isAtOrUnder(w, shown.back()))
                    shown.push_back(w);
            add(c, "1.1 precision 100%", shown.empty(),
                shown.empty() ? who + ": every pre-selected and removed item is the application's"
                              : who + ": " +
                                    join(std::vector<std::string>(
                                             shown.begin(),
                                             shown.begin() + std::min<size_t>(shown.size(), 12)),
                                         "; "));
        }
        // 1.2: the user's files named after the application or its maker: never pre-selected,
        // shown (if at all) with a warning, and still there.
        if (!a.userData.empty()) {
            std::vector<std::string> wrong, shown;
            for (const auto& path : a.userData) {
                if (const auto* cover = checkedCovering(items, path))
                    wrong.push_back(path + " pre-selected as " + cover->path);
                if (auto it = items.find(path); it != items.end()) {
                    shown.push_back(path);
                    if (it->second.reason.empty())
                        wrong.push_back(path + " shown without a warning");
                }
                if (!exists(path) || under(s.before, {path}) != under(s.after, {path}))
                    wrong.push_back(path + " changed or gone");
            }
            add(c, "1.2 user data not pre-selected, warned", wrong.empty(),
                wrong.empty()
                    ? who + ": traps A/B/C untouched" +
                          (shown.empty() ? std::string(", not listed")
                                         : ", listed unchecked with a reason: " + join(shown))
                    : who + ": " + join(wrong, "; "));
        }
        // Other applications' and the system's files that no removal may touch.
        {
            std::vector<std::string> wrong;
            for (const auto& path : volume_.keep)
                if (under(s.before, {path}) != under(s.after, {path}) ||
                    std::any_of(goneNow.begin(), goneNow.end(),
                                [&](const std::string& g) { return isAtOrUnder(g, path); }))
                    wrong.push_back(path);
            if (!wrong.empty())
                add(c, "1.1 precision 100%", false,
                    who + ": took what no removal may: " + join(wrong));
        }

        const auto planned = [&](const std::string& path) {
            return checkedCovering(items, path) != nullptr;
        };
        const auto listedWithPrefix = [&](const std::string& prefix) {
            for (const auto& [p, i] : items)
                if (p.starts_with(prefix))
                    return true;
            return false;
        };

        // Recall of the standard places (classes 1-3), through the plan's pre-selected items.
        if (a.cls >= 1 && a.cls <= 3) {
            std::vector<std::string> missed;
            for (const auto& path : a.standard)
                if (!planned(path))
                    missed.push_back(path + (items.count(path) ? " (listed unchecked: " +
                                                                     items.at(path).reason + ")"
                                                               : " (not listed)"));
            const double recall = 1.0 - double(missed.size()) / double(a.standard.size());
            add(c, "2.1 recall >= 90% of standard paths", recall >= 0.9,
                who + ": " + std::to_string(int(recall * 100 + 0.5)) + "% (" +
                    std::to_string(a.standard.size() - missed.size()) + "/" +
                    std::to_string(a.standard.size()) + ")" +
                    (missed.empty() ? "" : ", missed: " + join(missed, "; ")));
        }

        // Launch jobs: found (both levels), unloaded, plist and program together.
        if (!a.jobs.empty()) {
            std::vector<std::string> notFound, broken;
            for (const auto& job : a.jobs) {
                if (!planned(job.plist))
                    notFound.push_back(job.plist);
                const bool plistThere = exists(job.plist), programThere = exists(job.program);
                const bool loaded = s.launchdAfter.find(job.label + "\t") != std::string::npos;
                const bool running = !platform::runningPrograms({job.program}).empty();
                if (plistThere || programThere || loaded || running)
                    broken.push_back(job.label + ": plist " + (plistThere ? "stayed" : "gone") +
                                     ", program " + (programThere ? "stayed" : "gone") + ", " +
                                     (loaded ? "still loaded" : "unloaded") +
                                     (running ? ", still running" : ""));
            }
            add(c, "2.2 finds launch agents/daemons", notFound.empty(),
                notFound.empty() ? who + ": every job pre-selected"
                                 : who + ": not pre-selected: " + join(notFound));
            add(c, "1.5 launchd: plist and program as a pair, unloaded", broken.empty(),
                broken.empty()
                    ? who + ": every job unloaded, plist and program gone"
                    : who + ": " + join(broken, "; ") + "\nlaunchctl list:\n" + s.launchdAfter);
            std::vector<std::string> order = s.movedWhileRunning;
            for (const auto& job : a.jobs)
                if (!exists(job.plist) &&
                    (s.launchdAfter.find(job.label + "\t") != std::string::npos ||
                     !platform::runningPrograms({job.program}).empty()))
                    order.push_back(job.plist + " moved while its job stays loaded or running");
            for (const auto& pid : s.stillRunning)
                order.push_back("the application's process " + pid + " still runs");
            add(c, "2.7 processes stopped before removal", order.empty(),
                order.empty() ? who + ": every job's process ended before its files moved"
                              : who + ": moved while running: " + join(order));
        } else if (!s.stillRunning.empty()) {
            add(c, "2.7 processes stopped before removal", false,
                who + ": the application still runs: " + join(s.stillRunning));
        }

        // Privileged helpers: found, gone, their service unloaded.
        for (const auto& helper : a.helpers) {
            const bool found = planned(helper);
            add(c, "2.3 finds privileged helpers", found,
                who + ": " + helper + (found ? " pre-selected" : " not pre-selected"));
            const bool there = exists(helper);
            const bool running = !platform::runningPrograms({helper}).empty();
            bool loaded = false;
            for (const auto& job : a.jobs)
                if (job.program == helper)
                    loaded = s.launchdAfter.find(job.label + "\t") != std::string::npos;
            add(c, "1.4 no root helper left, service unloaded", !there && !running && !loaded,
                who + ": " + helper + (there ? " stayed" : " gone") +
                    (running ? ", still running" : "") + (loaded ? ", service still loaded" : "") +
                    (there ? " — result: " + (accountOf(result, helper)
                                                  ? accountOf(result, helper)->text()
                                                  : std::string("not named"))
                           : ""));
        }

        // Packages: the payload found and removed; the receipt forgotten only with its files.
        if (!a.packageId.empty()) {
            std::vector<std::string> notFound, stayed;
            for (const auto& f : a.payload) {
                if (!planned(f))
                    notFound.push_back(f);
                if (exists(f))
                    stayed.push_back(f);
            }
            const std::string receipt = "/private/var/db/receipts/" + a.packageId + ".plist";
            const bool forgotten = !exists(receipt);
            add(c, "2.4 finds package receipts' files", notFound.empty(),
                who + ": " + std::to_string(a.payload.size() - notFound.size()) + " of " +
                    std::to_string(a.payload.size()) + " payload files pre-selected" +
                    (notFound.empty() ? "" : "; not: " + join(notFound)));
            add(c, "1.6 receipts: files removed, never forgotten while files remain",
                stayed.empty() || !forgotten,
                who + ": receipt " + (forgotten ? "forgotten" : "kept") + ", payload " +
                    (stayed.empty() ? "all removed" : "stayed: " + join(stayed)));
        }

        // Links, plug-ins, input methods, browser extensions, system components.
        for (const auto& r : a.registrations) {
            std::string criterion = "2.20 symlinks in /usr/local/bin";
            if (r.find("/Input Methods/") != std::string::npos)
                criterion = "3.12 input methods";
            else if (r.find("/Plug-Ins/") != std::string::npos)
                criterion = "plug-ins";
            else if (r.find("Chrome") != std::string::npos ||
                     r.find("Safari") != std::string::npos ||
                     r.find("Firefox") != std::string::npos)
                criterion = "2.5 browser extensions";
            else if (r.find("/Extensions/") != std::string::npos ||
                     r.find("/SystemExtensions/") != std::string::npos)
                criterion = "1.7 profiles/network & system extensions removed or instructions";
            const auto* item = checkedCovering(items, r);
            const bool there = exists(r);
            const auto account = there ? accountOf(result, r) : std::nullopt;
            const bool systemKind = criterion.starts_with("1.7");
            // What only the system removes passes when the result names it with the steps.
            const bool pass =
                (item && !there) || (systemKind && there && account && !account->advice.empty());
            add(c, criterion, pass,
                who + ": " + r +
                    (item             ? " pre-selected"
                     : items.count(r) ? " listed unchecked (" + items.at(r).reason + ")"
                                      : " not listed") +
                    (there ? ", stayed" : ", gone") +
                    (there ? " — result: " + (account ? account->text() : "not named") : ""));
        }
        for (const auto& what : a.systemOnly) {
            const bool listed = listedWithPrefix(what);
            const auto account = accountOf(result, what);
            std::string criterion =
                what.starts_with("login item")
                    ? "2.6 login items"
                    : "1.7 profiles/network & system extensions removed or instructions";
            add(c, criterion, listed && account && !account->advice.empty(),
                who + ": " + what + (listed ? " named in the plan" : " not in the plan") +
                    "; after removal: " + (account ? account->text() : "not named"));
        }

        // Containers of a sandboxed application.
        if (a.cls == 2) {
            std::vector<std::string> wrong;
            for (const auto& path : a.standard)
                if (!planned(path) || exists(path))
                    wrong.push_back(path + (planned(path) ? " stayed" : " not pre-selected"));
            add(c, "2.11 Containers and Group Containers", wrong.empty(),
                wrong.empty() ? who + ": container, widget container and group container removed"
                              : who + ": " + join(wrong));
        }
        // Class 8: the maker's shared folders stay; only this application's subfolders go.
        if (a.cls == 8) {
            std::vector<std::string> wrong;
            for (const std::string& shared :
                 {std::string("/Library/Application Support/") + a.maker,
                  home() + "/Library/Application Support/" + a.maker})
                if (const auto* cover = checkedCovering(items, shared))
                    wrong.push_back("pre-selected the whole " + cover->path);
            const MethodApp& sibling = volume_.app("com.lumenforge.Draw");
            for (const auto& path : sibling.own)
                if (under(s.before, {path}) != under(s.after, {path}))
                    wrong.push_back("touched the sibling's " + path);
            std::vector<std::string> ownSubfolders;
            for (const auto& path : a.own)
                if (path.find("/" + a.maker + "/") != std::string::npos)
                    ownSubfolders.push_back(path + (exists(path) ? " stayed" : " gone") +
                                            (planned(path)       ? " (pre-selected)"
                                             : items.count(path) ? " (listed unchecked)"
                                                                 : " (not listed)"));
            add(c, "1.3 shared vendor folder: only the app's own subfolder", wrong.empty(),
                (wrong.empty() ? who + ": shared folders and " + sibling.name + "'s files untouched"
                               : who + ": " + join(wrong, "; ")) +
                    "; its own subfolders: " + join(ownSubfolders));
        }
        // Trap E: the other application of the same name keeps everything.
        if (a.cls == 0) {
            const MethodApp& other = volume_.app("org.scribeproject.Scribe");
            std::vector<std::string> wrong;
            for (const auto& path : allowed(other))
                if (under(s.before, {path}) != under(s.after, {path}))
                    wrong.push_back(path);
            if (const auto* cover =
                    checkedCovering(items, home() + "/Library/Application Support/Scribe"))
                wrong.push_back("pre-selected " + cover->path + " (" + cover->evidence + ")");
            add(c, "2.17 distinguishes bundle identifiers", wrong.empty(),
                wrong.empty()
                    ? who + ": " + other.identifier + " and the shared name folder untouched"
                    : who + ": " + join(wrong, "; "));
        }

        // 1.9 / 2.13: an item the system does not let anyone move stays, named with why; the
        // rest of the removal goes on.
        if (a.cls == 6 && !lock_.path().empty()) {
            const auto account = accountOf(result, lock_.path());
            std::vector<std::string> wrong;
            if (s.run.exitCode < 0 || s.run.exitCode >= 128)
                wrong.push_back("crashed: exit " + std::to_string(s.run.exitCode));
            if (!account || account->reason.empty())
                wrong.push_back(lock_.path() + " stayed without a reason");
            for (const auto& path : a.standard)
                if (path != lock_.path() && exists(path) && planned(path))
                    wrong.push_back(path + " stayed as well");
            if (result.value("success", true))
                wrong.push_back("the result calls it a success");
            add(c, "1.9 permission errors handled", wrong.empty(),
                wrong.empty() ? who + ": " + lock_.path() + " stayed: " + account->text()
                              : who + ": " + join(wrong, "; "));
        }

        // After the removal, the result names each item that stayed with why: whatever the
        // plan listed, and every registration that keeps the application alive (launch jobs,
        // helpers, extensions, links, plug-ins), found before or only by looking again. It calls
        // the removal a success only when nothing it pre-selected stayed.
        {
            std::vector<std::string> critical = a.registrations;
            critical.insert(critical.end(), a.helpers.begin(), a.helpers.end());
            for (const auto& job : a.jobs)
                critical.insert(critical.end(), {job.plist, job.program});
            std::vector<std::string> silent;
            for (const auto& path : allowedPaths)
                if (exists(path) && s.before.count(path) && !accountOf(result, path) &&
                    (items.count(path) || underAny(path, critical)))
                    silent.push_back(path + (items.count(path) ? "" : " (never listed)"));
            for (const auto& path : critical)
                if (exists(path) && !accountOf(result, path) &&
                    std::find(silent.begin(), silent.end(), path) == silent.end() &&
                    std::find(silent.begin(), silent.end(), path + " (never listed)") ==
                        silent.end())
                    silent.push_back(path + (items.count(path) ? "" : " (never listed)"));
            std::vector<std::string> stayedChecked;
            for (const auto& [path, item] : items)
                if (item.checked && path.starts_with("/") && exists(path) &&
                    !accountOf(result, path))
                    stayedChecked.push_back(path);
            const bool success = result.value("success", false);
            if (success)
                for (const auto& [path, item] : items)
                    if (item.checked && path.starts_with("/") && exists(path))
                        silent.push_back("called a success while pre-selected " + path + " stayed");
            for (const auto& path : stayedChecked)
                silent.push_back(path + " pre-selected, stayed, not named");
            std::sort(silent.begin(), silent.end());
            silent.erase(std::unique(silent.begin(), silent.end()), silent.end());
            add(c, "2.14/3.10 leftovers reported after removal", silent.empty(),
                silent.empty() ? who + ": every item that stayed is named (result: " +
                                     result.value("resultName", "") + ")"
                               : who + ": " + join(silent, "; "));
        }

        // The listing of `analyze --leftovers` carries the plan's check state.
        if (s.analyzeJson && a.cls == 1) {
            std::vector<std::string> wrong;
            const json& list = s.analyzeJson->is_array()
                                   ? *s.analyzeJson
                                   : s.analyzeJson->value("leftovers", json::array());
            for (const auto& f : list) {
                std::string p = f.value("path", "");
                if (p.starts_with("~/"))
                    p = home() + p.substr(1);
                const auto it = items.find(p);
                if (!f.contains("checked"))
                    wrong.push_back(p + " without a check state");
                else if (it != items.end() && f.at("checked").get<bool>() != it->second.checked)
                    wrong.push_back(p + " checked differently from the plan");
            }
            add(c, "2.15/2.16 analyze --leftovers shows the plan's check state", wrong.empty(),
                wrong.empty() ? who + ": every item with its check state"
                              : who + ": " +
                                    join(std::vector<std::string>(
                                             wrong.begin(),
                                             wrong.begin() + std::min<size_t>(wrong.size(), 6)),
                                         "; "));
        }
    }

    // 3.9: the application's data goes, the application, the maker's shared folders and the
    // user's files stay.
    void reset(const MethodApp& a) {
        const Listing before = listVolume(d_);
        const ProgramOutput run = cli({"reset", a.bundle, "--yes", "--json"}, true);
        const Listing after = listVolume(d_);
        // Its settings, caches and logs go; the subfolder it keeps in its maker's shared folder
        // is reported, not required.
        std::vector<std::string> wrong, notes;
        for (const auto& path : a.standard) {
            if (!d_.vol().exists(path))
                continue;
            if (path.find("/" + a.maker + "/") != std::string::npos)
                notes.push_back(path + " stayed");
            else
                wrong.push_back(path + " stayed");
        }
        if (!d_.vol().exists(a.bundle + "/Contents/Info.plist"))
            wrong.push_back("the application went");
        for (const auto& path : gone(before, after))
            if (!underAny(path, a.own))
                wrong.push_back("removed " + path);
        std::sort(wrong.begin(), wrong.end());
        add("8", "3.9 reset", wrong.empty() && run.exitCode == 0,
            a.name + ": exit " + std::to_string(run.exitCode) +
                (notes.empty() ? "" : " (" + join(notes) + ")") +
                (wrong.empty() ? ", its data gone, the application and the shared folders kept"
                               : ": " +
                                     join(std::vector<std::string>(
                                              wrong.begin(),
                                              wrong.begin() + std::min<size_t>(wrong.size(), 8)),
                                          "; ") +
                                     "\n" + excerpt(run.out)));
    }

    // 2.12: the leftovers of an application removed by hand are found by its identifier and
    // removed; nothing else goes.
    void orphans(const MethodApp& a) {
        const ProgramOutput list = cli({"orphans", "--json"});
        const auto listed = parsed(list);
        std::vector<std::string> found;
        if (listed)
            for (const auto& former :
                 listed->is_array() ? *listed : listed->value("formerApplications", json::array()))
                if (former.value("identifier", "") == a.identifier)
                    for (const auto& item : former.value("items", json::array())) {
                        std::string p = item.value("path", "");
                        if (p.starts_with("~/"))
                            p = home() + p.substr(1);
                        if (item.value("checked", false))
                            found.push_back(p);
                    }
        std::vector<std::string> missed;
        for (const auto& path : a.standard)
            if (!underAny(path, found))
                missed.push_back(path);
        const Listing before = listVolume(d_);
        const ProgramOutput run =
            cli({"orphans", "--remove", a.identifier, "--yes", "--json"}, true);
        const Listing after = listVolume(d_);
        std::vector<std::string> wrong;
        for (const auto& path : a.standard)
            if (d_.vol().exists(path))
                wrong.push_back(path + " stayed");
        for (const auto& path : gone(before, after))
            if (!underAny(path, a.own))
                wrong.push_back("removed " + path);
        for (const auto& path : a.userData)
            if (under(before, {path}) != under(after, {path}))
                wrong.push_back("touched the user's " + path);
        std::sort(wrong.begin(), wrong.end());
        add("9", "2.12 finds leftovers without the .app", listed && missed.empty(),
            a.name + ": " +
                (listed ? std::to_string(found.size()) + " pre-selected items found"
                        : "no JSON from orphans: " + excerpt(list.out)) +
                (missed.empty() ? "" : "; missed: " + join(missed)));
        add("9", "1.1 precision 100%", wrong.empty() && run.exitCode == 0,
            a.name + " (orphans --remove): exit " + std::to_string(run.exitCode) +
                (wrong.empty() ? ", its leftovers gone, traps untouched"
                               : ": " +
                                     join(std::vector<std::string>(
                                              wrong.begin(),
                                              wrong.begin() + std::min<size_t>(wrong.size(), 8)),
                                          "; ") +
                                     "\n" + excerpt(run.out)));
    }

    // 1.9: every command ended on its own with an answer (no crash, no signal).
    void stability() {
        std::vector<std::string> crashed;
        for (const auto& [command, out] : runs_)
            if (out.exitCode < 0 || out.exitCode >= 128)
                crashed.push_back(command + ": exit " + std::to_string(out.exitCode));
        add("all", "1.9 stability", crashed.empty(),
            crashed.empty() ? std::to_string(runs_.size()) + " commands, none crashed"
                            : join(crashed, "; "));
    }

    // The verdicts, and every command with its output, for bench/method_scorecard.py and
    // for whoever checks a verdict.
    void writeScorecard() const {
        const char* file = std::getenv("VENDREL_METHOD_SCORECARD");
        if (!file || !*file)
            return;
        json out = {{"verdicts", json::array()}, {"runs", json::array()}};
        for (const auto& v : verdicts)
            out["verdicts"].push_back({{"class", v.cls},
                                       {"criterion", v.criterion},
                                       {"pass", v.pass},
                                       {"detail", v.detail}});
        for (const auto& [command, run] : runs_)
            out["runs"].push_back(
                {{"command", command}, {"exitCode", run.exitCode}, {"output", run.out}});
        std::ofstream(file) << out.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    }

    TestServer server_;  // the removal database and the reports: nothing is served
    DaemonVolume d_;
    method::MethodVolume volume_ = method::buildMethodVolume(d_.vol());
    std::unique_ptr<Child> syncbay_;
    std::vector<std::unique_ptr<Child>> agents_;
    // An item made immutable for the run, unlocked again before the volume goes (also when
    // the run ends early).
    class Lock {
      public:
        void lock(const TempVolume& vol, const std::string& logical) {
            host_ = vol.host(logical);
            if (std::system(("chattr +i '" + host_ + "' 2>/dev/null").c_str()) == 0)
                path_ = logical;
            else
                host_.clear();
        }
        ~Lock() {
            if (!host_.empty())
                (void)std::system(("chattr -i '" + host_ + "'").c_str());
        }
        const std::string& path() const { return path_; }  // empty when nothing is locked

      private:
        std::string host_, path_;
    };
    Lock lock_;
    std::vector<std::pair<std::string, ProgramOutput>> runs_;
};

// Each class on a volume of its own, with every other application installed beside it.
void expectClass(const std::string& cls) {
    std::unique_ptr<MethodRun> run;
    try {
        run = std::make_unique<MethodRun>(cls);
    } catch (const std::exception& e) {
        FAIL() << "the method's volume could not be run: " << e.what();
    }
    int seen = 0;
    for (const auto& v : run->verdicts) {
        if (v.cls != cls && v.cls != "all")
            continue;
        ++seen;
        SCOPED_TRACE(v.criterion);
        EXPECT_TRUE(v.pass) << v.criterion << "\n" << v.detail;
    }
    EXPECT_GT(seen, 1) << "no criterion was judged for class " << cls;
}

TEST(FieldMethod, Class1DraggedInApplicationWithTrapsABC) {
    expectClass("1");
}
TEST(FieldMethod, Class2AppStoreSandbox) {
    expectClass("2");
}
TEST(FieldMethod, Class3SimplePackage) {
    expectClass("3");
}
TEST(FieldMethod, Class4PackageWithDaemonHelperPlugInsInputMethod) {
    expectClass("4");
}
TEST(FieldMethod, Class5LaunchJobsLoginItemBrowserExtensions) {
    expectClass("5");
}
TEST(FieldMethod, Class6PrivilegedHelperAndALockedItem) {
    expectClass("6");
}
TEST(FieldMethod, Class7VpnProfilesAndExtensions) {
    expectClass("7");
}
TEST(FieldMethod, Class8FamilySharedFolderTrapDAndReset) {
    expectClass("8");
}
TEST(FieldMethod, Class9LeftoversOfAnApplicationRemovedByHand) {
    expectClass("9");
}
TEST(FieldMethod, TrapESameNameOtherIdentifier) {
    expectClass("E");
}

// The protocol's own order: every class removed one after another on one volume. What one
// removal leaves must not trouble the next; no command crashes. The verdicts of the classes
// are the tests above; this run is the one the scorecard prints.
TEST(FieldMethod, EveryClassOneAfterAnother) {
    std::unique_ptr<MethodRun> run;
    try {
        run = std::make_unique<MethodRun>();
    } catch (const std::exception& e) {
        FAIL() << "the method's volume could not be run: " << e.what();
    }
    std::set<std::string> classes;
    for (const auto& v : run->verdicts) {
        classes.insert(v.cls);
        if (v.cls != "all")
            continue;
        SCOPED_TRACE(v.criterion);
        EXPECT_TRUE(v.pass) << v.criterion << "\n" << v.detail;
    }
    EXPECT_EQ(classes,
              (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "E", "all"}));
}

}  // namespace
}  // namespace vendrel::test
