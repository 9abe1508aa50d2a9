// Every text the shared logic hands the window in English reads in the user's language: real
// plans of the evaluation method's applications and of the real applications' fixture (with
// their permissions, passwords and settings entries), a removal that leaves items behind, a
// restore that cannot put everything back, and an item kept for each cause are put into words
// by the window's text functions in German and Japanese. A line whose words are still English
// fails; only the system's own texts that programs read stay as they are (paths, identifiers,
// labels, file names, names of applications and makers, quoted commands and system messages).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <set>

#include "app/ui/outcome_text.h"
#include "common/app_reset.h"
#include "common/former_apps.h"
#include "common/guard.h"
#include "common/removal_context.h"
#include "common/removal_executor.h"
#include "common/removal_history.h"
#include "common/removal_plan.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/privacy_db.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/method_volume.h"
#include "tests/support/real_apps.h"
#include "tests/support/volume.h"

namespace vendrel::test {
namespace {

using outcome::StayReason;
using ui::OutcomeText;
namespace pl = platform::plist;

// One line the window shows, made again in each language.
struct Line {
    std::string where;    // what it is, for the failure message
    std::string english;  // the text the shared logic handed over
    std::function<QString()> render;
};

// The system's texts a line may hold as they are: paths, identifiers and file names, labels,
// numbers, quoted commands and messages, and the names of applications and makers.
QString withoutSystemTexts(QString text, const QRegularExpression& names) {
    static const QRegularExpression quoted(QStringLiteral(R"re("[^"]*"|„[^“]*“|「[^」]*」)re"));
    // A path runs on over its spaces while the next word is a folder's capitalised name
    // ("~/Library/Saved Application State").
    static const QRegularExpression pathLike(
        QStringLiteral(R"re(\S*[/~<>][^\s"“”」]*(?: [A-Z0-9][^\s"“”」]*)*)re"));
    static const QRegularExpression dotted(QStringLiteral(R"re([\w-]+(\.[\w-]+)+)re"));
    static const QRegularExpression digits(QStringLiteral(R"re(\w*\d\w*)re"));
    // Whole system texts first: a name taken out of the middle of a path would leave parts of
    // it behind.
    text.replace(quoted, QStringLiteral(" "));
    text.replace(pathLike, QStringLiteral(" "));
    text.replace(dotted, QStringLiteral(" "));
    text.replace(names, QStringLiteral(" "));
    text.replace(digits, QStringLiteral(" "));
    return text;
}

// The names of applications and makers as one pattern, each a whole word, the longer first.
QRegularExpression anyOf(const std::set<std::string>& names) {
    std::vector<std::string> longestFirst(names.begin(), names.end());
    std::stable_sort(
        longestFirst.begin(), longestFirst.end(),
        [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    QStringList alternatives;
    for (const std::string& name : longestFirst)
        if (!name.empty())
            alternatives << QRegularExpression::escape(QString::fromStdString(name));
    return QRegularExpression(
        QStringLiteral("\\b(?:%1)\\b").arg(alternatives.join(QLatin1Char('|'))));
}

// English words no translation of the window keeps: a line that holds one is English.
const QRegularExpression& englishWords() {
    static const QRegularExpression words(
        QStringLiteral(
            R"re(\b(the|its|which|of|by|with|and|is|it|could|not|has|from|for|into|this|that|to|or|are|be|cannot|does|only|when|whose|named|runs|installed|stays|matched|removed|search|folder|program|application|helper|package|identifier|denied|allowed|missing|service|account)\b)re"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

// Loads the window's catalogue of `language` as the running application has it.
class Language {
  public:
    explicit Language(const QString& language) {
        loaded_ = translator_.load(QStringLiteral(":/i18n/vendrel_%1.qm").arg(language));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

void sqlite(const TempVolume& vol, const std::string& logical, const std::string& sql) {
    const auto out = runProgram({"sqlite3", vol.host(logical), sql}, true);
    ASSERT_EQ(out.exitCode, 0) << out.out;
}

// A privacy row of the access table as a Mac has it.
std::string accessRow(const std::string& service, const std::string& client, int type, int auth) {
    return "INSERT INTO access (service, client, client_type, auth_value, auth_reason, "
           "auth_version, csreq, flags, last_modified) VALUES ('" +
           service + "', '" + client + "', " + std::to_string(type) + ", " + std::to_string(auth) +
           ", 2, 1, X'FADE0C00000000', 0, 1700000000);";
}

class SystemWords : public ::testing::Test {
  protected:
    SystemWords() {
        for (const auto& app : method.apps) {
            names.insert(app.name);
            names.insert(app.maker);
            names.insert(app.identifier);
            for (const auto& job : app.jobs)
                names.insert(job.label);
        }
        for (const auto& app : real.apps) {
            names.insert(app.name);
            names.insert(app.bundleName);
        }
    }

    // The application's entries in the stores the system shares: a permission for every
    // service System Settings names, a saved password, its notification settings, its Dock tile.
    void addSharedEntries(const method::MethodApp& app) {
        const std::string userDb = vol.home() + "/Library/Application Support/com.apple.TCC/TCC.db";
        const std::string systemDb(platform::privacy::kSystemDatabase);
        vol.mkdir(platform::deletingLastPathComponent(userDb));
        vol.mkdir(platform::deletingLastPathComponent(systemDb));
        std::string rows =
            "CREATE TABLE admin (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
            "CREATE TABLE access (service TEXT NOT NULL, client TEXT NOT NULL, client_type "
            "INTEGER NOT NULL, auth_value INTEGER NOT NULL, auth_reason INTEGER NOT NULL, "
            "auth_version INTEGER NOT NULL, csreq BLOB, policy_id INTEGER, "
            "indirect_object_identifier_type INTEGER, indirect_object_identifier TEXT NOT NULL "
            "DEFAULT 'UNUSED', indirect_object_code_identity BLOB, flags INTEGER, last_modified "
            "INTEGER NOT NULL DEFAULT 0, pid INTEGER, pid_version INTEGER, boot_uuid TEXT NOT "
            "NULL DEFAULT 'UNUSED', last_reminded INTEGER NOT NULL DEFAULT 0, PRIMARY KEY "
            "(service, client, client_type, indirect_object_identifier));";
        const std::string systemRows =
            rows + accessRow("kTCCServiceSystemPolicyAllFiles", app.identifier, 0, 2);
        int auth = 0;
        for (const char* service : {"Accessibility",
                                    "AddressBook",
                                    "AppleEvents",
                                    "BluetoothAlways",
                                    "Calendar",
                                    "Camera",
                                    "DeveloperTool",
                                    "FileProviderDomain",
                                    "ListenEvent",
                                    "Liverpool",
                                    "MediaLibrary",
                                    "Microphone",
                                    "Photos",
                                    "PostEvent",
                                    "Reminders",
                                    "ScreenCapture",
                                    "SpeechRecognition",
                                    "SystemPolicyAllFiles",
                                    "SystemPolicyAppBundles",
                                    "SystemPolicyDesktopFolder",
                                    "SystemPolicyDocumentsFolder",
                                    "SystemPolicyDownloadsFolder",
                                    "SystemPolicyNetworkVolumes",
                                    "SystemPolicyRemovableVolumes"})
            rows +=
                accessRow(std::string("kTCCService") + service, app.identifier, 0, (auth++ % 4));
        rows += accessRow("kTCCServiceCamera", app.bundle + "/Contents/MacOS/main", 1, 2);
        sqlite(vol, userDb, rows);
        sqlite(vol, systemDb, systemRows);
        vol.mkdir(vol.home() + "/Library/Preferences");
        vol.write(vol.home() + "/Library/Preferences/com.apple.ncprefs.plist",
                  pl::toXml(pl::Dictionary{
                      {"apps", pl::Array{pl::Dictionary{{"bundle-id", app.identifier},
                                                        {"flags", 8198},
                                                        {"path", app.bundle}}}}}));
        const auto tile = [](const std::string& url) {
            return pl::Dictionary{
                {"tile-data",
                 pl::Dictionary{{"file-data",
                                 pl::Dictionary{{"_CFURLString", url}, {"_CFURLStringType", 15}}}}},
                {"tile-type", "file-tile"}};
        };
        vol.write(vol.home() + "/Library/Preferences/com.apple.dock.plist",
                  pl::toXml(pl::Dictionary{
                      {"persistent-apps", pl::Array{tile("file://" + app.bundle + "/")}},
                      {"persistent-others",
                       pl::Array{tile("file://" + app.bundle + "/Contents/Resources/")}}}));
        const auto out = runProgram({builtProgram("vendrel-security"), "add-generic-password", "-s",
                                     app.identifier, "-a", "alice", "-l", app.name, "-w", "s3cr3t"},
                                    true);
        ASSERT_EQ(out.exitCode, 0) << out.out;
    }

    // An application whose launch jobs cannot go whole: one runs a program of another installed
    // application, one a program another maker's job runs too, one a protected place.
    plan::Plan jobsThatStay() {
        const std::string app = "/Applications/Tidemark.app";
        const std::string id = "com.tidemark.Tidemark";
        vol.makeBundle(app, {{"CFBundleName", "Tidemark"}, {"CFBundleIdentifier", id}});
        vol.makeBundle(
            "/Applications/Ferrywood.app",
            {{"CFBundleName", "Ferrywood"}, {"CFBundleIdentifier", "org.ferrywood.app"}});
        names.insert("Tidemark");
        const auto job = [this](const std::string& plist, const std::string& label,
                                const std::string& program) {
            vol.write(plist,
                      pl::toXml(pl::Value(pl::Dictionary{{"Label", label}, {"Program", program}})));
        };
        const std::string otherTool = "/Applications/Ferrywood.app/Contents/MacOS/ferry-tool";
        vol.write(otherTool, "program");
        job("/Library/LaunchDaemons/" + id + ".partof.plist", id + ".partof", otherTool);
        const std::string shared = "/usr/local/libexec/tidemark-sync";
        vol.write(shared, "program");
        job("/Library/LaunchDaemons/" + id + ".shared.plist", id + ".shared", shared);
        job("/Library/LaunchDaemons/org.ferrywood.runner.plist", "org.ferrywood.runner", shared);
        vol.mkdir("/Library/Caches");
        job("/Library/LaunchDaemons/" + id + ".protected.plist", id + ".protected",
            "/Library/Caches");
        // Two jobs the user keeps half of: the window keeps the other half with it.
        for (const char* half : {"keep-program", "keep-job"}) {
            const std::string program = "/Library/PrivilegedHelperTools/" + id + "." + half;
            vol.write(program, "program");
            job("/Library/LaunchDaemons/" + id + "." + half + ".plist", id + "." + half, program);
        }
        plan::Plan plan = planOf(app, "Tidemark", id);
        for (const auto& [path, program] :
             {std::pair{"/Library/PrivilegedHelperTools/" + id + ".keep-program", true},
              std::pair{"/Library/LaunchDaemons/" + id + ".keep-job.plist", false}}) {
            plan::Item* item = plan.find(path);
            EXPECT_NE(item, nullptr) << path << (program ? " (a job's program)" : " (a job)");
            if (item)
                item->checked = false;
        }
        EXPECT_FALSE(plan::keepJobsWhole(plan).empty());
        return plan;
    }

    plan::Plan planOf(const std::string& bundle, const std::string& name, const std::string& id) {
        plan::Inputs in;
        in.installPath = bundle;
        in.appName = name;
        in.bundleId = id;
        in.userHome = vol.home();
        return plan::build(in);
    }

    // A plan's every line: each item's name, group, evidence, reason and where it was found,
    // and the steps the system needs for what it registered.
    void addPlan(const plan::Plan& plan) {
        const std::string app = plan.appName;
        for (const plan::Item& item : plan.items) {
            const std::string at = app + ": " + item.path;
            // The folders an item lies in are the system's names (a plan's evidence names the
            // one macOS gives the application, "in Application Support").
            for (const auto& folder : platform::pathComponents(item.location))
                names.insert(folder);
            if (item.isAction())
                lines.push_back({at + " (name)", item.path,
                                 [item] { return OutcomeText::planItemName(item); }});
            lines.push_back({at + " (group)", item.location,
                             [item] { return OutcomeText::planLocation(item); }});
            for (const auto& [what, text] :
                 {std::pair{"evidence", item.evidence}, std::pair{"reason", item.reason},
                  std::pair{"found by", item.source}})
                if (!text.empty())
                    lines.push_back({at + " (" + what + ")", text,
                                     [text] { return OutcomeText::planText(text); }});
        }
        for (const auto& c : plan.registered)
            if (!c.steps.empty())
                lines.push_back({app + ": " + c.path + " (steps)", c.steps,
                                 [steps = c.steps] { return OutcomeText::planText(steps); }});
    }

    void addStayed(const std::string& where, const outcome::Stayed& stayed) {
        lines.push_back({where + " (why it stayed)", stayed.detail,
                         [stayed] { return OutcomeText::explain(stayed).reason; }});
        lines.push_back({where + " (what to do)", stayed.detail,
                         [stayed] { return OutcomeText::explain(stayed).advice; }});
    }

    void addOutcome(const std::string& app, const outcome::Removal& out) {
        for (const auto& stayed : out.left)
            addStayed(app + ": " + stayed.path, stayed);
        for (const auto& remaining : out.remaining) {
            const std::string at = app + ": " + remaining.path + " (remaining)";
            lines.push_back({at, remaining.steps,
                             [remaining] { return OutcomeText::explain(remaining).reason; }});
            lines.push_back({at, remaining.steps,
                             [remaining] { return OutcomeText::explain(remaining).advice; }});
        }
    }

    // Every line in `language`: none may read as English.
    void expectTranslated(const QString& language) {
        SCOPED_TRACE(language.toStdString());
        Language catalogue(language);
        ASSERT_TRUE(catalogue.loaded());
        const QRegularExpression namePattern = anyOf(names);
        for (const Line& line : lines) {
            const QString shown = line.render();
            const QString left = withoutSystemTexts(shown, namePattern);
            const QString english =
                withoutSystemTexts(QString::fromStdString(line.english), namePattern);
            static const QRegularExpression word(QStringLiteral(R"re([A-Za-z]{3,})re"));
            const bool unchanged =
                shown == QString::fromStdString(line.english) && english.contains(word);
            const auto found = englishWords().match(left);
            EXPECT_TRUE(!unchanged && !found.hasMatch())
                << line.where << "\n  handed over: " << line.english
                << "\n  shown:       " << shown.toStdString()
                << (found.hasMatch() ? "\n  English word: " + found.captured(1).toStdString()
                                     : std::string());
        }
    }

    TempVolume vol;
    ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
    method::MethodVolume method = method::buildMethodVolume(vol);
    fixture::RealApps real = fixture::buildRealAppsVolume(
        VENDREL_SOURCE_DIR "/tests/data/real_apps.json", vol.root(), vol.home());
    std::set<std::string> names;
    std::vector<Line> lines;
};

TEST_F(SystemWords, EveryTextOfTheSharedLogicReadsInGermanAndJapanese) {
    // The plans: every application of the method (its jobs, helpers, packages, extensions,
    // profiles, login items, traps) and of the real applications' fixture.
    const method::MethodApp* withEntries = nullptr;
    for (const auto& app : method.apps)
        if (app.cls == 1)
            withEntries = &app;
    ASSERT_NE(withEntries, nullptr);
    addSharedEntries(*withEntries);
    for (const auto& app : method.apps) {
        if (app.cls == 9)
            continue;  // nothing installed: its leftovers are another page's
        addPlan(planOf(app.bundle, app.name, app.identifier));
    }
    for (const auto& app : real.apps)
        addPlan(planOf(app.bundle, app.name, app.identifier));
    const plan::Plan jobs = jobsThatStay();
    for (const char* says :
         {"half removed", "also run by the launch job", "is part of", "protected place",
          "kept with its program", "kept with the launch job"})
        EXPECT_TRUE(std::any_of(jobs.items.begin(), jobs.items.end(),
                                [says](const plan::Item& item) {
                                    return (item.reason + item.evidence).find(says) !=
                                           std::string::npos;
                                }))
            << "no item says: " << says;
    addPlan(jobs);
    // The reset of an application's data (a dragged-in one and a sandboxed one), and the
    // leftovers of the applications already gone (the method's dragged-away one among them).
    for (const auto& app : method.apps)
        if (app.cls == 1 || app.cls == 2)
            addPlan(app_reset::planFor(app.bundle, app.name, app.identifier, vol.home()));
    const auto former = former_apps::find(vol.home());
    EXPECT_FALSE(former.empty());
    for (const auto& app : former) {
        names.insert(app.name);
        addPlan(former_apps::planOf(app, vol.home()));
    }

    // A removal by the user alone, without the helper: what is the helper's stays, what only
    // the system removes stays with its steps, and a restore afterwards finds one item gone
    // from the Trash and another's place taken.
    for (const auto& app : method.apps) {
        if (app.cls != 1 && app.cls != 4 && app.cls != 7)
            continue;
        const plan::Plan plan = planOf(app.bundle, app.name, app.identifier);
        RemovalContext context(Mode::User, vol.home(), vol.home());
        const outcome::Removal out = executor::execute(plan, context, {});
        addOutcome(app.name, out);
        if (app.cls != 1)
            continue;
        ASSERT_FALSE(out.historyId.empty());
        std::vector<const outcome::Gone*> trashed;
        for (const auto& gone : out.removed)
            if (gone.where == outcome::Destination::UserTrash && !gone.trashedPath.empty() &&
                gone.path != app.bundle)
                trashed.push_back(&gone);
        ASSERT_GE(trashed.size(), 2u);
        platform::fs::removeItem(trashed[0]->trashedPath);
        vol.mkdir(trashed[1]->path);
        for (const auto& removal : removal_history::load(vol.home()))
            if (removal.id == out.historyId) {
                const auto report =
                    removal_history::restore(removal, std::chrono::system_clock::now(), vol.home());
                EXPECT_FALSE(report.notRestored.empty());
                for (const auto& [item, why] : report.notRestored)
                    lines.push_back({app.name + ": " + item.originalPath + " (not put back)", why,
                                     [why] { return OutcomeText::planText(why); }});
            }
    }

    // An item kept for each cause, with the detail its producer gives: the guard's rules for
    // the places it keeps, the Trash's and the shared stores' reasons for a failed move, the
    // system's steps.
    const std::string item = vol.home() + "/Library/Application Support/Foo";
    for (const char* place :
         {"/", "/Applications", "/System/Library", "/Library", "/Library/Caches", "/Users/tester",
          "/Users/tester/Documents", "/private/var/root/Documents", "/Users/other/Documents",
          "/Users/tester/Library", "relative/path", "/Users//tester", "/Users/tester/../x"})
        if (auto rule = guard::refusal(place))
            addStayed(std::string("protected ") + place, {item, StayReason::Protected, *rule, {}});
    for (const char* detail :
         {"not a Trash folder", "missing",
          "a parent folder cannot be opened without following links", "already in the Trash",
          "the Trash cannot be opened", "the item could not be copied to the Trash",
          "the item could not be removed from its place", "no free name in the Trash",
          "the record for restore could not be written", "tccutil could not be started",
          "tccutil did not reset it (exit status 1)",
          "the privacy database is locked by another program", "the keychain could not be read",
          "security could not be started", "security did not delete it (exit status 44)",
          "the property list cannot be read", "the property list could not be written"})
        addStayed(std::string("failed: ") + detail, {item, StayReason::Failed, detail, {}});
    const StayReason every[] = {StayReason::ApplicationStays,
                                StayReason::InUse,
                                StayReason::Immutable,
                                StayReason::PermissionDenied,
                                StayReason::OtherUsersFile,
                                StayReason::NeedsHelper,
                                StayReason::HelperDidNotAnswer,
                                StayReason::HelperRefused,
                                StayReason::NotInHelpersPlan,
                                StayReason::Protected,
                                StayReason::SystemKeepsIt,
                                StayReason::KeptWithPartner,
                                StayReason::Failed,
                                StayReason::StillThere};
    for (StayReason why : every) {
        addStayed("cause " + std::to_string(static_cast<int>(why)), {item, why, {}, {}});
        addStayed("cause " + std::to_string(static_cast<int>(why)) + " inside",
                  {item, why, {}, item + "/db/lock"});
    }
    addStayed("in use", {item, StayReason::InUse, "Foo Agent (process 412)", {}});
    addStayed("another user's", {item, StayReason::OtherUsersFile, "4711", {}});
    addStayed("system error", {item, StayReason::Failed, std::strerror(ENOSPC), {}});

    ASSERT_FALSE(lines.empty());
    expectTranslated(QStringLiteral("de"));
    expectTranslated(QStringLiteral("ja"));
}

}  // namespace
}  // namespace vendrel::test
