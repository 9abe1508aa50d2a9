// The main window driven as a user drives it: real widgets offscreen, a temporary volume, the
// real server stand-in. What moves between the three pages, the alerts' texts and buttons,
// and when the untrusted-applications tip appears.
#include <QCheckBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include "app/removal/removal_flow.h"
#include "app/ui/hover_image_button.h"
#include "app/ui/hover_link.h"
#include "platform/kept_download.h"
#include "platform/keychain.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "platform/privacy_db.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using ui::MainWindow;

constexpr const char* kMalwareList = "/qd_default_update_rw/removal_database/ml_list.txt";

TEST_F(WindowTest, StartsOnTheCatalogueWithNothingSelected) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    EXPECT_EQ(window().currentPage(), "Step_1");
    EXPECT_FALSE(catalogueForm().detailPanel->isVisible())
        << "the detail panel waits for a selection";
    EXPECT_FALSE(catalogueForm().showAppleCheck->isChecked());
    EXPECT_EQ(rowOf("Larkspur Notes"), 0);
    EXPECT_EQ(rowOf("Pebblecourt"), 1);
    EXPECT_EQ(window().openAlert(), nullptr);
    EXPECT_FALSE(window().untrustedAppsWindow()->isVisible());
    EXPECT_FALSE(form().updateLink->isVisible()) << "the server publishes no other version";
    EXPECT_EQ(form().topBox->palette().color(QPalette::Window), QColor(72, 92, 106));
}

// The page table: every move between the pages, walked through one window in order.
TEST_F(WindowTest, PagesMoveAsTheUserActs) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();

    // Step_1: a click on a tile shows its details.
    clickTile("Pebblecourt");
    EXPECT_EQ(window().currentPage(), "Step_1");
    EXPECT_TRUE(catalogueForm().detailPanel->isVisible());
    EXPECT_EQ(catalogueForm().selectedName->text(), "Pebblecourt");
    EXPECT_EQ(catalogueForm().selectedPublisher->text(), "Publisher: com.pebblecourt.app");
    EXPECT_EQ(catalogueForm().selectedVersion->text(), "Version: 2.4");
    EXPECT_TRUE(catalogueForm().selectedInstallDate->text().startsWith("Installation date: 20"));

    // Refresh: rebuilt, details hidden, nothing selected, so Run Analysis asks for a choice.
    click(catalogueForm().refreshButton);
    EXPECT_FALSE(catalogueForm().detailPanel->isVisible());
    EXPECT_EQ(window().catalogue().selected, nullptr);
    click(catalogueForm().runAnalysisButton);
    ASSERT_NE(window().openAlert(), nullptr);
    EXPECT_EQ(window().openAlert()->text(), MainWindow::kNoSelectionMessage);
    window().openAlert()->close();
    EXPECT_EQ(window().currentPage(), "Step_1");

    // Run Analysis with a selection: Step_2 with the analysis.
    clickTile("Pebblecourt");
    analyse();
    EXPECT_EQ(window().currentPage(), "Step_2");
    EXPECT_EQ(analysisForm().analysedName->text(), "Pebblecourt");
    EXPECT_TRUE(analysisForm().analysedTotals->text().startsWith("Folders: "))
        << analysisForm().analysedTotals->text().toStdString();
    EXPECT_TRUE(analysisForm().analysedDifficulty->text().startsWith("Uninstall Difficulty: "));
    EXPECT_EQ(analysisForm().filesTable->model()->rowCount(), 3)
        << "Info.plist, the executable, one resource";
    EXPECT_FALSE(analysisForm().planEmpty->isHidden()) << "no plan source: the plan is made later";
    EXPECT_TRUE(analysisForm().planTree->isHidden());

    // Back: Step_1 rebuilt, nothing selected.
    click(analysisForm().backToStep1Button);
    EXPECT_EQ(window().currentPage(), "Step_1");
    EXPECT_EQ(window().catalogue().selected, nullptr);

    // "NO" leaves everything where it was.
    clickTile("Pebblecourt");
    analyse();
    answerRemoval("NO");
    EXPECT_EQ(window().currentPage(), "Step_2");
    EXPECT_TRUE(vol.exists("/Applications/Pebblecourt.app/Contents/Info.plist"));

    // "YES": the result page, then back to a catalogue without the application.
    answerRemoval("YES");
    EXPECT_EQ(window().currentPage(), "Step_US");
    EXPECT_FALSE(vol.exists("/Applications/Pebblecourt.app"));
    EXPECT_EQ(resultForm().resultName->text(), "Pebblecourt has been successfully removed.");
    click(resultForm().backToListButton);
    EXPECT_EQ(window().currentPage(), "Step_1");
    EXPECT_EQ(rowOf("Pebblecourt"), -1);
    EXPECT_GE(rowOf("Larkspur Notes"), 0);
    click(catalogueForm().runAnalysisButton);
    ASSERT_NE(window().openAlert(), nullptr) << "coming back leaves nothing selected";
    EXPECT_EQ(window().openAlert()->text(), MainWindow::kNoSelectionMessage);
}

