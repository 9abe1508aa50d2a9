// What the window brings back at the next start, and the chosen application: a start that
// shows the untrusted-applications tip restores the session behind it, and Run Analysis
// analyses the application the window shows chosen, however it was chosen.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <optional>
#include <string_view>

#include "app/removal/removal_flow.h"
#include "app/ui/untrusted_apps_dialog.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

using ui::MainWindow;

constexpr const char* kMalwareList = "/qd_default_update_rw/removal_database/ml_list.txt";

// The grid's tiles where the pointer meets them.
struct CatalogueGridAccess {
    ui::CatalogueGrid* grid;
    QWidget* viewport() const { return grid->viewport(); }
    QPoint centre(int row) const {
        const QModelIndex index = grid->model()->index(row, 0);
        grid->scrollTo(index);
        return grid->visualRect(index).center();
    }
    // The left button pressed at `from` (by default below the first row of tiles, where there
    // is none), moved onto the tile of `row` and released there.
    void dragOnto(int row, std::optional<QPoint> from = std::nullopt) const {
        const QPoint to = centre(row);
        const QPoint start =
            from.value_or(QPoint(to.x(), grid->visualRect(grid->model()->index(0, 0)).bottom() +
                                             ui::AppTileDelegate::kHeight / 2 + 20));
        ASSERT_FALSE(grid->indexAt(start).isValid() && !from) << "the press is on a tile";
        QTest::mousePress(viewport(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (to - start) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport(), &move);
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    }
};

class WindowSession : public WindowTest {
  protected:
    WindowSession() { usePlans(); }
    void usePlans() {
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
    QString selectedTile() {
        const QModelIndexList rows =
            catalogueForm().catalogueGrid->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }
};

// A list that flags an installed application shows its tip at every start; the page, the
// chosen application, the search and the order come back all the same, under the tip.
TEST_F(WindowSession, TheSessionComesBackBehindTheTip) {
    addApp("Dark Zipper", "com.darkzipper.app");
    addApp("Pebblecourt", "com.pebblecourt.app");
    addApp("Quillmate", "com.quill.mate");
    const std::string cache = vol.home() + "/Library/Caches/com.pebblecourt.app";
    vol.write(cache + "/cache.db", "cached");
    server.put(kMalwareList, "dark zipper\n");
    struct Case {
        const char* name;
        const char* search;
        int order;
        const char* chosen;
        bool analysed;
        bool history;
    };
    for (const Case& c :
         {Case{"Step 1 with a search", "quill", 3, "Quillmate", false, false},
          Case{"Step 2 with an unchecked item", "court", 2, "Pebblecourt", true, false},
          Case{"History over Step 2", "", 1, "Pebblecourt", true, true}}) {
        SCOPED_TRACE(c.name);
        startWindow();
        ui::UntrustedAppsDialog* tip = window().untrustedAppsWindow();
        ASSERT_TRUE(pumpUntil([&] { return tip->isVisible(); }, 5000)) << "no tip";
        tip->reject();
        catalogueForm().catalogueSearch->clear();
        QTest::keyClicks(catalogueForm().catalogueSearch, c.search);
        catalogueForm().catalogueSort->setCurrentIndex(c.order);
        clickTile(c.chosen);
        if (c.analysed) {
            analyse();
            analysisForm().resultTabs->setCurrentWidget(analysisForm().planTab);
            clickCheckBox(planRow(cache));
            ASSERT_FALSE(window().plan().find(cache)->checked);
        }
        if (c.history)
            window().showHistory();
        const QString page = window().currentPage();
        quitWindow();

        usePlans();
        bool planShown = false;
        QObject::connect(&window(), &MainWindow::planPresented, [&] { planShown = true; });
        startWindow();
        tip = window().untrustedAppsWindow();
        EXPECT_TRUE(tip->isVisible()) << "the tip shows at the start as before";
        if (c.analysed) {
            ASSERT_TRUE(pumpUntil([&] { return planShown; })) << "the analysis did not return";
            ASSERT_NE(window().plan().find(cache), nullptr);
            EXPECT_FALSE(window().plan().find(cache)->checked);
            EXPECT_EQ(analysisForm().analysedName->text(), c.chosen);
        }
        pumpFor(50);
        EXPECT_EQ(window().currentPage(), page);
        EXPECT_EQ(catalogueForm().catalogueSearch->text(), c.search);
        EXPECT_EQ(catalogueForm().catalogueSort->currentIndex(), c.order);
        ASSERT_NE(window().catalogue().selected, nullptr);
        EXPECT_EQ(window().catalogue().selected->name.get(), c.chosen);
        EXPECT_EQ(selectedTile(), c.chosen);
        EXPECT_EQ(catalogueForm().selectedName->text(), c.chosen);
        EXPECT_TRUE(tip->isVisible()) << "the restored session did not hide the tip";
        // Closing the tip leaves what came back as it is.
        tip->reject();
        pumpFor(20);
        EXPECT_EQ(window().currentPage(), page);
        EXPECT_EQ(selectedTile(), c.chosen);
        if (c.history)
            click(historyForm().historyBackButton);
        if (window().currentPage() == "Step_2")
            click(analysisForm().backToStep1Button);
        quitWindow();
        usePlans();
    }
}

// However the user chose a tile, Run Analysis analyses the application the panel below the
// grid names, and says "Please select…" only when the panel names none. A pointer pressed
// beside a tile and dragged onto it used to select the tile without choosing it: the tile
// was highlighted and Run Analysis answered "Please select the app you want to remove first."
TEST_F(WindowSession, RunAnalysisAnalysesTheApplicationShownChosen) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp("Pebblecourt", "com.pebblecourt.app");
    vol.makeBundle("/Library/PreferencePanes/Aardvark.prefPane",
                   {{"CFBundleName", "Aardvark"}, {"CFBundleIdentifier", "com.aard"}});
    vol.write("/Library/PreferencePanes/Aardvark.prefPane/Contents/MacOS/Aardvark", "binary");
    startWindow();
    CatalogueGridAccess grid{catalogueForm().catalogueGrid};
    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* analysed;  // "" when nothing is chosen and the alert is right
    };
    const Case cases[] = {
        {"a click", [&] { clickTile("Pebblecourt"); }, "Pebblecourt"},
        {"a double click",
         [&] {
             QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                                grid.centre(rowOf("Aardvark")));
         },
         "Aardvark"},
        {"Tab into the grid, arrow keys, Space on Run Analysis",
         [&] {
             window().activateWindow();
             catalogueForm().catalogueGrid->setFocus(Qt::TabFocusReason);
             QTest::keyClick(catalogueForm().catalogueGrid, Qt::Key_Home);
             QTest::keyClick(catalogueForm().catalogueGrid, Qt::Key_Right);
         },
         "Larkspur Notes"},
        {"Tab into the grid, Return on the ringed tile",
         [&] {
             window().activateWindow();
             catalogueForm().catalogueSearch->setFocus(Qt::TabFocusReason);
             for (int i = 0; i < 6 && QApplication::focusWidget() != catalogueForm().catalogueGrid;
                  ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), catalogueForm().catalogueGrid);
             EXPECT_EQ(selectedTile(), "Aardvark") << "the ring is the choice";
             catalogueForm().catalogueGrid->selectionModel()->clearSelection();
             QTest::keyClick(catalogueForm().catalogueGrid, Qt::Key_Return);
         },
         "Aardvark"},
        {"pressed beside the tiles and dragged onto one",
         [&] { grid.dragOnto(rowOf("Pebblecourt")); }, "Pebblecourt"},
        {"pressed on one tile and dragged onto another",
         [&] {
             clickTile("Aardvark");
             grid.dragOnto(rowOf("Larkspur Notes"), grid.centre(rowOf("Aardvark")));
         },
         "Larkspur Notes"},
        {"chosen, then hidden by the search",
         [&] {
             clickTile("Pebblecourt");
             QTest::keyClicks(catalogueForm().catalogueSearch, "lark");
         },
         "Pebblecourt"},
        {"chosen, then Refresh",
         [&] {
             clickTile("Pebblecourt");
             click(catalogueForm().refreshButton);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        const bool named = catalogueForm().detailPanel->isVisible();
        EXPECT_EQ(named, *c.analysed != '\0') << "the panel below the grid";
        if (named) {
            EXPECT_EQ(catalogueForm().selectedName->text(), c.analysed);
        }
        bool presented = false;
        auto done =
            QObject::connect(&window(), &MainWindow::analysisPresented, [&] { presented = true; });
        if (std::string_view(c.name).find("Return") != std::string_view::npos) {
            // Return on a tile analyses it by itself.
        } else if (std::string_view(c.name).find("Space") != std::string_view::npos) {
            catalogueForm().runAnalysisButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(catalogueForm().runAnalysisButton, Qt::Key_Space);
        } else {
            click(catalogueForm().runAnalysisButton);
        }
        if (*c.analysed) {
            ASSERT_TRUE(pumpUntil([&] { return presented; })) << "no analysis";
            EXPECT_EQ(window().openAlert(), nullptr);
            EXPECT_EQ(analysisForm().analysedName->text(), c.analysed);
            click(analysisForm().backToStep1Button);
        } else {
            ASSERT_NE(window().openAlert(), nullptr);
            EXPECT_EQ(window().openAlert()->text(),
                      "Please select the app you want to remove first.");
            window().openAlert()->close();
        }
        QObject::disconnect(done);
        catalogueForm().catalogueSearch->clear();
        pumpFor(20);
    }
    // A search that hid the chosen tile shows it chosen again when it is cleared.
    clickTile("Pebblecourt");
    QTest::keyClicks(catalogueForm().catalogueSearch, "lark");
    EXPECT_EQ(selectedTile(), "");
    catalogueForm().catalogueSearch->clear();
    EXPECT_EQ(selectedTile(), "Pebblecourt");
}

}  // namespace
}  // namespace vendrel::test
