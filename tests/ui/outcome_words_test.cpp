// The window's words for what a removal did: each cause that kept an item has its own advice
// and names the file that refused; the result page reads in the user's language; the banner,
// the result page and History tell the same story of one removal, through a restore too; the
// user is told which of the application's processes run before a removal quits them.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include <set>

#include "app/removal/removal_flow.h"
#include "app/ui/about_dialog.h"
#include "app/ui/first_start_dialog.h"
#include "app/ui/outcome_text.h"
#include "app/ui/trash_notice.h"
#include "common/removal_history.h"
#include "platform/trash.h"
#include "tests/support/child_process.h"
#include "tests/ui/window_fixture.h"
#include "ui_first_start_dialog.h"

// Failure messages name the window's texts as they read.
static std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace vendrel::test {
namespace {

using ui::MainWindow;
using ui::OutcomeText;

class OutcomeWindow : public WindowTest {
  protected:
    OutcomeWindow() {
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
    ~OutcomeWindow() override {
        window().setLanguage(QStringLiteral("en"));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Removes `name` with the confirmation's answer YES; with `deleteAtOnce`, the box for
    // deleting at once is checked by a click first.
    void removeApp(const QString& name, bool deleteAtOnce = false, bool analysed = false) {
        if (!analysed) {
            clickTile(name);
            analyse();
        }
        click(analysisForm().completeUninstallButton);
        QMessageBox* sheet = window().openAlert();
        ASSERT_NE(sheet, nullptr);
        if (deleteAtOnce)
            click(sheet->findChild<QCheckBox*>("deleteAtOnceCheck"));
        bool ended = false;
        auto c = QObject::connect(&window(), &MainWindow::removalEnded, [&] { ended = true; });
        for (QAbstractButton* b : sheet->buttons())
            if (b->text() == MainWindow::tr("YES"))
                click(b);
        ASSERT_TRUE(pumpUntil([&] { return ended; }, 60000)) << "the removal did not end";
        QObject::disconnect(c);
        // The Trash watch's word on the bundle, when it has one, comes on its own thread; it
        // arrives well within this (a notice it raised would then be up).
        pumpFor(500);
    }

    // The History row of the newest removal: items and state.
    std::pair<QString, QString> newestHistoryRow() {
        window().showHistory();
        QTreeWidget* list = historyForm().historyList;
        if (list->topLevelItemCount() == 0)
            return {};
        return {list->topLevelItem(0)->text(2), list->topLevelItem(0)->text(3)};
    }
};

// Each cause has advice of its own, and the reason names the file inside the folder that
// refused when that is not the item itself.
TEST(OutcomeText, EachCauseHasItsOwnAdviceAndNamesTheFileThatRefused) {
    using outcome::StayReason;
    const std::string folder = "/Users/ann/Library/Application Support/Foo";
    const std::string inner = folder + "/db/lock";
    struct Row {
        StayReason why;
        std::string detail;
        const char* reasonHas;
        const char* adviceHas;
    };
    const Row rows[] = {
        {StayReason::Immutable, "", "immutable", "chflags nouchg \""},
        {StayReason::InUse, "Foo Agent (process 412)", "in use by Foo Agent (process 412)",
         "Quit Foo Agent (process 412)"},
        {StayReason::NeedsHelper, "", "administrator rights", "Install Vendrel's helper"},
        {StayReason::PermissionDenied, "", "permission denied", "Full Disk Access"},
        {StayReason::OtherUsersFile, "4711", "another user: user id 4711", "Ask user id 4711"},
        {StayReason::HelperDidNotAnswer, "", "did not answer", "Restart your Mac"},
        {StayReason::KeptWithPartner, "/Library/LaunchDaemons/foo.plist",
         "stays with /Library/LaunchDaemons/foo.plist", "Check both"},
        {StayReason::Failed, "No space left on device", "No space left on device", "the disk"},
        {StayReason::StillThere, "", "still there", "Trash yourself"},
    };
    std::set<QString> advices;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.why));
        const auto words = OutcomeText::explain({folder, row.why, row.detail, inner});
        EXPECT_TRUE(words.reason.contains(QString::fromUtf8(row.reasonHas))) << words.reason;
        EXPECT_TRUE(words.advice.contains(QString::fromUtf8(row.adviceHas))) << words.advice;
        EXPECT_TRUE(words.reason.contains(QString::fromStdString(inner)))
            << "the file inside that refused: " << words.reason;
        advices.insert(words.advice);
    }
    EXPECT_EQ(advices.size(), std::size(rows)) << "no two causes share their advice";
    // Unlocking names the file that is locked, not the folder around it.
    const auto locked = OutcomeText::explain({folder, StayReason::Immutable, "", inner});
    EXPECT_TRUE(locked.advice.contains(QString::fromStdString("\"" + inner + "\"")));
    // The item itself refused: no second path in the reason.
    const auto itself = OutcomeText::explain({folder, StayReason::Immutable, "", ""});
    EXPECT_FALSE(itself.reason.contains(QString::fromStdString(folder)));
}

// The result page in German: the title, the counts, what stayed with its reason and advice,
// and its heading; nothing of it left in English.
TEST_F(OutcomeWindow, TheResultPageReadsInGerman) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    const std::string stray = vol.home() + "/Library/Fonts/Ornament.otf";
    vol.write(stray, "font");
    window().setPlanSource([stray](const InstalledApp& app) {
        plan::Plan plan = RemovalFlow::planFor(app);
        plan::Item item;
        item.path = stray;
        item.location = "~/Library/Fonts";
        item.evidence = "carries the identifier com.pebblecourt.app";
        plan.items.push_back(item);
        return plan;
    });
    startWindow();
    // A dialog made before the switch, and its Close button.
    auto* about = new ui::AboutDialog(&window());
    window().setLanguage(QStringLiteral("de"));
    QApplication::processEvents();  // the switch reaches the windows as an event
    auto* close = about->findChild<QPushButton*>("closeButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Schließen");
    clickTile("Pebblecourt");
    analyse();
    EXPECT_TRUE(analysisForm().analysedTotals->text().startsWith("Ordner: "))
        << analysisForm().analysedTotals->text();
    EXPECT_TRUE(
        analysisForm().analysedDifficulty->text().startsWith("Schwierigkeit der Deinstallation: "))
        << analysisForm().analysedDifficulty->text();
    bool evidenceInGerman = false;
    for (QTreeWidgetItemIterator it(analysisForm().planTree); *it; ++it)
        evidenceInGerman =
            evidenceInGerman || (*it)->text(4) == "trägt die Kennung com.pebblecourt.app";
    EXPECT_TRUE(evidenceInGerman) << "the plan's evidence, translated with its identifier kept";

    click(analysisForm().completeUninstallButton);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->informativeText().startsWith("Möchten Sie Pebblecourt wirklich entfernen?"))
        << sheet->informativeText();
    EXPECT_EQ(buttonTitles(*sheet), (QStringList{"NEIN", "JA"}));
    bool ended = false;
    QObject::connect(&window(), &MainWindow::removalEnded, [&] { ended = true; });
    for (QAbstractButton* b : sheet->buttons())
        if (b->text() == "JA")
            click(b);
    ASSERT_TRUE(pumpUntil([&] { return ended; }, 60000));
    ASSERT_EQ(window().currentPage(), "Step_US");

    EXPECT_EQ(resultForm().resultName->text(),
              "Pebblecourt wurde entfernt, aber 1 Objekt davon ist noch da.");
    EXPECT_TRUE(resultForm().resultCounts->text().startsWith("Insgesamt wurden "))
        << resultForm().resultCounts->text();
    EXPECT_TRUE(resultForm().resultNote->text().startsWith("Hinweis: "))
        << resultForm().resultNote->text();
    EXPECT_EQ(resultForm().stayedHeading->text(), "Was blieb (1 Objekt)");
    ASSERT_EQ(resultForm().stayedList->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = resultForm().stayedList->topLevelItem(0);
    EXPECT_EQ(row->text(0).toStdString(), stray) << "a path stays as it is";
    EXPECT_EQ(row->text(1), "Es ist noch da.");
    EXPECT_EQ(row->text(2), "Entfernen Sie es erneut, oder legen Sie es selbst in den Papierkorb.");
    EXPECT_EQ(resultForm().restoreButton->text(), "Wiederherstellen");
}