TEST_F(WindowTest, AlertTextsAndButtons) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    struct Row {
        const char* name;
        std::function<void()> act;
        QString message, informative;
        QStringList buttons;
    };
    const Row rows[] = {
        {"no selection",
         [&] { click(catalogueForm().runAnalysisButton); },
         MainWindow::kNoSelectionMessage,
         "Click the Run Analysis button to check on the installation of the app and start the "
         "uninstall in step 2.",
         {"OK"}},
        {"confirmation",
         [&] {
             clickTile("Pebblecourt");
             analyse();
             click(analysisForm().completeUninstallButton);
         },
         "Pebblecourt",
         "Are you sure you want to remove Pebblecourt?",
         {"NO", "YES"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        QMessageBox* box = window().openAlert();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), row.message);
        EXPECT_EQ(box->informativeText(), row.informative);
        EXPECT_EQ(buttonTitles(*box), row.buttons);
        EXPECT_EQ(box->windowModality(), Qt::WindowModal) << "a sheet on the main window";
        EXPECT_EQ(box->parentWidget(), &window());
        box->close();
        pumpFor(20);
    }
}

TEST_F(WindowTest, AFailedHelperInstallationShowsTheHelperToolAlertAndBlocksTheAnalysis) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    ::unlink(vol.host(kInstalledDaemonList).c_str());
    ScopedEnv deny("VENDREL_AUTH", "deny");
    startWindow();
    EXPECT_TRUE(window().helperInstallFailed());
    for (const char* when : {"at start", "on Run Analysis"}) {
        SCOPED_TRACE(when);
        QMessageBox* box = window().openAlert();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Helper Tool");
        EXPECT_EQ(box->informativeText(),
                  "The remove-engine is installed successfully.\nPlease reboot your macOS to "
                  "complete its configurations.");
        EXPECT_EQ(buttonTitles(*box), QStringList{"OK"});
        box->close();
        pumpFor(20);
        clickTile("Pebblecourt");
        click(catalogueForm().runAnalysisButton);
    }
    pumpFor(100);
    EXPECT_FALSE(window().isAnalysing());
    EXPECT_EQ(window().currentPage(), "Step_1");
}

TEST_F(WindowTest, CancellingTheAuthorizationEndsTheApplicationBeforeTheFill) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    ::unlink(vol.host(kInstalledDaemonList).c_str());
    ScopedEnv cancel("VENDREL_AUTH", "cancel");
    bool terminate = false;
    QObject::connect(&window(), &MainWindow::terminateRequested, [&] { terminate = true; });
    window().show();
    window().start();
    ASSERT_TRUE(pumpUntil([&] { return terminate; }));
    pumpFor(50);
    EXPECT_EQ(catalogueForm().catalogueGrid->model()->rowCount(), 0);
}

size_t listRequests(const TestServer& server) {
    const auto paths = server.requestedPaths();
    return static_cast<size_t>(std::count(paths.begin(), paths.end(), kMalwareList));
}

std::vector<std::string> tipRows(ui::UntrustedAppsDialog* tip) {
    std::vector<std::string> rows;
    for (int i = 0; i < tip->table()->rowCount(); ++i)
        rows.push_back(tip->table()->item(i, 0)->text().toStdString());
    return rows;
}

