// Leftovers: the matching rules that keep every remover off other applications' data, the
// leftover finder and its evidence, and the fixture of real applications removed one by one
// on real temporary volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/extended_delete.h"
#include "common/files.h"
#include "common/journal.h"
#include "common/leftover_finder.h"
#include "common/leftover_match.h"
#include "common/removal_context.h"
#include "common/removal_plan.h"
#include "common/scanners.h"
#include "platform/strings.h"
#include "tests/common/sweep_test_util.h"
#include "tests/support/env.h"
#include "tests/support/macho.h"
#include "tests/support/real_apps.h"
#include "tests/support/volume.h"

namespace vendrel {
namespace {

using test::TempVolume;
namespace stdfs = std::filesystem;

std::string jobPlist(const std::string& program) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>Label</key><string>job</string><key>Program</key><string>" +
           program + "</string></dict></plist>\n";
}

void installApp(const TempVolume& vol, const std::string& path, const std::string& name,
                const std::string& id) {
    vol.makeBundle(path, {{"CFBundleName", name}, {"CFBundleIdentifier", id}});
}

// One removal, in a context of its own (each removal judges ownership for its own
// application); its journal.
Journal removeWithEngine(const std::string& path, const std::string& name, const std::string& id,
                         Mode mode = Mode::User) {
    auto context = RemovalContext::forProcess(mode);
    files::moveToTrash(context, path);
    extended_delete::run(context, path, name, id, std::nullopt);
    return context.journal;
}

// ---- The rules ----

TEST(LeftoverMatch, IdentifierMatchesAtComponentBoundariesOnly) {
    struct Case {
        const char* entry;
        bool matches;
    };
    const Case cases[] = {
        {"com.foo", true},
        {"com.foo.plist", true},
        {"COM.FOO.savedState", true},
        {"com.foo.helper", true},
        {"group.com.foo", true},
        {"ABCDE12345.com.foo", true},
        {"ABCDE12345.com.foo.shared", true},
        {"ABCDE12345.group.com.foo", true},
        {"com.foo2", false},
        {"com.foo2.plist", false},
        {"com.foobar", false},
        {"xcom.foo", false},
        {"xcom.foo.plist", false},
        {"net.other.com.foo", true},
        {"net.other.com.foo.plist", false},
        {"abc.com.foo", true},
        {"com.fo.plist", false},
        {"com.foo-helper", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(leftovers::identifierMatches(c.entry, "com.foo"), c.matches);
    }
    // Identifiers without "com." follow the same rule.
    EXPECT_TRUE(leftovers::identifierMatches("org.videolan.vlc.plist", "org.videolan.vlc"));
    EXPECT_FALSE(leftovers::identifierMatches("org.videolan.vlc2", "org.videolan.vlc"));
}

// The searches that ask about many identifiers at once look them up among those the rule
// finds in an entry: both ways must agree, entry by entry.
TEST(LeftoverMatch, IdentifiersInAnEntryAreExactlyThoseTheRuleFinds) {
    const char* entries[] = {
        "com.foo",
        "COM.Foo.plist",
        "com.foo.helper.savedState",
        "group.com.foo",
        "ABCDE12345.com.foo.shared",
        "ABCDE12345.group.com.foo.x",
        "net.other.com.foo",
        "net.other.com.foo.plist",
        "abc.com.foo",
        "com.foo2",
        "xcom.foo",
        "com.foo-helper",
        "a..b",
        ".",
        "",
        "com.vendor.app.beta.plist",
        "group.ABCDE12345.com.vendor.app.x",
    };
    const char* identifiers[] = {"com.foo",    "COM.FOO",        "com.foo.helper",
                                 "foo.helper", "com.vendor.app", "vendor.app.beta",
                                 "com.vendor", "com.foo2",       "group.com.foo",
                                 " com.foo ",  "com.f",          "abc.com.foo"};
    for (const char* entry : entries) {
        const std::string lower = platform::lowercaseString(entry);
        const auto found = leftovers::identifiersIn(lower);
        for (const char* id : identifiers) {
            SCOPED_TRACE(std::string(entry) + " / " + id);
            const std::string prepared = leftovers::preparedIdentifier(id);
            const bool listed =
                !prepared.empty() && std::find(found.begin(), found.end(), prepared) != found.end();
            EXPECT_EQ(listed, leftovers::identifierMatches(entry, id));
            EXPECT_EQ(leftovers::lowercasedIdentifierMatches(lower, prepared),
                      leftovers::identifierMatches(entry, id));
        }
    }
}

// The search for former applications makes each application's ownership from one of all of
// them: it must judge as one made afresh.
TEST(LeftoverMatch, AnOwnershipForAnotherRemovalJudgesAsAFreshOne) {
    auto identity = [](std::string path, std::string id, std::vector<std::string> names) {
        leftovers::AppIdentity a;
        a.bundlePath = std::move(path);
        a.identifier = std::move(id);
        a.names = std::move(names);
        return a;
    };
    const std::vector<leftovers::AppIdentity> all{
        identity("/Applications/Foo.app", "com.foo.app", {"Foo"}),
        identity("/Applications/Foo Pro.app", "com.foo.app.pro", {"Foo Pro"}),
        identity("/Applications/Bar.app", "com.bar.app", {"Bar"}),
        identity("/Applications/Baz.app/", "com.baz", {}),
    };
    const leftovers::Ownership base(leftovers::AppIdentity{}, all);
    const char* entries[] = {"com.foo.app.plist", "com.foo.app.pro.plist", "Foo Pro", "Foo",
                             "Bar.log",           "com.baz.helper",        "Other"};
    for (const auto& removed : all) {
        SCOPED_TRACE(removed.bundlePath);
        const leftovers::Ownership fresh(removed, all);
        const leftovers::Ownership derived = base.removing(removed);
        ASSERT_EQ(derived.others().size(), fresh.others().size());
        EXPECT_EQ(derived.others().size(), all.size() - 1);
        for (const char* entry : entries) {
            for (const auto reach : {leftovers::Reach::Boundaries, leftovers::Reach::Containment}) {
                SCOPED_TRACE(entry);
                const auto* a = fresh.claimant(entry, removed.identifier, reach);
                const auto* b = derived.claimant(entry, removed.identifier, reach);
                EXPECT_EQ(a ? a->bundlePath : "", b ? b->bundlePath : "");
            }
            const auto* whole = fresh.claimant(entry, {});
            const auto* named = derived.namedAfterOther(entry);
            EXPECT_EQ(whole ? whole->bundlePath : "", named ? named->bundlePath : "") << entry;
        }
    }
}

TEST(LeftoverMatch, NamesFragmentsAndProgramPaths) {
    EXPECT_TRUE(leftovers::nameMatches("audacity", "Audacity"));
    EXPECT_TRUE(leftovers::nameMatches("Audacity.log", "Audacity"));
    EXPECT_FALSE(leftovers::nameMatches("Spotify Tools", "Spotify"));
    EXPECT_FALSE(leftovers::nameMatches("Steam2", "Steam"));
    EXPECT_FALSE(leftovers::nameMatches("Steam Link", "Steam"));

    // Routine fragments: dotted ones by the identifier rule, others as words.
    EXPECT_TRUE(leftovers::fragmentMatches("com.mackeeper.MacKeeper.plist", "mackeeper"));
    EXPECT_TRUE(leftovers::fragmentMatches("com.paragon-software.ntfs", "Paragon"));
    EXPECT_FALSE(leftovers::fragmentMatches("Paragonite", "Paragon"));
    EXPECT_TRUE(leftovers::fragmentMatches("AirParrotDriver.kext", "AirParrotDriver.kext"));
    EXPECT_FALSE(leftovers::fragmentMatches("xcom.foo.plist", "com.foo"));

    EXPECT_TRUE(leftovers::programLiesIn("/Applications/Foo.app/Contents/MacOS/Foo",
                                         "/Applications/Foo.app"));
    EXPECT_TRUE(leftovers::programLiesIn("/APPLICATIONS/FOO.APP/Contents/MacOS/Foo",
                                         "/Applications/Foo.app/"));
    EXPECT_FALSE(leftovers::programLiesIn("/Library/Application Support/Steam Link/helper",
                                          "/Library/Application Support/Steam"));
    EXPECT_FALSE(leftovers::programLiesIn("/Applications/Foo.app", "/Applications/Foo.app"));
    EXPECT_FALSE(leftovers::programLiesIn("/Applications/Foo.app/x", "/Applications"));
    EXPECT_FALSE(leftovers::programLiesIn("/Applications/Foo.app/", "/Applications/Foo.app"));
    // Letters beyond ASCII, in the folder or in the program, compare without case too.
    EXPECT_TRUE(leftovers::programLiesIn("/applications/écrin.app/Contents/MacOS/x",
                                         "/Applications/Écrin.app"));
    EXPECT_TRUE(leftovers::programLiesIn("/Applications/Foo.app/Contents/MacOS/Föö",
                                         "/Applications/FOO.app"));
    EXPECT_FALSE(leftovers::programLiesIn("/Applications/Écrin.app2/x", "/Applications/Écrin.app"));
}

TEST(LeftoverMatch, GenericNamesAndIdentifiersMatchNothing) {
    for (const char* name : {"S", "Go", "", "  ", "Helper", "updater", "..", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(leftovers::isSpecificName(name));
        EXPECT_FALSE(leftovers::nameMatches(name, name));
    }
    for (const char* id : {"com", "com.", "com.apple", "com.a", "io.s.s", "N/A", "../../System"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(leftovers::isSpecificIdentifier(id));
        EXPECT_FALSE(leftovers::identifierMatches(id, id));
    }
    EXPECT_TRUE(leftovers::isSpecificName("VLC"));
    EXPECT_TRUE(leftovers::isSpecificIdentifier("md.obsidian"));
    EXPECT_TRUE(leftovers::isSpecificIdentifier("com.sublimetext.4"));
    EXPECT_TRUE(leftovers::isSpecificIdentifier("notion.id"));
}

// ---- The engine and the scanners ----

TEST(LeftoverEngine, ScannersTakeOnlyBoundaryMatches) {
    TempVolume vol;
    const std::string prefs = vol.home() + "/Library/Preferences/";
    const std::vector<std::string> taken = {"com.foo.plist", "COM.FOO.agent.plist"};
    const std::vector<std::string> kept = {"com.foo2.plist", "xcom.foo.plist", "com.foobar.plist"};
    for (const auto& n : taken)
        vol.write(prefs + n, "x");
    for (const auto& n : kept)
        vol.write(prefs + n, "x");
    auto context = RemovalContext::forProcess(Mode::User);
    scanners::preferences(context, nullptr, "com.foo", true);
    for (const auto& n : taken)
        EXPECT_FALSE(vol.exists(prefs + n)) << n;
    for (const auto& n : kept)
        EXPECT_TRUE(vol.exists(prefs + n)) << n;
}

// The cases that took another application's data, one removal each on a volume where the
// other application is installed.
TEST(LeftoverEngine, NeverTakesAnotherInstalledApplicationsData) {
    struct Case {
        const char* name;
        const char* id;
        const char* otherName;
        const char* otherId;
        std::vector<std::string> mustStay;  // "~" is the home folder
        std::vector<std::string> mustGo;
    };
    const Case cases[] = {
        {"Steam",
         "com.valvesoftware.steam",
         "Steam Link",
         "com.valvesoftware.steamlink",
         {"~/Library/Caches/com.valvesoftware.steamlink",
          "~/Library/Application Support/Steam Link/x"},
         {"~/Library/Caches/com.valvesoftware.steam", "~/Library/Application Support/Steam/x"}},
        {"Brave Browser",
         "com.brave.Browser",
         "Brave Browser Beta",
         "com.brave.Browser.beta",
         {"~/Library/Caches/com.brave.Browser.beta",
          "~/Library/Preferences/com.brave.Browser.beta.plist"},
         {"~/Library/Caches/com.brave.Browser", "~/Library/Preferences/com.brave.Browser.plist"}},
        {"Discord",
         "com.hnc.Discord",
         "Discord PTB",
         "com.hnc.DiscordPTB",
         {"~/Library/Caches/com.hnc.DiscordPTB",
          "~/Library/Saved Application State/com.hnc.DiscordPTB.savedState"},
         {"~/Library/Caches/com.hnc.Discord",
          "~/Library/Saved Application State/com.hnc.Discord.savedState"}},
        {"Appl",
         "com.appl",
         "Safari",
         "com.apple.Safari",
         {"~/Library/Preferences/com.apple.Safari.plist", "~/Library/Caches/com.apple.Safari"},
         {"~/Library/Preferences/com.appl.plist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempVolume vol;
        auto logical = [&](const std::string& p) {
            return p[0] == '~' ? vol.home() + p.substr(1) : p;
        };
        const std::string path = std::string("/Applications/") + c.name + ".app";
        installApp(vol, path, c.name, c.id);
        installApp(vol, std::string("/Applications/") + c.otherName + ".app", c.otherName,
                   c.otherId);
        for (const auto& p : c.mustStay)
            vol.write(logical(p), "x");
        for (const auto& p : c.mustGo)
            vol.write(logical(p), "x");
        removeWithEngine(path, c.name, c.id);
        for (const auto& p : c.mustStay)
            EXPECT_TRUE(vol.exists(logical(p))) << p;
        for (const auto& p : c.mustGo)
            EXPECT_FALSE(vol.exists(logical(p))) << p;
    }
}

TEST(LeftoverEngine, LaunchJobsMatchOnlyProgramsInsideTheFolder) {
    TempVolume vol;
    installApp(vol, "/Applications/Steam.app", "Steam", "com.valvesoftware.steam");
    installApp(vol, "/Applications/S.app", "S", "io.s");
    const std::string agents = vol.home() + "/Library/LaunchAgents/";
    vol.write(agents + "steam.clean.plist",
              jobPlist(vol.home() + "/Library/Application Support/Steam/steamclean"));
    vol.write(agents + "steamlink.plist",
              jobPlist(vol.home() + "/Library/Application Support/Steam Link/updater"));
    vol.write("/Library/LaunchDaemons/com.techsmith.snagit.plist",
              jobPlist("/Library/Application Support/Snagit/agent"));
    removeWithEngine("/Applications/Steam.app", "Steam", "com.valvesoftware.steam");
    EXPECT_FALSE(vol.exists(agents + "steam.clean.plist"));
    EXPECT_TRUE(vol.exists(agents + "steamlink.plist"));
    // A one-letter name drives no match, by folder or by program path.
    removeWithEngine("/Applications/S.app", "S", "io.s");
    EXPECT_TRUE(vol.exists("/Library/LaunchDaemons/com.techsmith.snagit.plist"));
}

TEST(LeftoverEngine, RoutineLeavesAVendorFolderThatAnotherProductShares) {
    TempVolume vol;
    installApp(vol, "/Applications/Garmin Express.app", "Garmin Express", "com.garmin.renu.client");
    installApp(vol, "/Library/PreferencePanes/ParagonNTFS.prefPane", "ParagonNTFS",
               "com.paragon-software.ntfs.prefpane");
    installApp(vol, "/Applications/Paragon ExtFS.app", "Paragon ExtFS",
               "com.paragon-software.extfs");
    const std::string shared = "/Library/Application Support/Paragon Software";
    vol.write(shared + "/Paragon ExtFS/license", "x");
    vol.write(vol.home() + "/Library/Application Support/Garmin/Express/devices", "x");
    vol.write(vol.home() + "/Library/Application Support/Garmin/BaseCamp/db", "x");
    const Journal journal = removeWithEngine("/Library/PreferencePanes/ParagonNTFS.prefPane",
                                             "ParagonNTFS", "com.paragon-software.ntfs.prefpane");
    removeWithEngine("/Applications/Garmin BaseCamp.app", "BaseCamp", "com.Garmin.BaseCamp");
    EXPECT_TRUE(vol.exists(shared + "/Paragon ExtFS/license"));
    EXPECT_TRUE(vol.exists(vol.home() + "/Library/Application Support/Garmin/Express/devices"));
    EXPECT_FALSE(vol.exists(vol.home() + "/Library/Application Support/Garmin/BaseCamp"));
    const auto skipped = test::subjects(journal, JournalAction::Skipped);
    EXPECT_NE(std::find(skipped.begin(), skipped.end(), shared), skipped.end());
}

// Root's Trash may hold what an earlier removal put there; the administrator can still put
// it back, so a root-mode run purges only its own items.
TEST(LeftoverEngine, RootModePurgesOnlyItsOwnItemsFromRootsTrash) {
    TempVolume vol;
    vol.write("/private/var/root/.Trash/Other App Data/keep", "earlier removal");
    vol.write("/Library/Application Support/Avira/x", "routine item");
    vol.makeBundle("/Applications/Avira.app", {{"CFBundleName", "Avira"}});
    test::ScopedEnv root("VENDREL_HOME", std::string("/private/var/root"));
    auto context = RemovalContext::forProcess(Mode::Root);
    extended_delete::run(context, "/Applications/Avira.app", "Avira", "com.avira.antivirus",
                         std::nullopt);
    EXPECT_TRUE(vol.exists("/private/var/root/.Trash/Other App Data/keep"));
    EXPECT_FALSE(vol.exists("/Library/Application Support/Avira"));
    EXPECT_FALSE(vol.exists("/Applications/Avira.app"));
    // The routine's item went to root's Trash and was purged from there.
    size_t inTrash = 0;
    for (const auto& e : stdfs::directory_iterator(vol.host("/private/var/root/.Trash")))
        inTrash +=
            e.path().filename() == "Other App Data" || e.path().filename() == ".Vendrel-PutBack"
                ? 0
                : 1;
    EXPECT_EQ(inTrash, 0u);
}

// ---- The finder ----

TEST(LeftoverFinder, FindsBeyondTheEngineWithEvidence) {
    TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    installApp(vol, "/Applications/Telegram.app", "Telegram", "ru.keepcoder.Telegram");
    installApp(vol, "/Applications/Google Chrome.app", "Google Chrome", "com.google.Chrome");
    installApp(vol, "/Applications/Google Chrome Canary.app", "Google Chrome Canary",
               "com.google.Chrome.canary");
    struct Expect {
        std::string path;
        leftovers::Rule rule;
        std::string evidence;
    };
    const std::vector<Expect> telegram = {
        {lib + "/HTTPStorages/ru.keepcoder.Telegram", leftovers::Rule::Identifier,
         "ru.keepcoder.Telegram"},
        {lib + "/Preferences/ByHost/ru.keepcoder.Telegram.0F3C.plist", leftovers::Rule::Identifier,
         "ru.keepcoder.Telegram"},
        {lib + "/Group Containers/6N38VWS5BX.ru.keepcoder.Telegram", leftovers::Rule::Identifier,
         "ru.keepcoder.Telegram"},
        {lib + "/Group Containers/6N38VWS5BX.shared", leftovers::Rule::TeamIdentifier,
         "6N38VWS5BX"},
        {lib + "/Caches/ru.keepcoder.Telegram.ShipIt", leftovers::Rule::Identifier,
         "ru.keepcoder.Telegram"},
        {lib + "/Logs/DiagnosticReports/Telegram_2024-03-02-101112_Mac.crash",
         leftovers::Rule::Name, "Telegram"},
        {lib + "/Application Support/telegram", leftovers::Rule::OwnFolder, "Telegram"},
        {lib + "/LaunchAgents/local.updater.plist", leftovers::Rule::ProgramPath,
         lib + "/Application Support/telegram/updater"},
        {"/Library/PrivilegedHelperTools/ru.keepcoder.Telegram.helper", leftovers::Rule::Identifier,
         "ru.keepcoder.Telegram"},
        {"/Library/LaunchDaemons/helper.plist", leftovers::Rule::ProgramPath,
         "/Library/PrivilegedHelperTools/ru.keepcoder.Telegram.helper"},
    };
    for (const auto& e : telegram) {
        if (e.path.find("LaunchAgents") != std::string::npos)
            vol.write(e.path, jobPlist(lib + "/Application Support/telegram/updater"));
        else if (e.path.find("LaunchDaemons") != std::string::npos)
            vol.write(e.path,
                      jobPlist("/Library/PrivilegedHelperTools/ru.keepcoder.Telegram.helper"));
        else if (e.path.find("Application Support/telegram") != std::string::npos)
            vol.write(e.path + "/updater", "12345");
        else
            vol.write(e.path, "12345");
    }
    // Not Telegram's: another team's container, a user's documents.
    vol.write(lib + "/Group Containers/ZZZZZZZZZZ.shared/x", "x");
    vol.write(vol.home() + "/Documents/Telegram/chat.txt", "x");

    auto ownership = leftovers::Ownership::forRemoval("/Applications/Telegram.app", "Telegram",
                                                      "ru.keepcoder.Telegram");
    const auto findings = leftovers::findLeftovers(*ownership);
    for (const auto& e : telegram) {
        SCOPED_TRACE(e.path);
        const auto it = std::find_if(findings.begin(), findings.end(),
                                     [&](const auto& f) { return f.path == e.path; });
        ASSERT_NE(it, findings.end());
        EXPECT_EQ(it->rule, e.rule);
        EXPECT_EQ(it->evidence, e.evidence);
        if (e.rule != leftovers::Rule::ProgramPath) {
            EXPECT_EQ(it->size, std::optional<uint64_t>(5));
        }
        EXPECT_EQ(it->system, e.path[0] == '/' && e.path.rfind(vol.home(), 0) != 0);
    }
    EXPECT_EQ(findings.size(), telegram.size());

    // A vendor's folder: the application's own folder in it, never its sibling's.
    vol.write(lib + "/Application Support/Google/Chrome/Default", "x");
    vol.write(lib + "/Application Support/Google/Chrome Canary/Default", "x");
    ownership = leftovers::Ownership::forRemoval("/Applications/Google Chrome.app", "Google Chrome",
                                                 "com.google.Chrome");
    const auto chrome = leftovers::findLeftovers(*ownership);
    ASSERT_EQ(chrome.size(), 1u);
    EXPECT_EQ(chrome[0].path, lib + "/Application Support/Google/Chrome");
    EXPECT_EQ(chrome[0].rule, leftovers::Rule::VendorFolder);
}

// The applications of a fixture removed one after another from one volume, first to last and
// then, on a second volume, last to first, so that each of two siblings goes once while the
// other is still installed: the engine, then the finder's findings (system items too, as the
// daemon removes them). Nothing of an application still installed and no trap may go. Returns
// how many of the removed applications' leftovers went, and how many there were.
std::pair<size_t, size_t> removeEachInTurn(const std::string& json) {
    size_t leftoversTotal = 0, removedTotal = 0;
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "last to first" : "first to last");
        TempVolume vol;
        const auto volume = fixture::buildRealAppsVolume(json, vol.root(), vol.home());
        std::vector<size_t> order(volume.apps.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = reverse ? order.size() - 1 - i : i;
        std::vector<bool> removed(volume.apps.size(), false);
        for (const size_t target : order) {
            const auto& app = volume.apps[target];
            SCOPED_TRACE(app.name);
            auto context = RemovalContext::forProcess(Mode::User);
            // Found while the bundle is in place (it tells its family), as a plan is.
            const auto ownership =
                leftovers::Ownership::forRemoval(app.bundle, app.bundleName, app.identifier);
            const auto findings = leftovers::findLeftovers(*ownership);
            files::moveToTrash(context, app.bundle);
            extended_delete::run(context, app.bundle, app.bundleName, app.identifier, std::nullopt);
            leftovers::removeFindings(context, findings, true);
            removed[target] = true;

            for (const auto& f : findings)
                EXPECT_FALSE(f.evidence.empty()) << f.path;
            for (const auto& item : app.items) {
                ++leftoversTotal;
                removedTotal += vol.exists(item) ? 0 : 1;
            }
            for (size_t other = 0; other < volume.apps.size(); ++other) {
                if (removed[other])
                    continue;
                EXPECT_TRUE(vol.exists(volume.apps[other].bundle)) << volume.apps[other].bundle;
                for (const auto& item : volume.apps[other].items)
                    EXPECT_TRUE(vol.exists(item)) << volume.apps[other].name << ": " << item;
            }
            for (const auto& item : volume.keep)
                EXPECT_TRUE(vol.exists(item)) << "trap " << item;
        }
    }
    return {removedTotal, leftoversTotal};
}

TEST(LeftoverFixture, RemovingEachRealApplicationInTurnTouchesNothingElse) {
    const std::string json = VENDREL_SOURCE_DIR "/tests/data/real_apps.json";
    ASSERT_GE(fixture::loadRealApps(json, "/Users/tester").apps.size(), 40u);
    const auto [removed, leftovers] = removeEachInTurn(json);
    EXPECT_GE(double(removed), 0.9 * double(leftovers))
        << removed << " of " << leftovers << " leftovers removed";
}

// Applications the rules were not written against: the same check of precision; their
// recall is measured (bench/leftovers_bench.cpp), not asserted.
TEST(LeftoverFixture, OtherApplicationsLoseNothingOfEachOther) {
    removeEachInTurn(VENDREL_SOURCE_DIR "/tests/data/other_apps.json");
}

// What only the bundle tells (its login item's identifier, its signature's group and team),
// the names users' applications really use, frameworks' folders and the home's dot-folders:
// each found with its evidence; what the developer's other application shares, and what only
// resembles a name, stays.
TEST(LeftoverFinder, FindsWhatTheBundleAndItsNamesTell) {
    TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    const std::string app = "/Applications/Acme Notes.app";
    vol.makeBundle(app, {{"CFBundleName", "Acme Notes"},
                         {"CFBundleIdentifier", "com.acme.notes"},
                         {"CFBundleExecutable", "acmenotes"}});
    vol.write(app + "/Contents/MacOS/acmenotes",
              test::signedMachO("com.acme.notes", "ACME123456", {"group.com.acme.sync"}));
    vol.makeBundle(app + "/Contents/Library/LoginItems/Launcher.app",
                   {{"CFBundleIdentifier", "com.acme.notes-launcher"}});
    // The developer's other application, signed by the same team.
    vol.makeBundle("/Applications/Acme Draw.app", {{"CFBundleName", "Acme Draw"},
                                                   {"CFBundleIdentifier", "com.acme.draw"},
                                                   {"CFBundleExecutable", "draw"}});
    vol.write("/Applications/Acme Draw.app/Contents/MacOS/draw",
              test::signedMachO("com.acme.draw", "ACME123456", {"ACME123456.com.acme.shared"}));

    using leftovers::Rule;
    struct Expected {
        std::string path;
        Rule rule;
        std::string tie;
    };
    const std::string login = "identifier of its login item";
    const std::vector<Expected> found{
        {lib + "/Containers/com.acme.notes-launcher", Rule::Identifier, login},
        {lib + "/Application Scripts/com.acme.notes-launcher", Rule::Identifier, login},
        {lib + "/Group Containers/group.com.acme.sync", Rule::ApplicationGroup,
         "application group in its signature"},
        // Its executable's name, case aside: the folder macOS gives it.
        {lib + "/Application Support/AcmeNotes", Rule::OwnFolder, ""},
        {lib + "/Caches/acme-notes", Rule::Name, ""},
        {lib + "/Application Support/Acme Notes 4", Rule::Name, ""},
        {lib + "/Logs/acmenotes", Rule::OwnFolder, ""},
        {lib + "/Caches/CloudKit/com.acme.notes", Rule::Identifier, ""},
        {lib + "/Caches/com.apple.nsurlsessiond/Downloads/com.acme.notes", Rule::Identifier, ""},
        {lib + "/Caches/com.apple.helpd/Generated/com.acme.notes.help*1.0", Rule::Identifier, ""},
        {lib + "/Application Support/FileProvider/com.acme.notes.fileprovider", Rule::Identifier,
         ""},
        {lib + "/Application Support/Google/Chrome/NativeMessagingHosts/com.acme.notes.json",
         Rule::Identifier, ""},
        {lib + "/Application Support/CrashReporter/Acme Notes_1A2B3C4D-0000.plist", Rule::Name, ""},
        {vol.home() + "/.acmenotes", Rule::DotFolder, ""},
        {vol.home() + "/.config/acmenotes", Rule::DotFolder, ""},
    };
    const std::vector<std::string> kept{
        lib + "/Group Containers/ACME123456.shared",  // the team names a developer, not a product
        lib + "/Group Containers/ACME123456.com.acme.shared",
        lib + "/Application Support/Acme Notes Tools",
        lib + "/Application Support/Acme Draw 2",
        lib + "/Caches/CloudKit/com.acme.draw",
        vol.home() + "/.config/acme",
        vol.home() + "/.acme notes",
    };
    for (const auto& e : found)
        vol.write(e.path + "/data", "x");
    for (const auto& p : kept)
        vol.write(p + "/data", "x");

    const auto ownership =
        leftovers::Ownership::forRemoval(app, "Acme Notes", "com.acme.notes", vol.home());
    const auto findings = leftovers::findLeftovers(*ownership, vol.home());
    for (const auto& e : found) {
        SCOPED_TRACE(e.path);
        const auto it = std::find_if(findings.begin(), findings.end(),
                                     [&](const auto& f) { return f.path == e.path; });
        ASSERT_NE(it, findings.end());
        EXPECT_EQ(it->rule, e.rule);
        EXPECT_EQ(it->tie, e.tie);
        EXPECT_FALSE(it->evidence.empty());
    }
    for (const auto& p : kept)
        EXPECT_FALSE(std::any_of(findings.begin(), findings.end(),
                                 [&](const auto& f) { return f.path == p; }))
            << "taken: " << p;

    // The plan says how each is tied, and leaves the dot-folders for the user to choose.
    plan::Inputs in;
    in.installPath = app;
    in.appName = "Acme Notes";
    in.bundleId = "com.acme.notes";
    in.userHome = vol.home();
    const auto plan = plan::build(in);
    const auto* launcher = plan.find(lib + "/Containers/com.acme.notes-launcher");
    ASSERT_TRUE(launcher);
    EXPECT_NE(launcher->evidence.find(login), std::string::npos) << launcher->evidence;
    const auto* dot = plan.find(vol.home() + "/.acmenotes");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->checked);
    EXPECT_NE(dot->reason.find("user's own data"), std::string::npos) << dot->reason;
}

// A folder matched by the name alone says nothing when another application carries the same
// name: another installed one, or a container or receipt of another identifier.
TEST(LeftoverFinder, ANameAnotherIdentifierCarriesMatchesNothing) {
    struct Case {
        const char* what;
        std::string other;  // a path to create besides the removed application
        bool found;
    };
    const Case cases[] = {
        {"no other", "", true},
        {"another installed application of that name", "/Applications/Beta/Reader.app", false},
        {"a container of another identifier", "~/Library/Containers/com.gamma.Reader", false},
        {"a receipt of another identifier", "/private/var/db/receipts/com.gamma.pkg.Reader.bom",
         false},
        {"a receipt of its own vendor", "/private/var/db/receipts/com.alpha.pkg.Reader.bom", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempVolume vol;
        const std::string folder = vol.home() + "/Library/Application Support/Reader";
        vol.write(folder + "/library.db", "x");
        vol.makeBundle("/Applications/Reader.app",
                       {{"CFBundleName", "Reader"}, {"CFBundleIdentifier", "com.alpha.reader"}});
        if (c.other.ends_with(".app"))
            vol.makeBundle(c.other,
                           {{"CFBundleName", "Reader"}, {"CFBundleIdentifier", "com.beta.reader"}});
        else if (!c.other.empty())
            vol.write(c.other[0] == '~' ? vol.home() + c.other.substr(1) : c.other, "x");
        const auto ownership = leftovers::Ownership::forRemoval(
            "/Applications/Reader.app", "Reader", "com.alpha.reader", vol.home());
        const auto findings = leftovers::findLeftovers(*ownership, vol.home());
        EXPECT_EQ(std::any_of(findings.begin(), findings.end(),
                              [&](const auto& f) { return f.path == folder; }),
                  c.found);
    }
}

// A name that ends in a number goes on only after a separator: "Removed10" is another
// application's folder than "Removed1"'s, "Office 20161" not a version of "Office 2016".
TEST(LeftoverFinder, ANameEndingInANumberTakesNoLongerNumber) {
    TempVolume vol;
    const std::string support = vol.home() + "/Library/Application Support/";
    struct Case {
        const char* folder;
        bool found;
    };
    const Case cases[] = {
        {"Removed1", true},   {"Removed1 2", true},   {"Removed1-3.1", true},
        {"Removed10", false}, {"Removed12.5", false}, {"Removed1x", false},
    };
    for (const auto& c : cases)
        vol.write(support + c.folder + "/data", "x");
    const auto ownership = leftovers::Ownership::forRemoval(
        "/Applications/Removed1.app", "Removed1", "com.gone.removed1", vol.home());
    const auto findings = leftovers::findLeftovers(*ownership, vol.home());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(std::any_of(findings.begin(), findings.end(),
                              [&](const auto& f) { return f.path == support + c.folder; }),
                  c.found);
    }
}

// A vendor's folder holds the data of the vendor's applications; a folder named after an
// installed application is that application's own, and nothing in it is another's.
TEST(LeftoverFinder, NothingInsideAnInstalledApplicationsFolderIsTakenAsAVendors) {
    TempVolume vol;
    const std::string support = vol.home() + "/Library/Application Support/";
    installApp(vol, "/Applications/Acme.app", "Acme", "com.acme.acme");
    vol.write(support + "Acme/Paint/data", "x");         // the installed Acme's
    vol.write(support + "Studio/Acme Paint/data", "x");  // a vendor's folder
    const auto ownership = leftovers::Ownership::forRemoval(
        "/Applications/Acme Paint.app", "Acme Paint", "com.acme.paint", vol.home());
    const auto findings = leftovers::findLeftovers(*ownership, vol.home());
    std::vector<std::string> paths;
    for (const auto& f : findings)
        paths.push_back(f.path);
    EXPECT_EQ(paths, std::vector<std::string>{support + "Studio/Acme Paint"});
}

// ---- The application's own folders ----

plan::Plan planOf(const TempVolume& vol, const std::string& bundle, const std::string& name,
                  const std::string& id) {
    plan::Inputs in;
    in.installPath = bundle;
    in.appName = name;
    in.bundleId = id;
    in.userHome = vol.home();
    return plan::build(in);
}

// macOS gives an application a folder by its name in each per-application place: such a folder
// named exactly like the application (bundle name, display name, bundle file name, executable;
// case aside, as on a default macOS volume) starts checked with that evidence. Variants, vendor
// folders, dot-folders and the user's own folders stay unchecked with their reason; a look-alike
// is not listed at all.
TEST(OwnFolders, ANameOnlyTheApplicationBearsStartsCheckedInItsOwnPlaces) {
    TempVolume vol;
    const std::string lib = vol.home() + "/Library";
    vol.makeBundle("/Applications/Slack.app",
                   {{"CFBundleName", "Slack"},
                    {"CFBundleDisplayName", "Slack Chat"},
                    {"CFBundleExecutable", "SlackMain"},
                    {"CFBundleIdentifier", "com.tinyspeck.slackmacgap"}});
    enum class Expect { Checked, Unchecked, Unlisted };
    struct Case {
        std::string path;
        Expect expect;
        const char* words;  // in the evidence when checked, in the reason when unchecked
    };
    const Case cases[] = {
        {lib + "/Application Support/Slack", Expect::Checked,
         "the folder macOS gives the application by its name \"Slack\" in Application Support"},
        // Two entries that differ only in case: a Mac shows one, this volume can hold both.
        {lib + "/Application Support/slack", Expect::Checked, "in Application Support"},
        {lib + "/Caches/SLACK", Expect::Checked,
         "the folder macOS gives the application by its name \"Slack\" in Caches"},
        {lib + "/Logs/SlackMain", Expect::Checked, "\"SlackMain\" in Logs"},
        {lib + "/Preferences/Slack", Expect::Checked, "in Preferences"},
        {lib + "/Saved Application State/Slack Chat", Expect::Checked,
         "\"Slack Chat\" in Saved Application State"},
        {lib + "/HTTPStorages/slack", Expect::Checked, "in HTTPStorages"},
        {lib + "/WebKit/Slack", Expect::Checked, "in WebKit"},
        {"/Library/Application Support/Slack", Expect::Checked, "in /Library/Application Support"},
        {"/Library/Logs/Slack", Expect::Checked, "in /Library/Logs"},
        // A file of its name, with an extension; a folder so named is only a variant.
        {lib + "/Logs/Slack.log", Expect::Checked,
         "the file named after the application \"Slack\" in Logs"},
        {lib + "/Application Support/Slack.backup", Expect::Unchecked, "name alone"},
        // Variants: another version, another spelling.
        {lib + "/Caches/Slack 2", Expect::Unchecked, "name alone"},
        {lib + "/Caches/Slack2", Expect::Unchecked, "name alone"},
        {lib + "/Logs/slack-chat", Expect::Unchecked, "name alone"},
        // In a vendor's folder, in the home, in the user's own folders.
        {lib + "/Application Support/Tinyspeck/Slack", Expect::Unchecked, "name alone"},
        {vol.home() + "/.slack", Expect::Unchecked, "user's own data"},
        {"/Users/Shared/Slack", Expect::Unchecked, "user's own data"},
        // Look-alikes, and a place that is not one of an application's own.
        {lib + "/Application Support/SlackBar", Expect::Unlisted, ""},
        {lib + "/Application Support/Slack Tools", Expect::Unlisted, ""},
        {lib + "/Cookies/Slack", Expect::Unlisted, ""},
        {vol.home() + "/Documents/Slack", Expect::Unlisted, ""},
    };
    for (const auto& c : cases)
        vol.write(c.path.ends_with(".log") ? c.path : c.path + "/data", "x");

    const auto plan = planOf(vol, "/Applications/Slack.app", "Slack", "com.tinyspeck.slackmacgap");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const plan::Item* item = plan.find(c.path);
        if (c.expect == Expect::Unlisted) {
            EXPECT_FALSE(item);
            continue;
        }
        ASSERT_TRUE(item);
        EXPECT_EQ(item->checked, c.expect == Expect::Checked) << item->reason;
        const std::string& said = c.expect == Expect::Checked ? item->evidence : item->reason;
        EXPECT_NE(said.find(c.words), std::string::npos) << said;
    }
}

// The name is evidence only when it names one product: not when another installed application
// bears it (as its name, display name or executable), and never a generic word or a maker's
// umbrella folder.
TEST(OwnFolders, ANameAnotherApplicationBearsOrEveryProductUsesIsNoEvidence) {
    struct Other {
        std::string bundle;
        platform::plist::Dictionary info;
    };
    struct Case {
        const char* what;
        std::string name;  // the removed application's, and its folders'
        std::vector<Other> others;
        bool checked;
    };
    auto info = [](const char* name, const char* id) {
        return platform::plist::Dictionary{{"CFBundleName", name}, {"CFBundleIdentifier", id}};
    };
    const Case cases[] = {
        {"no other", "Reader", {}, true},
        {"another application of that name elsewhere",
         "Reader",
         {{"/Applications/Beta/Reader.app", info("Reader", "com.beta.reader")}},
         false},
        {"another application's display name",
         "Reader",
         {{"/Applications/Book Shelf.app",
           {{"CFBundleName", "Book Shelf"},
            {"CFBundleDisplayName", "reader"},
            {"CFBundleIdentifier", "com.beta.shelf"}}}},
         false},
        {"another application's executable",
         "Reader",
         {{"/Applications/Reader Pro.app",
           {{"CFBundleName", "Reader Pro"},
            {"CFBundleExecutable", "Reader"},
            {"CFBundleIdentifier", "com.beta.readerpro"}}}},
         false},
        {"a look-alike installed beside it",
         "Reader",
         {{"/Applications/Reader 2.app", info("Reader 2", "com.beta.reader2")}},
         true},
        {"a generic word", "Helper", {}, false},
        {"a generic word in capitals", "DATA", {}, false},
        {"a release channel an executable is called by", "stable", {}, false},
        {"a maker's umbrella folder", "Google", {}, false},
        {"another maker's umbrella folder", "JetBrains", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempVolume vol;
        const std::string bundle = "/Applications/" + c.name + ".app";
        vol.makeBundle(bundle, info(c.name.c_str(), "com.alpha.app"));
        for (const auto& other : c.others)
            vol.makeBundle(other.bundle, other.info);
        const std::string folder = vol.home() + "/Library/Application Support/" + c.name;
        vol.write(folder + "/data", "x");
        const auto plan = planOf(vol, bundle, c.name, "com.alpha.app");
        const plan::Item* item = plan.find(folder);
        EXPECT_EQ(item && item->checked, c.checked)
            << (item ? item->evidence + " / " + item->reason : "unlisted");
    }
}

// A routine's fragment written for a whole product line reaches every product of the maker;
// an entry that names an installed sibling, wherever that name stands in it, is the sibling's.
TEST(OwnFolders, AnEntryNamingAnInstalledSiblingIsTheSiblings) {
    auto identity = [](std::string path, std::string id, std::vector<std::string> names) {
        leftovers::AppIdentity a;
        a.bundlePath = std::move(path);
        a.identifier = std::move(id);
        a.names = std::move(names);
        return a;
    };
    const leftovers::Ownership ownership(
        identity("/Applications/Vendor Lite.app", "com.vendor.lite", {"Vendor Lite"}),
        {identity("/Applications/Vendor Studio.app", "com.vendor.Studio", {"Vendor Studio"}),
         identity("/Applications/Notes.app", "com.other.notes", {"Notes"})});
    struct Case {
        const char* entry;
        const char* claimant;  // "" for none
    };
    const Case cases[] = {
        {"com.vendor.Installer.Studio", "/Applications/Vendor Studio.app"},
        {"com.vendor.installer.studio.plist", "/Applications/Vendor Studio.app"},
        {"StudioHelper", "/Applications/Vendor Studio.app"},
        {"vendor-studiohelper", "/Applications/Vendor Studio.app"},
        {"ABCDE12345.group.com.vendor.studio.shared", "/Applications/Vendor Studio.app"},
        // The maker's own, the removed edition's, and words that only look alike.
        {"com.vendor.Installer", ""},
        {"com.vendor.Installer.Lite", ""},
        {"LiteHelper", ""},
        {"com.vendor.Installer.Studios", ""},
        {"com.vendor.Installer.2024", ""},
        {"VendorCache", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto* other =
            ownership.claimant(c.entry, "com.vendor", leftovers::Reach::Containment);
        EXPECT_EQ(other ? other->bundlePath : std::string(), c.claimant);
    }
    // The fragment's own words are the removed application's: a routine that names the
    // sibling's word itself means it.
    EXPECT_EQ(ownership.claimant("com.vendor.Installer.Studio", "com.vendor.Installer.Studio",
                                 leftovers::Reach::Containment),
              nullptr);
}

}  // namespace
}  // namespace vendrel
