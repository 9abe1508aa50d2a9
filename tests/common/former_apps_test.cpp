// Leftovers of removed applications: the fixture of real applications with some of them
// removed by hand (bundle deleted, or dragged to the Trash), their leftovers left in every
// place, next to installed siblings, vendors with near identifiers, the user's documents
// named after them, Apple's own items and dead jobs that are not theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "common/former_apps.h"
#include "platform/package_receipts.h"
#include "platform/strings.h"
#include "tests/support/real_apps.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using test::TempVolume;
namespace stdfs = std::filesystem;

std::string plistOf(const std::vector<std::pair<std::string, std::string>>& keys) {
    return fixture::detail::plistXml(keys);
}

// A fixture volume with `removed` applications gone: those in `trashed` lie in the user's
// Trash, the others were deleted. Returns each removed application's leftovers by identifier,
// and what must stay out of every list.
struct RemovedFixture {
    std::map<std::string, std::set<std::string>> truth;  // identifier: its leftovers
    std::set<std::string> mustStay;                      // installed apps' items, traps
};

RemovedFixture removeByHand(const TempVolume& vol, const std::string& json,
                            const std::set<std::string>& removed,
                            const std::set<std::string>& trashed) {
    const auto apps = fixture::buildRealAppsVolume(json, vol.root(), vol.home());
    RemovedFixture out;
    for (const auto& app : apps.apps) {
        if (removed.count(app.name) == 0) {
            out.mustStay.insert(app.items.begin(), app.items.end());
            continue;
        }
        auto& truth = out.truth[app.identifier];
        truth.insert(app.items.begin(), app.items.end());
        const std::string bundle = vol.host(app.bundle);
        if (trashed.count(app.name) != 0)
            stdfs::rename(bundle, vol.host(vol.home() + "/.Trash/" +
                                           stdfs::path(app.bundle).filename().string()));
        else
            stdfs::remove_all(bundle);
    }
    out.mustStay.insert(apps.keep.begin(), apps.keep.end());
    return out;
}

struct Score {
    size_t truePositives = 0, listed = 0, expected = 0;
    std::vector<std::string> wrong, missed;
    double precision() const { return listed ? double(truePositives) / double(listed) : 1.0; }
    double recall() const { return expected ? double(truePositives) / double(expected) : 1.0; }
};

// An item counts as right only when it is listed under the application it belongs to. Items
// of a removed application that a sibling still installed shares are not expected.
Score score(const std::vector<former_apps::FormerApp>& found, const RemovedFixture& fx) {
    Score s;
    std::set<std::string> listed;
    for (const auto& app : found) {
        for (const auto& item : app.items) {
            ++s.listed;
            listed.insert(item.path);
            bool right = false;
            for (const auto& [id, truth] : fx.truth)
                if (platform::lowercaseString(id) == platform::lowercaseString(app.identifier) ||
                    leftovers::identifierMatches(id, app.identifier))
                    right = right || truth.count(item.path) > 0;
            if (right)
                ++s.truePositives;
            else
                s.wrong.push_back(app.identifier + ": " + item.path);
        }
    }
    for (const auto& [id, truth] : fx.truth) {
        for (const auto& path : truth) {
            ++s.expected;
            bool covered = listed.count(path) > 0;
            for (const auto& l : listed)
                covered = covered || path.rfind(l + "/", 0) == 0;
            if (!covered)
                s.missed.push_back(id + ": " + path);
        }
    }
    return s;
}