// A stale kept list and a server that never answers: the start does not wait for the server.
// The catalogue and the tip come from the kept list, and once the request gives up, Step 1
// says from when the list is.
TEST_F(WindowTest, AStaleKeptListServesAtOnceWhileTheServerDoesNotAnswer) {
    TestServer silent(TestServer::Options().hang(kMalwareList));
    addApp("Dark Zipper", "com.darkzipper.app");
    addApp("Pebblecourt", "com.pebblecourt.app");
    const auto fetched = std::chrono::system_clock::now() - std::chrono::hours(24 * 3);
    ASSERT_TRUE(platform::http::writeKept(
        "ml_list.txt", {silent.url() + kMalwareList, "dark zipper\n", {"\"v1\"", ""}, fetched}));
    startWindow();
    auto* tip = window().untrustedAppsWindow();
    auto* note = window().findChild<QLabel*>(QStringLiteral("malwareListNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(rowOf("Dark Zipper"), 0);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tipRows(tip), std::vector<std::string>{"Dark Zipper"});
    EXPECT_FALSE(note->isVisible()) << "the request is still waiting for the server";

    ASSERT_TRUE(pumpUntil([&] { return note->isVisible(); }, 10000));
    const QString day =
        QLocale(QStringLiteral("en"))
            .toString(
                QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(fetched)).date(),
                QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(note->text(), "Malware list of " + day + ": the maker's server did not confirm it");
    // In the window's language, with the date as that language writes it.
    window().setLanguage(QStringLiteral("de"));
    QApplication::processEvents();
    const QString tag =
        QLocale(QStringLiteral("de"))
            .toString(
                QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(fetched)).date(),
                QStringLiteral("d. MMM yyyy"));
    EXPECT_EQ(note->text(), "Schadsoftware-Liste vom " + tag +
                                ": Der Server des Herstellers hat sie nicht bestätigt");
    window().setLanguage(QStringLiteral("en"));
    EXPECT_EQ(tipRows(tip), std::vector<std::string>{"Dark Zipper"});
    ASSERT_EQ(listRequests(silent), 1u);
    for (const auto& request : silent.requests()) {
        if (request.path == kMalwareList) {
            EXPECT_EQ(request.ifNoneMatch, "\"v1\"");
        }
    }
}

// The server publishes another list than the stale kept one: the tip follows the answer.
TEST_F(WindowTest, TheTipFollowsTheRevalidatedList) {
    addApp("Dark Zipper", "com.darkzipper.app");
    addApp("Pebblecourt", "com.pebblecourt.app");
    server.put(kMalwareList, "pebblecourt\n");
    ASSERT_TRUE(platform::http::writeKept(
        "ml_list.txt", {server.url() + kMalwareList,
                        "dark zipper\n",
                        {"\"v1\"", ""},
                        std::chrono::system_clock::now() - std::chrono::hours(30)}));
    startWindow();
    auto* tip = window().untrustedAppsWindow();
    ASSERT_TRUE(pumpUntil(
        [&] { return tip->isVisible() && tipRows(tip) == std::vector<std::string>{"Pebblecourt"}; },
        10000))
        << (tipRows(tip).empty() ? "no rows" : tipRows(tip)[0]);
    EXPECT_FALSE(window().findChild<QLabel*>(QStringLiteral("malwareListNote"))->isVisible());
    // Kept for the next start, which then asks nothing.
    const size_t asked = listRequests(server);
    quitWindow();
    startWindow();
    pumpFor(50);
    EXPECT_EQ(listRequests(server), asked);
    EXPECT_EQ(tipRows(window().untrustedAppsWindow()), std::vector<std::string>{"Pebblecourt"});
}

TEST_F(WindowTest, UntrustedTipAfterStartAndRefreshButNotAfterARemoval) {
    addApp("Dark Zipper", "com.darkzipper.app");
    addApp("Pebblecourt", "com.pebblecourt.app");
    server.put(kMalwareList, "dark zipper\n");
    startWindow();
    auto* tip = window().untrustedAppsWindow();
    struct Step {
        const char* name;
        std::function<void()> act;
        bool tipShown;
    };
    const Step steps[] = {
        {"start", [] {}, true},
        // The toggle keeps the flag as it was: false since the start.
        {"show-Apple toggle alone", [&] { click(catalogueForm().showAppleCheck); }, false},
        {"refresh", [&] { click(catalogueForm().refreshButton); }, true},
        {"back from step 2",
         [&] {
             clickTile("Pebblecourt");
             analyse();
             click(analysisForm().backToStep1Button);
         },
         true},
        {"after a removal",
         [&] {
             clickTile("Pebblecourt");
             analyse();
             answerRemoval("YES");
         },
         false},
    };
    bool first = true;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (!first) {
            tip->reject();
            pumpFor(10);
        }
        first = false;
        step.act();
        // The list is asked for off the window's thread: the tip may come with its answer.
        if (step.tipShown)
            pumpUntil([&] { return tip->isVisible(); }, 5000);
        else
            pumpFor(20);
        EXPECT_EQ(tip->isVisible(), step.tipShown);
        if (step.tipShown) {
            ASSERT_EQ(tip->table()->rowCount(), 1);
            EXPECT_EQ(tip->table()->item(0, 0)->text(), "Dark Zipper");
        }
    }
    EXPECT_EQ(window().currentPage(), "Step_US");
}