// One removal, one story: no banner of leftovers for a bundle Vendrel itself moved, the
// result page's count of what went beside the bundle is History's count of what moved, and
// a restore shows in History and leaves no banner behind. A removal deleted at once says
// where its items went on the result page and raises no banner either; History lists it as
// deleted with the same count, and offers no Restore for it.
TEST_F(OutcomeWindow, BannerResultAndHistoryAgreeThroughRemoveRestoreAndDeleteAtOnce) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    for (const char* id : {"com.larkspur.notes", "com.pebblecourt.app"}) {
        vol.write(vol.home() + "/Library/Caches/" + id + "/cache.db", "cached");
        vol.write(vol.home() + "/Library/Preferences/" + std::string(id) + ".plist", "<plist/>");
    }
    vol.mkdir(vol.home() + "/.Trash");  // watched from the start
    startWindow();
    ui::TrashNotice* notice = window().trashNotice();
    ASSERT_NE(notice, nullptr);

    // Something the finder finds stays behind: the user keeps Larkspur's cache.
    const std::string kept = vol.home() + "/Library/Caches/com.larkspur.notes";
    clickTile("Larkspur Notes");
    analyse();
    QTreeWidgetItem* keptRow = nullptr;
    for (QTreeWidgetItemIterator it(analysisForm().planTree); *it; ++it)
        if ((*it)->data(0, MainWindow::kPlanPathRole).toString().toStdString() == kept &&
            (*it)->data(0, MainWindow::kPlanIndexRole).isValid())
            keptRow = *it;
    ASSERT_NE(keptRow, nullptr);
    QTabBar* tabs = analysisForm().resultTabs->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    clickCheckBox(keptRow);
    ASSERT_EQ(keptRow->checkState(0), Qt::Unchecked);
    removeApp("Larkspur Notes", /*deleteAtOnce=*/false, /*analysed=*/true);
    ASSERT_EQ(window().currentPage(), "Step_US");
    EXPECT_EQ(resultForm().resultName->text(), "Larkspur Notes has been successfully removed.");
    EXPECT_TRUE(resultForm().resultCounts->text().contains("Besides the application, 1 item ("))
        << resultForm().resultCounts->text();
    EXPECT_TRUE(resultForm().resultCounts->text().contains("went: 1 to your Trash."))
        << resultForm().resultCounts->text();
    EXPECT_EQ(resultForm().keptLabel->text(), "1 item you left unchecked was kept.");
    EXPECT_TRUE(notice->isHidden())
        << "the result page speaks of this removal: " << notice->message()->text();
    // The bundle and the item beside it.
    EXPECT_EQ(newestHistoryRow(), std::make_pair(QString("2 items"), QString("finished")));

    bool restored = false;
    QObject::connect(&window(), &MainWindow::restoreEnded, [&] { restored = true; });
    click(historyForm().historyRestoreButton);
    ASSERT_TRUE(pumpUntil([&] { return restored; }, 60000));
    ASSERT_NE(window().openAlert(), nullptr);
    EXPECT_EQ(window().openAlert()->text(), "Larkspur Notes was put back.");
    window().openAlert()->close();
    EXPECT_EQ(newestHistoryRow(), std::make_pair(QString("2 items"), QString("restored")));
    EXPECT_EQ(resultForm().resultName->text(), "Larkspur Notes was put back.")
        << "the removal's result page follows its restore";
    EXPECT_TRUE(notice->isHidden());

    click(historyForm().historyBackButton);
    removeApp("Pebblecourt", /*deleteAtOnce=*/true);
    ASSERT_EQ(window().currentPage(), "Step_US");
    EXPECT_EQ(resultForm().resultName->text(), "Pebblecourt has been successfully removed.");
    EXPECT_TRUE(resultForm().resultCounts->text().contains("went: 2 deleted."))
        << resultForm().resultCounts->text();
    EXPECT_FALSE(resultForm().restoreButton->isVisible());
    EXPECT_TRUE(notice->isHidden());
    // The bundle and the two items beside it.
    EXPECT_EQ(newestHistoryRow(), std::make_pair(QString("3 items"), QString("deleted")));
    EXPECT_FALSE(historyForm().historyRestoreButton->isEnabled());
    EXPECT_TRUE(notice->isHidden());
    window().setLanguage(QStringLiteral("de"));
    EXPECT_EQ(newestHistoryRow(), std::make_pair(QString("3 Objekte"), QString("gelöscht")));
}

