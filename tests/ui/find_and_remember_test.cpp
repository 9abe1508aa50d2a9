// What a user expects of the window beyond its three steps, driven with real clicks and keys:
// the first start and its report question (checked against the server stand-in), the search
// fields, sorting, dropping an application, the last analysis after a restart, the History
// page, deleting at once, and the warnings of the plan.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>

#include "app/online/report_consent.h"
#include "app/removal/removal_flow.h"
#include "app/ui/first_start_dialog.h"
#include "platform/fs.h"
#include "tests/ui/window_fixture.h"
#include "ui_first_start_dialog.h"

namespace vendrel::test {
namespace {

using ui::MainWindow;

QStringList shownNames(QAbstractItemModel* model) {
    QStringList names;
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->index(i, 0).data().toString();
    return names;
}

class WindowFeatures : public WindowTest {
  protected:
    WindowFeatures() {
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
    // Forgets the first start's answer, as on a Mac where Vendrel never ran.
    void neverAnswered() {
        report_consent::updatePreferences(
            [](platform::plist::Dictionary& prefs) { prefs.erase("UninstallReportAllowed"); });
    }
    // Shows the window and goes through the first-start guide with real clicks, answering
    // the report question with `allow`.
    void startAnswering(bool allow) {
        bool finished = false;
        QObject::connect(&window(), &MainWindow::startUpFinished, [&] { finished = true; });
        window().show();
        window().start();
        ui::FirstStartDialog* guide = window().firstStartWindow();
        ASSERT_TRUE(pumpUntil([&] { return guide->isVisible(); })) << "no first-start guide";
        EXPECT_FALSE(finished) << "the helper waits for the guide";
        for (int page = 1; page < guide->pageCount(); ++page) {
            EXPECT_FALSE(guide->form().allowButton->isVisible()) << "asked before page " << page;
            click(guide->form().nextButton);
        }
        ASSERT_TRUE(guide->form().allowButton->isVisible());
        click(allow ? guide->form().allowButton : guide->form().refuseButton);
        ASSERT_TRUE(pumpUntil([&] { return finished; })) << "the start did not go on";
    }
    void removeWithAnswer(const QString& name) {
        clickTile(name);
        analyse();
        answerRemoval("YES");
    }
};

// The report reaches the server stand-in once when the user allowed it at the first start,
// and never when the user refused; the answer is the one the command line shares.
TEST_F(WindowFeatures, ReportOnlyAfterTheFirstStartAllowedIt) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    const auto reports = [this](double wait) {
        size_t n = 0;
        for (const auto& post : server.waitForPosts(1, wait))
            n += post.path == "/ucloudcenter/uninstall.php" ? 1 : 0;
        return n;
    };
    neverAnswered();
    startAnswering(/*allow=*/false);
    EXPECT_EQ(report_consent::answer(), report_consent::Answer::Refused);
    removeWithAnswer("Larkspur Notes");
    ASSERT_EQ(window().currentPage(), "Step_US");
    EXPECT_EQ(reports(1.5), 0u) << "refused: nothing is sent";

    quitWindow();
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    neverAnswered();
    startAnswering(/*allow=*/true);
    EXPECT_EQ(report_consent::answer(), report_consent::Answer::Allowed);
    removeWithAnswer("Pebblecourt");
    ASSERT_EQ(window().currentPage(), "Step_US");
    EXPECT_EQ(reports(10.0), 1u) << "allowed: exactly one report";
    const auto posts = server.posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_NE(posts.back().body.find("softwarename=Pebblecourt&"), std::string::npos);
}

// The search field narrows the catalogue as the user types, the sort box orders it, and the
// tile the user then clicks is the application shown, whatever the order.
TEST_F(WindowFeatures, SearchAndSortTheCatalogue) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    addApp("Quillmate", "com.quill.mate", "/Applications/Utilities");
    vol.makeBundle("/Library/PreferencePanes/Aardvark.prefPane",
                   {{"CFBundleName", "Aardvark"}, {"CFBundleIdentifier", "com.aard"}});
    startWindow();
    QAbstractItemModel* shown = catalogueForm().catalogueGrid->model();
    const QStringList all = shownNames(shown);
    ASSERT_TRUE(all.contains("Quillmate")) << all.join(", ").toStdString();

    catalogueForm().catalogueSearch->setFocus();
    QTest::keyClicks(catalogueForm().catalogueSearch, "pebble");
    EXPECT_EQ(shownNames(shown), QStringList{"Pebblecourt"});
    catalogueForm().catalogueSearch->clear();
    QTest::keyClicks(catalogueForm().catalogueSearch, "com.quill");
    EXPECT_EQ(shownNames(shown), QStringList{"Quillmate"}) << "the identifier counts";
    catalogueForm().catalogueSearch->clear();
    EXPECT_EQ(shownNames(shown), all);