TEST_F(WindowTest, ARemovalThatLeavesTheBundleIsNotShownAsASuccess) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    // A file where the Trash folder should be: the bundle cannot be moved, and no daemon runs.
    vol.write(vol.home() + "/.Trash", "not a folder");
    answerRemoval("YES");
    EXPECT_EQ(window().currentPage(), "Step_2");
    QMessageBox* box = window().openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Pebblecourt could not be removed.");
    EXPECT_TRUE(box->informativeText().startsWith("It is still at /Applications/Pebblecourt.app."));
    EXPECT_NE(resultForm().resultName->text(), "Pebblecourt has been successfully removed.");
    EXPECT_TRUE(vol.exists("/Applications/Pebblecourt.app/Contents/Info.plist"));
}

// An application with a cache, a support folder and a preference, and a document of the
// user's named after it that the maker's removal list names; the window's plan comes from
// the same use case the desktop application wires.
class PlanWindowTest : public WindowTest {
  protected:
    PlanWindowTest() {
        addApp("Pebblecourt", "com.pebblecourt.app");
        vol.write(cache + "/cache.db", "cached");
        vol.write(support + "/state.json", "{}");
        vol.write(preference, "<plist/>");
        vol.write(document + "/notes.txt", "the user's own notes");
        server.put("/qd_default_update_rw/removal_database/pebblecourt.app.txt",
                   "rm -rf ~/Documents/Pebblecourt\n");
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }

    const plan::Item* planItem(const std::string& path) { return window().plan().find(path); }
    std::string planPaths() {
        std::string paths;
        for (const auto& item : window().plan().items)
            paths += "\n  " + item.path;
        return paths;
    }
    // A real click on the plan's tab.
    void openPlanTab() {
        QTabBar* tabs = analysisForm().resultTabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_EQ(analysisForm().resultTabs->currentWidget(), analysisForm().planTab);
    }

    const std::string bundle = "/Applications/Pebblecourt.app";
    const std::string cache = vol.home() + "/Library/Caches/com.pebblecourt.app";
    const std::string support = vol.home() + "/Library/Application Support/com.pebblecourt.app";
    const std::string preference = vol.home() + "/Library/Preferences/com.pebblecourt.app.plist";
    const std::string document = vol.home() + "/Documents/Pebblecourt";
};