// A record with an item moved to the Trash and one deleted at once: Restore puts the one back
// and says plainly that the other cannot come back.
TEST_F(OutcomeWindow, RestoreSaysWhatWasDeletedAtOnceCannotComeBack) {
    const std::string moved = vol.home() + "/Documents/Larkspur/notes.txt";
    const std::string deleted = vol.home() + "/Documents/Larkspur/cache.db";
    vol.write(moved, "notes");
    {
        removal_history::Recorder record(vol.home(), "Larkspur Notes",
                                         "/Applications/Larkspur Notes.app",
                                         std::chrono::system_clock::now());
        record.willMove(moved);
        const auto trashed = platform::trash::moveToTrash(moved);
        ASSERT_TRUE(trashed.moved) << trashed.error;
        record.moved(moved, trashed.trashedPath);
        record.willDelete(deleted);
        record.finish(std::chrono::system_clock::now());
    }
    startWindow();
    EXPECT_EQ(newestHistoryRow(), std::make_pair(QString("2 items"), QString("finished")));
    ASSERT_TRUE(historyForm().historyRestoreButton->isEnabled());
    bool restored = false;
    QObject::connect(&window(), &MainWindow::restoreEnded, [&] { restored = true; });
    click(historyForm().historyRestoreButton);
    ASSERT_TRUE(pumpUntil([&] { return restored; }, 60000));
    EXPECT_EQ(vol.read(moved), "notes");
    QMessageBox* alert = window().openAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), "Larkspur Notes was put back only in part.");
    EXPECT_TRUE(alert->informativeText().contains(
        "Deleted at once, so they cannot be put back:\n  ~/Documents/Larkspur/cache.db"))
        << alert->informativeText();
    EXPECT_FALSE(alert->informativeText().contains("Not put back")) << alert->informativeText();
}