    // By location: the Applications folder, its Utilities, then the preference panes' folder.
    catalogueForm().catalogueSort->setCurrentIndex(3);
    const QStringList byLocation = shownNames(shown);
    EXPECT_LT(byLocation.indexOf("Pebblecourt"), byLocation.indexOf("Quillmate"));
    EXPECT_LT(byLocation.indexOf("Quillmate"), byLocation.indexOf("Aardvark"));
    // By kind: "app" before "prefPane".
    catalogueForm().catalogueSort->setCurrentIndex(2);
    EXPECT_EQ(shownNames(shown).last(), "Aardvark");
    clickTile("Quillmate");
    EXPECT_EQ(catalogueForm().selectedName->text(), "Quillmate");
    EXPECT_EQ(window().catalogue().selected->name.get(), "Quillmate");
}

// Step 2: a header click sorts the files by size (as bytes, not as text), and the search field
// narrows both the file table and the plan.
TEST_F(WindowFeatures, SortAndSearchStepTwo) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    vol.write("/Applications/Pebblecourt.app/Contents/Resources/big.bin", std::string(5000, 'b'));
    vol.write(vol.home() + "/Library/Caches/com.pebblecourt.app/cache.db", "cached");
    vol.write(vol.home() + "/Library/Preferences/com.pebblecourt.app.plist", "<plist/>");
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    QTableView* table = analysisForm().filesTable;
    ASSERT_GE(table->model()->rowCount(), 3);
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    if (header->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), "big.bin")
        << "largest first, by bytes";

    QTest::keyClicks(analysisForm().planSearch, "Caches");
    for (int i = 0; i < table->model()->rowCount(); ++i)
        EXPECT_TRUE(table->model()->index(i, 2).data().toString().contains("Caches") ||
                    table->model()->index(i, 0).data().toString().contains("Caches"));
    QTreeWidgetItem* cache = planRow(vol.home() + "/Library/Caches/com.pebblecourt.app");
    QTreeWidgetItem* preference =
        planRow(vol.home() + "/Library/Preferences/com.pebblecourt.app.plist");
    ASSERT_NE(cache, nullptr);
    ASSERT_NE(preference, nullptr);
    EXPECT_FALSE(cache->isHidden());
    EXPECT_TRUE(preference->isHidden() || preference->parent()->isHidden());
    analysisForm().planSearch->clear();
    EXPECT_FALSE(preference->isHidden() || preference->parent()->isHidden());
}

// Dropping an application bundle onto the window analyses it; dropping anything else says
// what Vendrel can remove, and changes nothing.
TEST_F(WindowFeatures, DroppingAnApplicationAnalysesIt) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    vol.write("/Users/tester/Documents/notes.txt", "mine");
    startWindow();
    const auto drop = [this](const std::string& logical) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(vol.host(logical)))});
        const QPoint at = window().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&window(), &dropped);
        return accepted;
    };
    EXPECT_FALSE(drop("/Users/tester/Documents/notes.txt")) << "only bundles are taken";

    bool presented = false;
    QObject::connect(&window(), &MainWindow::analysisPresented, [&] { presented = true; });
    EXPECT_TRUE(drop("/Applications/Pebblecourt.app"));
    ASSERT_TRUE(pumpUntil([&] { return presented; })) << "the drop did not analyse";
    EXPECT_EQ(window().currentPage(), "Step_2");
    EXPECT_EQ(analysisForm().analysedName->text(), "Pebblecourt");

    // A bundle that is not installed where Vendrel removes from: an alert, nothing analysed.
    vol.makeBundle("/Users/tester/Downloads/Stray.app", {{"CFBundleName", "Stray"}});
    click(analysisForm().backToStep1Button);
    ASSERT_TRUE(window().analyseDropped(QString::fromStdString(
                    vol.host("/Users/tester/Downloads/Stray.app"))) == false);
    ASSERT_NE(window().openAlert(), nullptr);
    EXPECT_TRUE(window().openAlert()->text().contains("Stray.app"));
    window().openAlert()->close();
    EXPECT_EQ(window().currentPage(), "Step_1");
}

// Closing and opening the window again brings back the last analysis with the user's
// unchecked items; after a removal the next start begins at the list.
TEST_F(WindowFeatures, LastAnalysisReturnsAfterARestart) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    const std::string cache = vol.home() + "/Library/Caches/com.pebblecourt.app";
    vol.write(cache + "/cache.db", "cached");
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    ASSERT_NE(planRow(cache), nullptr);
    analysisForm().resultTabs->setCurrentWidget(analysisForm().planTab);
    clickCheckBox(planRow(cache));
    ASSERT_FALSE(window().plan().find(cache)->checked);

    quitWindow();
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    bool planShown = false;
    QObject::connect(&window(), &MainWindow::planPresented, [&] { planShown = true; });
    startWindow();
    ASSERT_TRUE(pumpUntil([&] { return planShown; })) << "the last analysis did not return";
    EXPECT_EQ(window().currentPage(), "Step_2");
    EXPECT_EQ(analysisForm().analysedName->text(), "Pebblecourt");
    EXPECT_EQ(window().catalogue().selected->name.get(), "Pebblecourt");
    ASSERT_NE(window().plan().find(cache), nullptr);
    EXPECT_FALSE(window().plan().find(cache)->checked) << "the user's choice came back";
    EXPECT_EQ(planRow(cache)->checkState(0), Qt::Unchecked);

    answerRemoval("YES");
    ASSERT_EQ(window().currentPage(), "Step_US");
    quitWindow();
    startWindow();
    pumpFor(200);
    EXPECT_EQ(window().currentPage(), "Step_1") << "a removed application is not analysed again";
}