TEST_F(PlanWindowTest, ThePlanTabListsEveryItemUnderItsLocationAndTheUsersChecksReachThePlan) {
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    openPlanTab();
    ASSERT_TRUE(analysisForm().planTree->isVisible());
    struct Expected {
        std::string path;
        QString location;
        bool checked;
    };
    const Expected expected[] = {
        {bundle, "/Applications", true},
        {cache, "~/Library/Caches", true},
        {support, "~/Library/Application Support", true},
        {preference, "~/Library/Preferences", true},
        {document, "~/Documents", false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path);
        QTreeWidgetItem* row = planRow(e.path);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->parent(), nullptr);
        EXPECT_EQ(row->parent()->text(0), e.location);
        EXPECT_EQ(row->checkState(0), e.checked ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(row->text(3), "you, to your Trash") << "everything lies in the user's home";
    }
    EXPECT_EQ(window().plan().items.size(), std::size(expected))
        << "nothing else is planned:" << planPaths();
    QTreeWidgetItem* doc = planRow(document);
    EXPECT_EQ(doc->text(2), "user data");
    QTreeWidgetItem* reason = planRow(document, MainWindow::kPlanReasonRole);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->parent()->indexOfChild(reason), reason->parent()->indexOfChild(doc) + 1)
        << "the line under the item";
    EXPECT_EQ(reason->text(0), "↳ Left unchecked: the user's own data (in ~/Documents)");
    EXPECT_TRUE(doc->toolTip(0).contains("Left unchecked: the user's own data"));
    EXPECT_EQ(planRow(cache, MainWindow::kPlanReasonRole), nullptr) << "checked: no reason";
    EXPECT_EQ(analysisForm().resultTabs->tabText(1), "Removal plan (4 of 5 items checked)");

    // The user's clicks, and what they leave in the plan the removal will carry out.
    clickCheckBox(planRow(cache));
    EXPECT_FALSE(planItem(cache)->checked);
    clickCheckBox(planRow(bundle));
    EXPECT_EQ(planRow(bundle)->checkState(0), Qt::Checked) << "the application always goes";
    EXPECT_TRUE(planItem(bundle)->checked);
    QTreeWidgetItem* preferences = planRow(preference)->parent();
    for (Qt::CheckState state : {Qt::Unchecked, Qt::Checked}) {
        clickCheckBox(preferences);  // a location's own box: all of its items
        EXPECT_EQ(planRow(preference)->checkState(0), state);
        EXPECT_EQ(planItem(preference)->checked, state == Qt::Checked);
    }
    clickCheckBox(doc);
    clickCheckBox(doc);
    EXPECT_FALSE(planItem(document)->checked);
    EXPECT_EQ(analysisForm().resultTabs->tabText(1), "Removal plan (3 of 5 items checked)");

    click(analysisForm().completeUninstallButton);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr);
    const QString text = sheet->informativeText();
    EXPECT_TRUE(
        text.startsWith("Are you sure you want to remove Pebblecourt?\n\nThe application and 2 "
                        "items besides it will be removed, "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(" altogether. 2 unchecked items stay.")) << text.toStdString();
}