// An application running from its own bundle: Step 2 and the confirmation name its process
// and say that the removal quits it; the result page then has nothing of it running.
TEST_F(OutcomeWindow, StepTwoAndTheConfirmationWarnThatTheRemovalQuitsTheRunningApplication) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    const std::string exe = "/Applications/Pebblecourt.app/Contents/MacOS/Pebblecourt";
    installProgram(vol, exe);
    Child running(vol.host(exe));
    const QString process = QStringLiteral("(process %1)").arg(running.pid());
    startWindow();
    clickTile("Pebblecourt");
    analyse();
    EXPECT_TRUE(analysisForm().runningWarning->isVisibleTo(&window()));
    EXPECT_TRUE(analysisForm().runningWarning->text().contains("the removal quits it"))
        << analysisForm().runningWarning->text();
    EXPECT_TRUE(analysisForm().runningWarning->text().contains(process))
        << analysisForm().runningWarning->text();

    click(analysisForm().completeUninstallButton);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->informativeText().contains("the removal quits it"))
        << sheet->informativeText();
    EXPECT_TRUE(sheet->informativeText().contains(process));
    sheet->close();
    pumpFor(20);

    // Without a process of its own, no warning.
    addApp("Larkspur Notes", "com.larkspur.notes");
    click(analysisForm().backToStep1Button);
    click(catalogueForm().refreshButton);
    ASSERT_TRUE(pumpUntil([&] { return rowOf("Larkspur Notes") >= 0; }));
    clickTile("Larkspur Notes");
    analyse();
    EXPECT_FALSE(analysisForm().runningWarning->isVisibleTo(&window()));
}

// Switching between a dark and a light desktop five times leaves every font of the window as it
// was: the headings are sized once, not again at each switch.
TEST_F(OutcomeWindow, FivePaletteSwitchesLeaveEveryFontSizeAsItWas) {
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    const auto fonts = [this] {
        std::map<QString, std::pair<double, bool>> sizes;
        for (QWidget* w : window().findChildren<QWidget*>())
            if (!w->objectName().isEmpty())
                sizes[w->objectName()] = {w->font().pointSizeF(), w->font().bold()};
        return sizes;
    };
    const auto before = fonts();
    ASSERT_GT(before.size(), 20U);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x24, 0x27, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1d, 0x20));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x33, 0x36, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    const QPalette light = QApplication::style()->standardPalette();
    for (int i = 0; i < 5; ++i) {
        QApplication::setPalette(dark);
        QApplication::processEvents();
        QApplication::setPalette(light);
        QApplication::processEvents();
    }
    const auto after = fonts();
    for (const auto& [name, size] : before) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(after.count(name));
        EXPECT_EQ(after.at(name), size);
    }
    EXPECT_GT(form().titleLabel->font().pointSizeF(), form().stepLabel->font().pointSizeF())
        << "the title is still the larger";
}

// The count beside the heading follows the search; the report question's default answer, the
// one Return gives, is the safe one.
TEST_F(OutcomeWindow, TheCountFollowsTheSearchAndReturnDoesNotAllowReports) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    const QString all = catalogueForm().catalogueCount->text();
    QTest::keyClicks(catalogueForm().catalogueSearch, "pebble");
    EXPECT_EQ(catalogueForm().catalogueCount->text(), QString("1 of %1").arg(all)) << all;
    catalogueForm().catalogueSearch->clear();
    EXPECT_EQ(catalogueForm().catalogueCount->text(), all);

    ui::FirstStartDialog guide;
    guide.restart(/*ask=*/true);
    while (guide.currentPage() + 1 < guide.pageCount())
        click(guide.form().nextButton);
    ASSERT_TRUE(guide.form().allowButton->isVisibleTo(&guide));
    EXPECT_TRUE(guide.form().refuseButton->isDefault());
    EXPECT_FALSE(guide.form().allowButton->isDefault());
}

}  // namespace
}  // namespace vendrel::test
