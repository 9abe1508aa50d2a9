// Stopping applications (real processes on temporary volumes), the OS generation and the
// link-or-alias test.
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "common/files.h"
#include "common/journal.h"
#include "common/processes.h"
#include "common/removal_context.h"
#include "common/system_info.h"
#include "platform/process.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using platform::plist::Dictionary;
using test::Child;
using test::TempVolume;

struct Bundle {
    const char* path;
    Dictionary info;
    const char* executable;
};

// Started in this order, so the workspace lists them in this order.
const Bundle kFleet[] = {
    {"/Applications/Foo.app", {{"CFBundleName", "Foo"}}, "Foo"},
    {"/Applications/Foo.app/Contents/Helpers/FooHelper.app",
     {{"CFBundleName", "Foo Helper"}},
     "FooHelper"},
    {"/Applications/Copy/Foo.app", {{"CFBundleName", "Foo"}}, "Foo"},
    {"/Applications/Bar.app",
     {{"CFBundleName", "Bar"}, {"CFBundleDisplayName", "Bar Deluxe"}},
     "barexe"},
    {"/Applications/Nameless.app", {{"CFBundleExecutable", "Nameless"}}, "Nameless"},
    {"/Applications/It's \"quoted\".app", {{"CFBundleName", "It's \"quoted\"\n名前"}}, "q"},
};

// A volume with every bundle of kFleet running.
struct Fleet {
    TempVolume vol;
    std::vector<std::unique_ptr<Child>> children;

    Fleet() {
        for (const Bundle& b : kFleet) {
            vol.makeBundle(b.path, b.info, /*binary=*/children.size() % 2 == 1);
            const std::string exe = std::string(b.path) + "/Contents/MacOS/" + b.executable;
            test::installProgram(vol, exe);
            children.push_back(std::make_unique<Child>(vol.host(exe)));
        }
    }

    // Exactly the processes at `killed` ended by SIGKILL; every other one still runs.
    void expectOnlyKilled(const std::set<size_t>& killed) {
        for (size_t i : killed) {
            EXPECT_TRUE(children[i]->killedWithin(std::chrono::seconds(10))) << kFleet[i].path;
        }
        if (killed.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (size_t i = 0; i < children.size(); ++i) {
            if (!killed.count(i)) {
                EXPECT_TRUE(children[i]->running()) << kFleet[i].path;
            }
        }
    }
};

using Strings = std::vector<std::string>;

TEST(StopApplications, OnlyTheRightProcessesDie) {
    struct Row {
        const char* what;
        std::function<bool(RemovalContext&)> call;
        bool answer;
        std::set<size_t> killed;
    };
    const Row rows[] = {
        // By name: the first match in the workspace's list only, case-insensitively.
        {"name foo", [](RemovalContext& c) { return processes::killByName(c, "foo"); }, true, {0}},
        {"name BAR", [](RemovalContext& c) { return processes::killByName(c, "BAR"); }, true, {3}},
        {"hostile name",
         [](RemovalContext& c) { return processes::killByName(c, "it's \"QUOTED\"\n名前"); },
         true,
         {5}},
        // Never by the executable's file name or the display name; a bundle without
        // CFBundleName is never stopped by name.
        {"executable name",
         [](RemovalContext& c) { return processes::killByName(c, "barexe"); },
         false,
         {}},
        {"display name",
         [](RemovalContext& c) { return processes::killByName(c, "Bar Deluxe"); },
         false,
         {}},
        {"nameless",
         [](RemovalContext& c) { return processes::killByName(c, "Nameless"); },
         false,
         {}},
        {"absent name",
         [](RemovalContext& c) { return processes::killByName(c, std::nullopt); },
         false,
         {}},
        // By folder: every application whose bundle path contains it, case-insensitively.
        {"folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications/Foo.app"); },
         true,
         {0, 1}},
        {"folder other case",
         [](RemovalContext& c) { return processes::killInFolder(c, "/applications/FOO.APP"); },
         true,
         {0, 1}},
        {"vendor folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications/Copy"); },
         true,
         {2}},
        {"folder nothing runs in",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications/None.app"); },
         true,
         {}},
        {"absent folder",
         [](RemovalContext& c) { return processes::killInFolder(c, std::nullopt); },
         false,
         {}},
        // A folder that holds everything would force-quit every application: refused.
        {"root folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/"); },
         true,
         {}},
        {"Applications folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications"); },
         true,
         {}},
        {"empty folder",
         [](RemovalContext& c) { return processes::killInFolder(c, ""); },
         true,
         {}},
        // By a list of folders.
        {"folder list",
         [](RemovalContext& c) {
             return processes::killInFolders(
                 c, Strings{"/Applications/Bar.app", "/Applications/Foo.app"});
         },
         true,
         {0, 1, 3}},
        {"overlapping folders",
         [](RemovalContext& c) {
             return processes::killInFolders(
                 c, Strings{"/Applications/Foo.app", "/Applications/Foo.app/Contents/Helpers"});
         },
         true,
         {0, 1}},
        {"list with a guarded folder",
         [](RemovalContext& c) {
             return processes::killInFolders(c, Strings{"/", "/Applications/Copy/Foo.app"});
         },
         true,
         {2}},
        {"empty list",
         [](RemovalContext& c) { return processes::killInFolders(c, Strings{}); },
         false,
         {}},
        {"absent list",
         [](RemovalContext& c) { return processes::killInFolders(c, std::nullopt); },
         false,
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Fleet fleet;
        auto context = RemovalContext::forProcess(Mode::User);
        EXPECT_EQ(r.call(context), r.answer);
        fleet.expectOnlyKilled(r.killed);
    }
}