// The application's privacy permission and its saved password have a group of their own, named
// in the window's language; the password starts unchecked, with a warning line under it.
TEST_F(PlanWindowTest, PermissionsAndPasswordsHaveTheirOwnGroupWithAWarning) {
    namespace privacy = platform::privacy;
    const std::string db = vol.home() + "/" + std::string(privacy::kUserDatabase);
    vol.mkdir(platform::deletingLastPathComponent(db));
    ASSERT_TRUE(privacy::createDatabase(db));
    privacy::Row row;
    row.cells = {{"service", {privacy::Cell::Type::Text, 0, 0, "kTCCServiceCamera"}},
                 {"client", {privacy::Cell::Type::Text, 0, 0, "com.pebblecourt.app"}},
                 {"client_type", {privacy::Cell::Type::Integer, 0, 0, {}}},
                 {"auth_value", {privacy::Cell::Type::Integer, 2, 0, {}}},
                 {"auth_reason", {privacy::Cell::Type::Integer, 2, 0, {}}},
                 {"auth_version", {privacy::Cell::Type::Integer, 1, 0, {}}}};
    ASSERT_EQ(privacy::insertRows(db, {row}, std::nullopt).rows, 1u);
    platform::keychain::Item password;
    password.attributes.service = "com.pebblecourt.app";
    password.attributes.account = "me";
    password.secret = "never shown";
    ASSERT_EQ(platform::keychain::addItem(vol.home(), password, std::nullopt),
              platform::keychain::AddResult::Added);

    startWindow();
    clickTile("Pebblecourt");
    analyse();
    openPlanTab();
    const std::string permission = "privacy permission: Camera, com.pebblecourt.app";
    const std::string saved = "saved password: com.pebblecourt.app, account me";
    QTreeWidgetItem* permissionRow = planRow(permission);
    QTreeWidgetItem* passwordRow = planRow(saved);
    ASSERT_NE(permissionRow, nullptr) << planPaths();
    ASSERT_NE(passwordRow, nullptr) << planPaths();
    EXPECT_EQ(permissionRow->parent()->text(0), "Permissions and settings");
    EXPECT_EQ(passwordRow->parent(), permissionRow->parent());
    EXPECT_EQ(permissionRow->text(2), "permission");
    EXPECT_EQ(permissionRow->checkState(0), Qt::Checked);
    EXPECT_EQ(passwordRow->text(2), "password");
    EXPECT_EQ(passwordRow->checkState(0), Qt::Unchecked);
    QTreeWidgetItem* warning = planRow(saved, MainWindow::kPlanWarningRole);
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->text(0).startsWith("⚠ A saved password."))
        << warning->text(0).toStdString();
    EXPECT_EQ(planRow(permission, MainWindow::kPlanWarningRole), nullptr);
    for (int column = 0; column < analysisForm().planTree->columnCount(); ++column)
        EXPECT_FALSE(passwordRow->text(column).contains("never shown"));

    // The confirmation and the result count alike: files and folders, and apart from them the
    // entries taken out of the system's stores, which land in no Trash.
    clickCheckBox(passwordRow);
    ScopedEnv tools{"VENDREL_TOOLS_DIR", std::string(VENDREL_BUILD_DIR) + "/tools/privacy"};
    click(analysisForm().completeUninstallButton);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr);
    const QString question = sheet->informativeText();
    EXPECT_TRUE(question.contains("The application and 3 items besides it will be removed, "))
        << question.toStdString();
    EXPECT_TRUE(question.contains(
        "2 permissions, passwords or settings will be taken out of the system's stores."))
        << question.toStdString();
    sheet->reject();
    pumpFor(50);
    answerRemoval("YES");
    ASSERT_EQ(window().currentPage(), "Step_US");
    const QString counts = resultForm().resultCounts->text();
    EXPECT_TRUE(counts.contains("Besides the application, 3 items (")) << counts.toStdString();
    EXPECT_TRUE(counts.contains(
        "2 permissions, passwords or settings were taken out of the system's stores."))
        << counts.toStdString();
}

// A launch agent whose program lies in the support folder: the two boxes move together, from
// either side, so the window never sends a plan that would leave a job half removed.
TEST_F(PlanWindowTest, ALaunchJobAndItsProgramAreCheckedAndUncheckedTogether) {
    const std::string agent = vol.home() + "/Library/LaunchAgents/com.pebblecourt.app.agent.plist";
    vol.write(support + "/agent", "#!/bin/sh\n");
    vol.write(agent,
              platform::plist::toXml(platform::plist::Value(platform::plist::Dictionary{
                  {"Label", "com.pebblecourt.app.agent"}, {"Program", support + "/agent"}})));
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    openPlanTab();
    ASSERT_NE(planRow(agent), nullptr) << planPaths();
    ASSERT_NE(planRow(support), nullptr) << planPaths();
    for (QTreeWidgetItem* clicked : {planRow(agent), planRow(support)}) {
        for (const bool checked : {false, true}) {
            clickCheckBox(clicked);
            for (const std::string& path : {agent, support}) {
                SCOPED_TRACE(path);
                EXPECT_EQ(planRow(path)->checkState(0), checked ? Qt::Checked : Qt::Unchecked);
                EXPECT_EQ(planItem(path)->checked, checked);
            }
        }
    }
    EXPECT_TRUE(planItem(cache)->checked) << "nothing else moves with them";
}

