// A removal deleted at once keeps its history, on a real temporary volume: every item it took
// (the user's, and the system's under root's own record) is recorded as deleted, a restore
// puts nothing back and says that they cannot come back, and `history` and `restore` through
// the real program say the same. Records written before deletions were recorded read and
// restore as they did; a "Deleted" mark that is neither yes nor no loses nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>

#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_history.h"
#include "common/removal_plan.h"
#include "platform/fs.h"
#include "platform/plist.h"
#include "platform/trash.h"
#include "tests/support/env.h"
#include "tests/support/vendrel_command.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

namespace pl = platform::plist;
using Clock = std::chrono::system_clock;
using removal_history::Deletion;
using test::TempVolume;

const std::string kApp = "/Applications/Foo.app";
const std::string kId = "com.foo.Foo";
const std::string kSystemFolder = "/Library/Application Support/Foo";

std::set<std::string> originals(const std::vector<removal_history::Item>& items) {
    std::set<std::string> out;
    for (const auto& i : items)
        out.insert(i.originalPath);
    return out;
}

// What lies in a Trash besides its put-back records.
std::vector<std::string> trashContents(const std::string& trash) {
    std::vector<std::string> names;
    for (const auto& name : platform::fs::contentsOfDirectory(trash))
        if (name != ".Vendrel-PutBack")
            names.push_back(name);
    return names;
}