TEST(StopApplications, NothingRunningAnswersAsSpecifiedForEachOperation) {
    TempVolume vol;
    auto context = RemovalContext::forProcess(Mode::User);
    EXPECT_FALSE(processes::killByName(context, "Foo"));
    EXPECT_TRUE(processes::killInFolder(context, "/Applications/Foo.app"));
    EXPECT_TRUE(processes::killInFolders(context, Strings{"/Applications/Foo.app"}));
}

TEST(StopApplications, StoppingIsJournalledAndADryRunStopsNothing) {
    {
        Fleet fleet;
        auto context = RemovalContext::forProcess(Mode::User);
        EXPECT_TRUE(processes::killByName(context, "Bar"));
        fleet.expectOnlyKilled({3});
        auto entries = context.journal.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].action, JournalAction::ProcessStopped);
        EXPECT_EQ(entries[0].subject, "/Applications/Bar.app");
        EXPECT_EQ(entries[0].detail, std::to_string(fleet.children[3]->pid()));
        EXPECT_FALSE(entries[0].dryRun);
    }
    {
        Fleet fleet;
        auto context = RemovalContext::forProcess(Mode::User, /*dryRun=*/true);
        EXPECT_TRUE(processes::killByName(context, "Foo"));
        EXPECT_TRUE(processes::killInFolder(context, "/Applications"));
        EXPECT_TRUE(processes::killInFolder(context, "/Applications/Foo.app"));
        fleet.expectOnlyKilled({});
        Strings stopped;
        for (const auto& e : context.journal.entries()) {
            if (e.action == JournalAction::ProcessStopped) {
                EXPECT_TRUE(e.dryRun);
                stopped.push_back(e.subject);
            }
        }
        EXPECT_EQ(stopped, (Strings{"/Applications/Foo.app", "/Applications/Foo.app",
                                    "/Applications/Foo.app/Contents/Helpers/FooHelper.app"}));
    }
}

// Whether the workspace still lists the process as a running application.
bool listed(int pid) {
    for (const auto& app : platform::runningApplications())
        if (app.pid == pid)
            return true;
    return false;
}

// At real time, each operation returns only when what it stopped has ended. The children are
// not reaped yet (zombies): they no longer run, and the workspace no longer lists them.
TEST(StopApplications, WhatWasStoppedHasEndedWhenTheCallReturns) {
    test::ScopedEnv realTime("VENDREL_TIME_SCALE", "1");
    struct Row {
        const char* what;
        std::function<bool(RemovalContext&)> call;
        std::set<size_t> killed;
    };
    const Row rows[] = {
        {"by name", [](RemovalContext& c) { return processes::killByName(c, "Foo"); }, {0}},
        {"in a folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications/Foo.app"); },
         {0, 1}},
        {"in folders",
         [](RemovalContext& c) {
             return processes::killInFolders(
                 c, Strings{"/Applications/Bar.app", "/Applications/Copy"});
         },
         {2, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Fleet fleet;
        for (const auto& child : fleet.children)
            ASSERT_TRUE(listed(child->pid()));
        auto context = RemovalContext::forProcess(Mode::User);
        EXPECT_TRUE(r.call(context));
        for (size_t i = 0; i < fleet.children.size(); ++i)
            EXPECT_EQ(listed(fleet.children[i]->pid()), !r.killed.count(i)) << kFleet[i].path;
        fleet.expectOnlyKilled(r.killed);
    }
}