TEST_F(PlanWindowTest, TheRemovalLeavesWhatWasUncheckedAndRestorePutsTheRestBack) {
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    openPlanTab();
    clickCheckBox(planRow(cache));
    ASSERT_FALSE(planItem(cache)->checked);
    answerRemoval("YES");
    ASSERT_EQ(window().currentPage(), "Step_US");
    for (const std::string& gone : {bundle, support, preference})
        EXPECT_FALSE(vol.exists(gone)) << gone;
    EXPECT_TRUE(vol.exists(cache + "/cache.db")) << "unchecked";
    EXPECT_TRUE(vol.exists(document + "/notes.txt")) << "unchecked from the start";

    EXPECT_EQ(resultForm().resultName->text(), "Pebblecourt has been successfully removed.");
    EXPECT_EQ(resultForm().stayedList->topLevelItemCount(), 0);
    EXPECT_EQ(resultForm().stayedHeading->text(), "Nothing that was checked is left behind.");
    EXPECT_EQ(resultForm().keptLabel->text(), "2 items you left unchecked were kept.")
        << resultForm().keptLabel->toolTip().toStdString();
    EXPECT_FALSE(resultForm().restartNote->isVisible());
    ASSERT_TRUE(resultForm().restoreButton->isVisible());
    EXPECT_EQ(rowOf("Pebblecourt"), -1);

    bool restored = false;
    QObject::connect(&window(), &MainWindow::restoreEnded, [&] { restored = true; });
    click(resultForm().restoreButton);
    ASSERT_TRUE(pumpUntil([&] { return restored; })) << "the restore did not end";
    for (const std::string& back :
         {bundle + "/Contents/Info.plist", support + "/state.json", preference})
        EXPECT_TRUE(vol.exists(back)) << back;
    EXPECT_EQ(vol.read(support + "/state.json"), "{}");
    EXPECT_EQ(vol.read(cache + "/cache.db"), "cached");
    QMessageBox* report = window().openAlert();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text(), "Pebblecourt was put back.");
    EXPECT_TRUE(report->informativeText().startsWith("Put back:"))
        << report->informativeText().toStdString();
    EXPECT_TRUE(report->informativeText().contains(QString::fromStdString(bundle)));
    EXPECT_FALSE(resultForm().restoreButton->isEnabled()) << "everything is back";
    EXPECT_GE(rowOf("Pebblecourt"), 0) << "the catalogue was rebuilt";
}

// Every remover that can put an item in the plan honours the user's uncheck: that item stays,
// the other checked ones go, and the removal is still a success. One remover per row, so a
// remover that ignores the plan shows up as the row whose item went.
TEST_F(PlanWindowTest, AnItemTheUserUnchecksStaysWhicheverRemoverPlannedIt) {
    struct Row {
        const char* remover;
        std::string path;
        ::testing::Matcher<std::string> source;
        bool needsRoot = false;  // the helper's item, which only root removes here
    };
    const std::string home = vol.home();
    const Row rows[] = {
        {"scanner", home + "/Library/Caches/com.xbmc.kodi", HasSubstr("caches scanner")},
        {"routine row", home + "/Library/Logs/kodi.log", HasSubstr("routine Kodi")},
        {"command list", home + "/Library/KodiExtras", StartsWith("command list: ")},
        {"temporary folder", "/private/var/folders/vd/ab12/T/com.xbmc.kodi",
         HasSubstr("temporary folders scanner"), true},
        {"finder", home + "/Library/HTTPStorages/com.xbmc.kodi", HasSubstr("finder: identifier")},
    };
    const std::string kodi = "/Applications/Kodi.app";
    const bool asRoot = platform::runsAsRoot();
    server.put("/qd_default_update_rw/removal_database/kodi.app.txt",
               "rm -rf ~/Library/KodiExtras\n");
    bool started = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remover);
        if (row.needsRoot && !asRoot)
            continue;
        // The same volume again: the last row's removal took the bundle and the checked items.
        addApp("Kodi", "com.xbmc.kodi");
        for (const Row& r : rows) {
            // The routine names a file; the scanners and the finder take folders.
            if (!r.needsRoot || asRoot)
                vol.write(r.path.ends_with(".log") ? r.path : r.path + "/data", r.remover);
        }
        if (started)
            click(resultForm().backToListButton);  // rebuilds the catalogue with the new bundle
        else
            startWindow();
        started = true;
        clickTile("Kodi");
        analyse();
        openPlanTab();
        const plan::Item* item = planItem(row.path);
        ASSERT_NE(item, nullptr) << "not planned:" << planPaths();
        EXPECT_THAT(item->source, row.source);
        ASSERT_TRUE(item->checked);
        clickCheckBox(planRow(row.path));
        ASSERT_FALSE(planItem(row.path)->checked);
        answerRemoval("YES");

        ASSERT_EQ(window().currentPage(), "Step_US");
        EXPECT_TRUE(vol.exists(row.path)) << "unchecked";
        EXPECT_FALSE(vol.exists(kodi));
        for (const Row& other : rows) {
            if (&other == &row || (other.needsRoot && !asRoot))
                continue;
            EXPECT_FALSE(vol.exists(other.path)) << other.remover << ": " << other.path;
        }
        EXPECT_EQ(resultForm().resultName->text(), "Kodi has been successfully removed.");
    }
    if (!asRoot)
        GTEST_SKIP() << "the temporary folder's row: only a removal run as root takes the "
                        "helper's items without the helper";
}