void addTraps(const TempVolume& vol) {
    const std::string& h = vol.home();
    // The user's documents named after removed applications, and a dot-folder of the home.
    vol.write(h + "/Documents/Steam/screenshots.txt", "mine");
    vol.write(h + "/Documents/Spotify.txt", "mine");
    vol.write("/Users/Shared/Slack/export.zip", "mine");
    vol.write(h + "/.spotify/config", "mine");
    // Apple's own items, in several places.
    vol.write(h + "/Library/Preferences/com.apple.dock.plist", "apple");
    vol.write(h + "/Library/Caches/com.apple.dock/x", "apple");
    vol.write(h + "/Library/HTTPStorages/com.apple.dock/x", "apple");
    // A helper nested in an installed application, with data in several places of its own.
    vol.makeBundle(
        "/Applications/Rectangle.app/Contents/Library/LoginItems/Launcher.app",
        {{"CFBundleName", "Launcher"}, {"CFBundleIdentifier", "com.knollsoft.RectangleLauncher"}});
    vol.write(h + "/Library/Preferences/com.knollsoft.RectangleLauncher.plist", "x");
    vol.write(h + "/Library/Caches/com.knollsoft.RectangleLauncher/x", "x");
    // A container of an installed application under another folder name.
    vol.write(h + "/Library/Containers/6C1D7E0B-1111-4111-8111-000000000001/"
                  ".com.apple.containermanagerd.metadata.plist",
              plistOf({{"MCMMetadataIdentifier", "com.knollsoft.Rectangle"}}));
    // An old copy of an installed application in the Trash.
    vol.makeBundle(
        h + "/.Trash/Rectangle 2.app",
        {{"CFBundleName", "Rectangle"}, {"CFBundleIdentifier", "com.knollsoft.Rectangle"}});
    // A job whose program lies on a volume that is not mounted.
    vol.write("/Library/LaunchDaemons/net.backupvendor.agent.plist",
              plistOf({{"Label", "net.backupvendor.agent"},
                       {"Program", "/Volumes/Backup/Backup Agent.app/Contents/MacOS/agent"}}));
    // A receipt of an installed application, and one of Apple's: their payloads are in place.
    namespace receipts = platform::receipts;
    using receipts::EntryType;
    receipts::writeReceipt(
        {"com.knollsoft.Rectangle.pkg", "1.0", "/", std::nullopt},
        {{"Applications/Rectangle.app/Contents/Info.plist", EntryType::File},
         {"Library/LaunchDaemons/com.knollsoft.Rectangle.plist", EntryType::File}});
    vol.write("/Library/LaunchDaemons/com.knollsoft.Rectangle.plist", "x");
    receipts::writeReceipt({"com.apple.pkg.Safari", "1.0", "/", std::nullopt},
                           {{"Applications/Safari.app/Contents/Info.plist", EntryType::File}});
    // An identifier in one place only: no evidence.
    vol.write(h + "/Library/Preferences/org.lonely.tool.plist", "x");
    // Applications installed outside "/Applications" itself, wherever the catalogue finds
    // them, with their data in several places: installed, so none of it is a leftover.
    const std::pair<std::string, std::string> elsewhere[] = {
        {h + "/Applications/Home Notes.app", "com.homevendor.notes"},
        {"/Applications/Utilities/Disk Sweeper.app", "com.sweepvendor.disksweeper"},
        {"/Applications/Acme Suite/Acme Paint.app", "com.acmesuite.paint"},
        {h + "/Desktop/Desk Timer.app", "net.desktimer.app"},
    };
    for (const auto& [bundle, id] : elsewhere) {
        const std::string name = stdfs::path(bundle).stem().string();
        vol.makeBundle(bundle, {{"CFBundleName", name}, {"CFBundleIdentifier", id}});
        vol.write(h + "/Library/Preferences/" + id + ".plist", "x");
        vol.write(h + "/Library/Caches/" + id + "/x", "x");
        vol.write(h + "/Library/HTTPStorages/" + id + "/x", "x");
        vol.write(h + "/Library/Saved Application State/" + id + ".savedState/x", "x");
        vol.write(h + "/Library/Application Support/" + name + "/x", "x");
    }
}