// The History page lists past removals, newest first, and puts the chosen one back; a
// removal deleted at once leaves nothing in the Trash, and History lists it as deleted, with
// nothing to restore.
TEST_F(WindowFeatures, HistoryRestoresAPastRemovalAndDeleteAtOnceLeavesNothingToRestore) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    removeWithAnswer("Larkspur Notes");
    ASSERT_EQ(window().currentPage(), "Step_US");
    click(resultForm().backToListButton);

    // Pebblecourt, deleted at once: the confirmation's box, checked with a real click.
    clickTile("Pebblecourt");
    analyse();
    click(analysisForm().completeUninstallButton);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr);
    auto* deleteAtOnce = sheet->findChild<QCheckBox*>("deleteAtOnceCheck");
    ASSERT_NE(deleteAtOnce, nullptr);
    EXPECT_FALSE(deleteAtOnce->isChecked()) << "the Trash is the default";
    click(deleteAtOnce);
    bool ended = false;
    QObject::connect(&window(), &MainWindow::removalEnded, [&] { ended = true; });
    for (QAbstractButton* b : sheet->buttons())
        if (b->text() == "YES")
            click(b);
    ASSERT_TRUE(pumpUntil([&] { return ended; }, 60000));
    EXPECT_FALSE(vol.exists("/Applications/Pebblecourt.app"));
    EXPECT_FALSE(vol.exists(vol.home() + "/.Trash/Pebblecourt.app")) << "deleted, not trashed";
    EXPECT_FALSE(resultForm().restoreButton->isVisible()) << "nothing to put back";

    window().showHistory();
    EXPECT_EQ(window().currentPage(), "History");
    QTreeWidget* list = historyForm().historyList;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Pebblecourt");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "deleted");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_FALSE(historyForm().historyRestoreButton->isEnabled()) << "nothing of it can come back";
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Larkspur Notes");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    ASSERT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_TRUE(historyForm().historyRestoreButton->isEnabled());
    bool restored = false;
    QObject::connect(&window(), &MainWindow::restoreEnded, [&] { restored = true; });
    click(historyForm().historyRestoreButton);
    ASSERT_TRUE(pumpUntil([&] { return restored; }, 60000));
    EXPECT_TRUE(vol.exists("/Applications/Larkspur Notes.app/Contents/MacOS/Larkspur Notes"));
    ASSERT_NE(window().openAlert(), nullptr);
    EXPECT_EQ(window().openAlert()->text(), "Larkspur Notes was put back.");
}

// Items that need an administrator, stop a service or are system components say what their
// removal does and what the user may have to do, on a line under the item.
TEST_F(WindowFeatures, PlanWarnsWhatRemovingAnItemDoes) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    const std::string agent = "/Library/LaunchAgents/com.pebblecourt.app.helper.plist";
    vol.write(agent, platform::plist::toXml(
                         platform::plist::Dictionary{{"Label", "com.pebblecourt.app.helper"}}));
    const std::string cache = vol.home() + "/Library/Caches/com.pebblecourt.app";
    vol.write(cache + "/cache.db", "cached");
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    QTreeWidgetItem* warning = planRow(agent, MainWindow::kPlanWarningRole);
    ASSERT_NE(warning, nullptr) << "the launch agent has no warning";
    EXPECT_TRUE(warning->text(0).contains("background service")) << warning->text(0).toStdString();
    EXPECT_TRUE(warning->text(0).contains("restart the Mac"));
    EXPECT_EQ(planRow(cache, MainWindow::kPlanWarningRole), nullptr) << "a cache needs none";
    struct Row {
        const char* path;
        plan::Kind kind;
        plan::Remover remover;
        const char* says;
    };
    for (const Row& r : {Row{"/Library/Extensions/Pebble.kext", plan::Kind::SystemComponent,
                             plan::Remover::Daemon, "System Settings"},
                         Row{"/Library/PrivilegedHelperTools/com.pebble.helper",
                             plan::Kind::SystemComponent, plan::Remover::Daemon, "administrator"},
                         Row{"/Library/Application Support/Pebble", plan::Kind::ApplicationData,
                             plan::Remover::Daemon, "administrator's Trash"}}) {
        plan::Item item;
        item.path = r.path;
        item.kind = r.kind;
        item.remover = r.remover;
        EXPECT_TRUE(MainWindow::itemWarning(item).contains(r.says)) << r.path;
    }
}

}  // namespace
}  // namespace vendrel::test