// A process that does not end when it is stopped (here one held at its exit by a tracer, as a
// debugger would hold it) keeps the call no longer than its bound: the call returns while the
// process still runs, having said that it stopped it.
TEST(StopApplications, AProcessThatDoesNotEndDoesNotHoldTheCall) {
    struct Row {
        const char* what;
        std::function<bool(RemovalContext&)> call;
    };
    const Row rows[] = {
        {"by name", [](RemovalContext& c) { return processes::killByName(c, "Foo"); }},
        {"in a folder",
         [](RemovalContext& c) { return processes::killInFolder(c, "/Applications/Foo.app"); }},
        {"in folders",
         [](RemovalContext& c) {
             return processes::killInFolders(c, Strings{"/Applications/Foo.app"});
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TempVolume vol;
        vol.makeBundle("/Applications/Foo.app", {{"CFBundleName", "Foo"}});
        test::installProgram(vol, "/Applications/Foo.app/Contents/MacOS/Foo");
        Child foo(vol.host("/Applications/Foo.app/Contents/MacOS/Foo"));
        const int pid = foo.pid();
        ASSERT_TRUE(listed(pid));
        const auto options = reinterpret_cast<void*>(uintptr_t{PTRACE_O_TRACEEXIT});
        if (::ptrace(PTRACE_SEIZE, pid, nullptr, options) != 0)
            GTEST_SKIP() << "this test cannot trace its child";

        auto context = RemovalContext::forProcess(Mode::User);
        EXPECT_TRUE(r.call(context));
        // The signal arrived: the process stopped at its exit, where the tracer holds it.
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, __WALL), pid);
        EXPECT_TRUE(WIFSTOPPED(status));
        EXPECT_EQ(status >> 8, SIGTRAP | (PTRACE_EVENT_EXIT << 8));
        EXPECT_TRUE(listed(pid)) << "held, it still runs";
        const auto entries = context.journal.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].action, JournalAction::ProcessStopped);

        // Let go, it ends.
        ASSERT_EQ(::ptrace(PTRACE_DETACH, pid, nullptr, nullptr), 0);
        EXPECT_TRUE(foo.killedWithin(std::chrono::seconds(10)));
        EXPECT_FALSE(listed(pid));
    }
}

TEST(OSVersion, GenerationFromTheVolumesSystemVersion) {
    struct Row {
        const char* productVersion;  // nullptr: no SystemVersion.plist
        const char* text;
    };
    const Row rows[] = {
        {"10.6.8", "Mac OS X 10.8.x"},        {"10.8.5", "Mac OS X 10.8.x"},
        {"10.9", "Mac OS X 10.9.x"},          {"10.10.5", "Mac OS X 10.10.x"},
        {"10.11.6", "Mac OS X 10.11.x"},      {"10.12", "Mac OS X 10.12.x later"},
        {"14.2.1", "Mac OS X 10.12.x later"}, {nullptr, "Mac OS X 10.12.x later"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.productVersion ? r.productVersion : "(none)");
        TempVolume vol;
        if (r.productVersion) {
            vol.write("/System/Library/CoreServices/SystemVersion.plist",
                      test::binaryPlist(
                          {{"ProductName", "Mac OS X"}, {"ProductVersion", r.productVersion}}));
        }
        EXPECT_EQ(system::osVersion(), r.text);
    }
}

TEST(SymbolicLinkOrAlias, LinksDanglingOrNotAndAliasFilesOnly) {
    TempVolume vol;
    vol.write("/d/plain", "text");
    vol.mkdir("/d/folder");
    vol.makeBundle("/d/Bundle.app", {{"CFBundleName", "B"}});
    vol.symlink("plain", "/d/link");
    vol.symlink("gone", "/d/dangling");
    vol.symlink("folder", "/d/folderlink");
    vol.write("/d/alias", std::string("book\0\0\0\0mark\0\0\0\0", 16) + std::string(100, '\0'));
    vol.write("/d/almost", "book and mark");
    vol.write("/d/short", "book");
    struct Row {
        const char* path;
        bool answer;
    };
    const Row rows[] = {
        {"/d/missing", false},    {"/d/plain", false}, {"/d/folder", false},
        {"/d/Bundle.app", false}, {"/d/link", true},   {"/d/dangling", true},
        {"/d/folderlink", true},  {"/d/alias", true},  {"/d/almost", false},
        {"/d/short", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(files::isLinkOrAlias(r.path), r.answer);
    }
}

}  // namespace
}  // namespace vendrel