class DeletedAtOnce : public ::testing::Test {
  protected:
    void SetUp() override {
        vol.makeBundle(kApp, {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", kId}});
        vol.write(vol.home() + "/Library/Caches/" + kId + "/Cache.db", "cache");
        vol.write(vol.home() + "/Library/Preferences/" + kId + ".plist", "<plist/>");
        vol.write(kSystemFolder + "/state", "state");
        vol.mkdir("/private/var/root/.Trash");
        vol.mkdir(vol.home() + "/.Trash");
    }

    // Vendrel run as root for the user: the user's items under the user's record, the system
    // folder under root's.
    outcome::Removal removeAtOnce() {
        plan::Inputs in;
        in.installPath = kApp;
        in.appName = "Foo";
        in.bundleId = kId;
        in.userHome = vol.home();
        const plan::Plan p = plan::build(in);
        EXPECT_TRUE(p.find(kSystemFolder) && p.find(kSystemFolder)->checked);
        RemovalContext context(Mode::Root, "/private/var/root", vol.home());
        context.deleteAtOnce = true;
        executor::Options options;
        options.asRoot = true;
        return executor::execute(p, context, options);
    }

    // A record as a removal that knew nothing of deletions wrote it, with `items`.
    void writeRecord(const std::string& id, pl::Array items) const {
        vol.write(vol.home() + "/Library/Application Support/Vendrel/Removals/" + id + ".plist",
                  pl::toXml(pl::Value(pl::Dictionary{{"AppName", "Old"},
                                                     {"InstallPath", "/Applications/Old.app"},
                                                     {"Started", 1.0},
                                                     {"Ended", 2.0},
                                                     {"Finished", true},
                                                     {"Items", std::move(items)}})));
    }

    TempVolume vol;
    test::ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
};

TEST_F(DeletedAtOnce, IsRecordedItemByItemAndRestorePutsNothingBack) {
    const outcome::Removal out = removeAtOnce();
    ASSERT_TRUE(out.bundleGone);
    ASSERT_FALSE(out.historyId.empty()) << "the removal is in the history";
    std::set<std::string> gone;
    for (const auto& g : out.removed) {
        EXPECT_EQ(g.where, outcome::Destination::Deleted) << g.path;
        gone.insert(g.path);
    }
    ASSERT_TRUE(gone.count(kApp) && gone.count(kSystemFolder));

    // The user's record and root's, which names it, hold exactly what went, each deleted.
    const auto removals = removal_history::load(vol.home());
    ASSERT_EQ(removals.size(), 1u);
    const auto& removal = removals[0];
    EXPECT_EQ(removal.id, out.historyId);
    EXPECT_TRUE(removal.finished);
    EXPECT_TRUE(removal_history::deletedAtOnce(removal));
    const auto daemonRecords = removal_history::loadDaemonRecords(vol.home());
    ASSERT_EQ(daemonRecords.size(), 1u);
    EXPECT_EQ(daemonRecords[0].forRemoval, out.historyId);
    EXPECT_EQ(originals(daemonRecords[0].items), std::set<std::string>{kSystemFolder});
    std::set<std::string> recorded = originals(removal.items);
    recorded.insert(kSystemFolder);
    EXPECT_EQ(recorded, gone) << "the history counts what the result counts";
    for (const auto* record : {&removal, &daemonRecords[0]})
        for (const auto& item : record->items) {
            SCOPED_TRACE(item.originalPath);
            EXPECT_TRUE(item.deleted());
            EXPECT_TRUE(item.trashedPath.empty());
            EXPECT_FALSE(item.intentOnly());
        }

    // Something new at the bundle's place since is not the removal's to claim as put back.
    vol.makeBundle(kApp, {{"CFBundleName", "Foo"}, {"CFBundleIdentifier", kId}});
    const auto report = removal_history::restore(removal, Clock::now(), vol.home());
    EXPECT_TRUE(report.restored.empty());
    EXPECT_TRUE(report.alreadyInPlace.empty());
    EXPECT_TRUE(report.notRestored.empty());
    EXPECT_TRUE(report.inRootTrash.empty());
    EXPECT_EQ(originals(report.deleted), gone);
    EXPECT_EQ(trashContents(vol.home() + "/.Trash"), std::vector<std::string>{});
    EXPECT_EQ(trashContents("/private/var/root/.Trash"), std::vector<std::string>{});
    EXPECT_FALSE(vol.exists(kSystemFolder));
}

// The mark is written before the deletion begins; a deletion that failed takes it out again,
// and a removal cut short leaves the last announced item, still in place, in place.
TEST_F(DeletedAtOnce, TheRecordIsWrittenAheadOfEachDeletion) {
    const std::string a = vol.home() + "/Library/Caches/" + kId;
    const std::string b = vol.home() + "/Library/Preferences/" + kId + ".plist";
    std::string id;
    {
        removal_history::Recorder recorder(vol.home(), "Foo", kApp, Clock::now());
        id = recorder.id();
        recorder.willDelete(kApp);
        recorder.willDelete(a);
        recorder.notDeleted(a);  // it refused: still there
        recorder.willDelete(b);  // cut short before the deletion
        EXPECT_TRUE(recorder.durable());
    }
    const auto removals = removal_history::load(vol.home());
    ASSERT_EQ(removals.size(), 1u);
    const auto& removal = removals[0];
    EXPECT_EQ(removal.id, id);
    EXPECT_FALSE(removal.finished);
    ASSERT_EQ(removal.items.size(), 2u);
    EXPECT_EQ(removal.items[0].originalPath, kApp);
    EXPECT_EQ(removal.items[1].originalPath, b);
    EXPECT_TRUE(removal.items[0].deleted() && removal.items[1].deleted());

    ASSERT_TRUE(platform::fs::removeItem(kApp));  // its deletion went through
    const auto report = removal_history::restore(removal, Clock::now(), vol.home());
    EXPECT_EQ(originals(report.deleted), std::set<std::string>{kApp});
    EXPECT_EQ(originals(report.alreadyInPlace), std::set<std::string>{b});
    EXPECT_TRUE(report.notRestored.empty());
}

// Items of a record written before deletions were recorded (no "Deleted"), or with a no, go
// back as they always did. A mark that is neither yes nor no leaves its item where it is,
// reported, and every other item of the record still goes back.
TEST_F(DeletedAtOnce, OlderRecordsRestoreAsBeforeAndAnUnreadableMarkLosesNothing) {
    struct Case {
        const char* name;
        std::optional<pl::Value> mark;
        Deletion read;
        bool putBack;
    };
    const std::vector<Case> cases = {
        {"none", std::nullopt, Deletion::No, true},
        {"no", pl::Value(false), Deletion::No, true},
        {"text", pl::Value(std::string("yes")), Deletion::Unreadable, false},
        {"number", pl::Value(int64_t{1}), Deletion::Unreadable, false},
    };
    pl::Array items;
    std::map<std::string, std::string> trashedOf;
    for (const auto& c : cases) {
        const std::string path = vol.home() + "/Documents/" + c.name + ".txt";
        vol.write(path, c.name);
        const auto moved = platform::trash::moveToTrash(path);
        ASSERT_TRUE(moved.moved) << moved.error;
        trashedOf[path] = moved.trashedPath;
        pl::Dictionary item{{"OriginalPath", path}, {"TrashedPath", moved.trashedPath}};
        if (c.mark)
            item["Deleted"] = *c.mark;
        items.emplace_back(std::move(item));
    }
    writeRecord("1000", std::move(items));

    const auto removals = removal_history::load(vol.home());
    ASSERT_EQ(removals.size(), 1u);
    ASSERT_EQ(removals[0].items.size(), cases.size());
    EXPECT_FALSE(removal_history::deletedAtOnce(removals[0]));
    const auto report = removal_history::restore(removals[0], Clock::now(), vol.home());
    EXPECT_TRUE(report.deleted.empty());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto& item = removals[0].items[i];
        EXPECT_EQ(item.deletion, c.read);
        EXPECT_EQ(item.trashedPath, trashedOf[item.originalPath]);
        EXPECT_EQ(vol.exists(item.originalPath), c.putBack);
        EXPECT_EQ(vol.exists(item.trashedPath), !c.putBack) << "left in the Trash, not lost";
        const bool reported =
            std::any_of(report.notRestored.begin(), report.notRestored.end(),
                        [&](const auto& n) { return n.first.originalPath == item.originalPath; });
        EXPECT_EQ(reported, !c.putBack);
    }
}

// Through the real program: `history` lists the removal with its items deleted (the lines of
// items moved to the Trash as they were), and `restore` says that nothing of it can come back,
// without success.
TEST_F(DeletedAtOnce, HistoryAndRestoreThroughTheProgram) {
    const std::string kept = vol.home() + "/Documents/kept.txt";
    vol.write(kept, "kept");
    const auto moved = platform::trash::moveToTrash(kept);
    ASSERT_TRUE(moved.moved);
    writeRecord("1000", pl::Array{pl::Dictionary{{"OriginalPath", kept},
                                                 {"TrashedPath", moved.trashedPath}}});
    const outcome::Removal out = removeAtOnce();
    ASSERT_FALSE(out.historyId.empty());

    const auto text = test::runVendrel({"history"});
    ASSERT_EQ(text.exitCode, 0) << text.out;
    EXPECT_NE(text.out.find("    " + kept + " -> " + moved.trashedPath + "\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("    " + kApp + " (deleted at once)\n"), std::string::npos) << text.out;

    const auto json = test::runVendrel({"history", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.out;
    const auto list = test::jsonOutput(json.out);
    ASSERT_EQ(list.size(), 2u) << json.out;
    EXPECT_FALSE(list[0]["items"][0].contains("deleted")) << "a moved item reads as before";
    EXPECT_EQ(list[1]["id"], out.historyId);
    for (const auto& item : list[1]["items"]) {
        EXPECT_EQ(item["deleted"], true) << item.dump();
        EXPECT_TRUE(item["trashedPath"].is_null()) << item.dump();
    }

    const auto restore = test::runVendrel({"restore", "--id", out.historyId}, true);
    EXPECT_EQ(restore.exitCode, 1) << restore.out;
    EXPECT_NE(restore.out.find("  deleted at once, cannot be put back: " + kApp + "\n"),
              std::string::npos)
        << restore.out;
    EXPECT_NE(restore.out.find("Nothing of it can be put back"), std::string::npos) << restore.out;
    EXPECT_EQ(restore.out.find("\n  put back: "), std::string::npos) << restore.out;
    EXPECT_FALSE(vol.exists(kApp));
}

}  // namespace
}  // namespace vendrel