TEST(FormerApps, FindsRemovedApplicationsAndNothingElse) {
    TempVolume vol;
    const std::set<std::string> removed = {"Steam",
                                           "Discord",
                                           "Spotify",
                                           "Firefox",
                                           "Google Chrome",
                                           "Slack",
                                           "zoom.us",
                                           "Docker",
                                           "Obsidian",
                                           "Notion",
                                           "VLC",
                                           "Telegram",
                                           "Visual Studio Code",
                                           "Microsoft Excel",
                                           "Brave Browser Beta",
                                           "Viscosity",
                                           "Garmin Express",
                                           "Transmission",
                                           "Kindle",
                                           "Maccy"};
    const std::set<std::string> trashed = {
        "Steam",   "Spotify",  "Firefox", "Google Chrome",      "Slack",
        "zoom.us", "Obsidian", "Notion",  "Visual Studio Code", "Garmin Express"};
    auto fx = removeByHand(vol, VENDREL_SOURCE_DIR "/tests/data/real_apps.json", removed, trashed);
    addTraps(vol);
    // Evidence of other kinds: a container named by its metadata alone, and a daemon whose
    // program lay in a bundle that is gone.
    const std::string widget =
        vol.home() + "/Library/Containers/3B1E2F4A-0000-4000-8000-000000000001";
    vol.write(widget + "/.com.apple.containermanagerd.metadata.plist",
              plistOf({{"MCMMetadataIdentifier", "com.example.gonewidget"}}));
    fx.truth["com.example.gonewidget"] = {widget};
    const std::string daemon = "/Library/LaunchDaemons/com.example.gonetool.helper.plist";
    vol.write(daemon, plistOf({{"Label", "com.example.gonetool.helper"},
                               {"Program", "/Applications/Gone Tool.app/Contents/MacOS/helper"}}));
    fx.truth["com.example.gonetool.helper"] = {daemon};
    // A package that installed an application, now gone, and a daemon and a helper beside it.
    namespace receipts = platform::receipts;
    using receipts::EntryType;
    const std::string pkgDaemon = "/Library/LaunchDaemons/com.example.pkgapp.daemon.plist";
    const std::string pkgHelper = "/Library/PrivilegedHelperTools/com.example.pkgapp.helper";
    ASSERT_TRUE(
        receipts::writeReceipt({"com.example.pkgapp.pkg", "2.1", "/", std::nullopt},
                               {{"Applications/Pkg App.app/Contents/Info.plist", EntryType::File},
                                {pkgDaemon.substr(1), EntryType::File},
                                {pkgHelper.substr(1), EntryType::File}}));
    vol.write(pkgDaemon,
              plistOf({{"Label", "com.example.pkgapp.daemon"},
                       {"Program", "/Library/PrivilegedHelperTools/com.example.pkgapp.helper"}}));
    vol.write(pkgHelper, "tool");
    fx.truth["com.example.pkgapp"] = {pkgDaemon, pkgHelper,
                                      receipts::receiptPlistPath("com.example.pkgapp.pkg"),
                                      receipts::receiptBomPath("com.example.pkgapp.pkg")};

    const auto found = former_apps::find();
    const Score s = score(found, fx);
    for (const auto& w : s.wrong)
        ADD_FAILURE() << "listed, but not a removed application's: " << w;
    for (const auto& app : found)
        for (const auto& item : app.items)
            EXPECT_EQ(fx.mustStay.count(item.path), 0u) << item.path;
    for (const auto& m : s.missed)
        std::cout << "[ missed   ] " << m << '\n';
    std::cout << "[ score    ] precision " << s.precision() << ", recall " << s.recall() << " ("
              << s.truePositives << " of " << s.expected << " items, " << found.size()
              << " former applications)\n";
    EXPECT_EQ(s.precision(), 1.0);
    EXPECT_GE(s.recall(), 0.9);
    // What each kind of evidence brought, for the record.
    for (const auto kind : {former_apps::Evidence::TrashedBundle, former_apps::Evidence::Receipt,
                            former_apps::Evidence::Container, former_apps::Evidence::LaunchJob,
                            former_apps::Evidence::SeveralPlaces}) {
        size_t apps = 0, items = 0;
        for (const auto& a : found)
            if (std::any_of(a.evidence.begin(), a.evidence.end(),
                            [kind](const auto& e) { return e.first == kind; })) {
                ++apps;
                items += a.items.size();
            }
        std::cout << "[ evidence ] " << former_apps::toString(kind) << ": " << apps
                  << " former applications, " << items << " items\n";
    }

    // Every removed application is listed, once.
    for (const auto& [id, truth] : fx.truth) {
        const auto n = std::count_if(found.begin(), found.end(), [&](const auto& a) {
            return leftovers::identifierMatches(id, a.identifier);
        });
        EXPECT_EQ(n, 1) << id;
    }
    // Each evidence kind, and what decides whether an item starts checked.
    auto app = [&](std::string_view id) -> const former_apps::FormerApp& {
        const auto* a = former_apps::select(found, id);
        EXPECT_NE(a, nullptr) << id;
        static const former_apps::FormerApp none;
        return a ? *a : none;
    };
    auto has = [](const former_apps::FormerApp& a, former_apps::Evidence e) {
        return std::any_of(a.evidence.begin(), a.evidence.end(),
                           [e](const auto& x) { return x.first == e; });
    };
    EXPECT_TRUE(has(app("com.valvesoftware.steam"), former_apps::Evidence::TrashedBundle));
    EXPECT_EQ(app("com.valvesoftware.steam").name, "Steam");
    EXPECT_TRUE(has(app("com.hnc.Discord"), former_apps::Evidence::SeveralPlaces));
    EXPECT_TRUE(has(app("com.example.gonewidget"), former_apps::Evidence::Container));
    EXPECT_TRUE(has(app("com.example.gonetool.helper"), former_apps::Evidence::LaunchJob));
    EXPECT_EQ(app("com.example.gonetool.helper").name, "Gone Tool");
    EXPECT_TRUE(has(app("com.example.pkgapp"), former_apps::Evidence::Receipt));
    EXPECT_EQ(app("com.example.pkgapp").name, "Pkg App");
    const auto steamPlan = former_apps::planOf(app("Steam"), vol.home());
    for (const auto& item : steamPlan.items) {
        // Its own folder by the name its bundle in the Trash gives is evidence; other names
        // are not.
        const bool byName = item.path.find("com.valvesoftware") == std::string::npos &&
                            item.path.find("LaunchAgents") == std::string::npos &&
                            item.path != vol.home() + "/Library/Application Support/Steam";
        EXPECT_EQ(item.checked, !byName) << item.path;
        EXPECT_EQ(item.remover, plan::Remover::Application) << item.path;
    }
    const auto toolPlan = former_apps::planOf(app("com.example.gonetool.helper"), vol.home());
    ASSERT_EQ(toolPlan.items.size(), 1u);
    EXPECT_EQ(toolPlan.items[0].remover, plan::Remover::Daemon);
    EXPECT_TRUE(toolPlan.items[0].checked);
}