// A checked item that no remover reaches (a plan handed in from outside may name one) stays;
// the result page says so with the reason and the advice, and does not call it a success.
TEST_F(PlanWindowTest, WhatStaysIsListedWithWhyAndWhatToDo) {
    const std::string stray = vol.home() + "/Library/Fonts/Ornament.otf";
    vol.write(stray, "font");
    window().setPlanSource([stray](const InstalledApp& app) {
        plan::Plan plan = RemovalFlow::planFor(app);
        plan::Item item;
        item.path = stray;
        item.location = "~/Library/Fonts";
        item.evidence = "installed with the application";
        plan.items.push_back(item);
        return plan;
    });
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    answerRemoval("YES");
    ASSERT_EQ(window().currentPage(), "Step_US");
    EXPECT_EQ(resultForm().resultName->text(),
              "Pebblecourt was removed, but 1 item of it is still there.");
    ASSERT_EQ(resultForm().stayedList->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = resultForm().stayedList->topLevelItem(0);
    EXPECT_EQ(row->text(0).toStdString(), stray);
    EXPECT_EQ(row->text(1), "It is still there.");
    EXPECT_EQ(row->text(2), "Remove it again, or move it to the Trash yourself.");
    EXPECT_EQ(resultForm().stayedHeading->text(), "What stayed (1 item)");
    EXPECT_TRUE(vol.exists(stray));
}

TEST_F(WindowTest, TheWindowAnswersWhileAnAnalysisAndARemovalRun) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    // The window's real wait: 2 s before the analysis, for its stage line. A window that
    // blocked on it would miss the timer below by seconds, not milliseconds.
    ScopedEnv realTime("VENDREL_TIME_SCALE", "1");
    startWindow();
    clickTile("Pebblecourt");
    click(catalogueForm().runAnalysisButton);
    EXPECT_TRUE(window().isAnalysing());
    EXPECT_TRUE(window().progressWindow()->isVisible());
    // The event loop turns while the job waits: a timer fires on time.
    QElapsedTimer timer;
    timer.start();
    bool ticked = false;
    QTimer::singleShot(50, [&] { ticked = true; });
    ASSERT_TRUE(pumpUntil([&] { return ticked; }));
    EXPECT_LT(timer.elapsed(), 1500);
    click(catalogueForm().runAnalysisButton);  // a second press starts no second job
    ASSERT_TRUE(pumpUntil([&] { return window().currentPage() == "Step_2"; }));
    EXPECT_FALSE(window().progressWindow()->isVisible());
}

// The self-removal is announced by the confirmation window; the window answers by asking the
// daemon and then asking the application to end.
TEST_F(WindowTest, SelfRemovalEndsTheApplication) {
    startWindow();
    bool terminate = false;
    QObject::connect(&window(), &MainWindow::terminateRequested, [&] { terminate = true; });
    emit window().selfRemovalRequested();
    EXPECT_TRUE(pumpUntil([&] { return terminate; }));
}

TEST_F(WindowTest, AnUpdateNoticeAppearsWhenAnotherVersionIsPublished) {
    server.put("/qd_default_update_rw/new_info.txt",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
               "<key>version</key><string>3.2</string></dict></array></plist>\n");
    startWindow();
    ASSERT_TRUE(pumpUntil([&] { return form().updateLink->isVisible(); }));
    EXPECT_EQ(form().updateLink->text(), "A new version is released. Update now for free!");
}

}  // namespace
}  // namespace vendrel::test