// The same check with applications the rules were not written against.
TEST(FormerApps, OtherApplications) {
    TempVolume vol;
    const std::set<std::string> removed = {"Bitwarden",       "Arc",       "Loom",
                                           "KeePassXC",       "HandBrake", "Cyberduck",
                                           "MongoDB Compass", "Keka"};
    const std::set<std::string> trashed = {"Bitwarden", "Arc", "HandBrake", "MongoDB Compass"};
    auto fx = removeByHand(vol, VENDREL_SOURCE_DIR "/tests/data/other_apps.json", removed, trashed);
    const auto found = former_apps::find();
    const Score s = score(found, fx);
    for (const auto& w : s.wrong)
        ADD_FAILURE() << "listed, but not a removed application's: " << w;
    for (const auto& m : s.missed)
        std::cout << "[ missed   ] " << m << '\n';
    std::cout << "[ score    ] precision " << s.precision() << ", recall " << s.recall() << " ("
              << s.truePositives << " of " << s.expected << " items)\n";
    EXPECT_EQ(s.precision(), 1.0);
    EXPECT_GE(s.recall(), 0.9);
}

// Nothing is a former application's while its application is installed, whatever lies about.
TEST(FormerApps, NothingWhileEverythingIsInstalled) {
    TempVolume vol;
    fixture::buildRealAppsVolume(VENDREL_SOURCE_DIR "/tests/data/real_apps.json", vol.root(),
                                 vol.home());
    addTraps(vol);
    const auto found = former_apps::find();
    for (const auto& app : found)
        ADD_FAILURE() << app.identifier << " (" << app.items.size() << " items, first "
                      << app.items.front().path << ")";
}

// A name guessed from an identifier (nothing gave the application's own) names a product far
// less surely than a bundle does: it takes only a folder named so exactly, and none when
// another application's identifier suggests it as well; and a folder so found is never checked.
// The name its bundle in the Trash gives is the application's own: its folder is.
TEST(FormerApps, AGuessedNameTakesOnlyWhatIsNamedSoWhole) {
    TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    auto leaveData = [&](const std::string& id) {
        vol.write(lib + "/Preferences/" + id + ".plist", "x");
        vol.write(lib + "/Caches/" + id + "/x", "x");
        vol.write(lib + "/HTTPStorages/" + id + "/x", "x");
    };
    leaveData("com.acme.scribble");
    leaveData("com.gone1.removed");
    leaveData("com.gone2.removed");
    // A removed application is named in the Trash: its name, not a guess.
    vol.makeBundle(vol.home() + "/.Trash/Removed1.app",
                   {{"CFBundleName", "Removed1"}, {"CFBundleIdentifier", "com.gone1.removed"}});
    struct Case {
        const char* folder;
        const char* owner;  // the former application that lists it; "" for none
        bool strong;        // checked in its plan
    };
    const Case cases[] = {
        {"Scribble", "com.acme.scribble", false},
        {"Scribble 2", "", false},
        {"Scribble2025.1", "", false},
        {"scribble-desktop", "", false},
        {"Scribble Desktop", "", false},
        {"Removed1", "com.gone1.removed", true},
        {"Removed1 2", "com.gone1.removed", false},  // a version: a variant, not its own name
        {"Removed10", "", false},  // neither a version of "Removed1" nor a guess's
        {"Removed", "", false},  // "com.gone2.removed" suggests it, and so does "com.gone1.removed"
    };
    for (const auto& c : cases)
        vol.write(lib + "/Application Support/" + c.folder + "/x", "x");
    const auto found = former_apps::find();
    ASSERT_EQ(found.size(), 3u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string path = lib + "/Application Support/" + c.folder;
        std::string owner;
        for (const auto& app : found)
            for (const auto& item : app.items)
                if (item.path == path) {
                    owner = app.identifier;
                    EXPECT_EQ(item.strong, c.strong);
                }
        EXPECT_EQ(owner, c.owner);
    }
}

}  // namespace
}  // namespace vendrel
