// Sorting as a user meets it: the catalogue by size before any analysis (the bundles measured
// in the background, on a temporary volume), and Step 2's plan by any column, within its
// groups, with the checks and the removal following the items and not the rows.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <map>

#include "app/removal/removal_flow.h"
#include "app/ui/catalogue_sizes.h"
#include "app/ui/hover_image_button.h"
#include "common/files.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

using ui::CatalogueFilter;
using ui::CatalogueModel;
using ui::MainWindow;

QStringList shownNames(const QAbstractItemModel* model, const QStringList& among) {
    QStringList names;
    for (int i = 0; i < model->rowCount(); ++i)
        if (const QString name = model->index(i, 0).data().toString(); among.contains(name))
            names << name;
    return names;
}

InstalledAppRef record(const std::string& name) {
    auto app = std::make_shared<InstalledApp>();
    app->name.set(name);
    app->installPath.set("/Applications/" + name + ".app");
    return app;
}

// Largest first, sizes not measured yet last (among themselves by name), and a size that
// arrives moves its application at once.
TEST(CatalogueOrder, BySizeLargestFirstAndUnmeasuredLast) {
    CatalogueModel model;
    CatalogueFilter filter;
    filter.setSourceModel(&model);
    model.setApps(
        {record("Alder"), record("Birch"), record("Cedar"), record("Dogwood"), record("Elm")});
    const std::pair<const char*, quint64> sizes[] = {
        {"Birch", 100}, {"Dogwood", 5000}, {"Elm", 100}};
    for (const auto& [name, bytes] : sizes)
        model.setSize(QStringLiteral("/Applications/%1.app").arg(QLatin1String(name)), bytes);
    filter.setOrder(CatalogueFilter::Order::Size);
    const QStringList all = {"Alder", "Birch", "Cedar", "Dogwood", "Elm"};
    EXPECT_EQ(shownNames(&filter, all), (QStringList{"Dogwood", "Birch", "Elm", "Alder", "Cedar"}));
    EXPECT_EQ(filter.index(0, 0).data(CatalogueFilter::kSizeLineRole).toString(), "4.88 KB");
    EXPECT_EQ(filter.index(3, 0).data(CatalogueFilter::kSizeLineRole).toString(), "…");

    model.setSize("/Applications/Cedar.app", 1000);
    EXPECT_EQ(shownNames(&filter, all), (QStringList{"Dogwood", "Cedar", "Birch", "Elm", "Alder"}));
    filter.setOrder(CatalogueFilter::Order::Name);
    EXPECT_EQ(shownNames(&filter, all), all);
    EXPECT_FALSE(filter.index(0, 0).data(CatalogueFilter::kSizeLineRole).isValid())
        << "the size line is shown only when sorted by size";
}

class CatalogueSizesTest : public WindowTest {
  protected:
    // An application whose bundle holds `payload` bytes beside addApp's two small files.
    void addSizedApp(const std::string& name, size_t payload) {
        addApp(name, "com.sized." + name);
        vol.write(bundleOf(name) + "/Contents/Resources/payload.bin", std::string(payload, 'p'));
    }
    static std::string bundleOf(const std::string& name) {
        return "/Applications/" + name + ".app";
    }
    bool allMeasured() {
        if (!window().catalogueSizes()->isIdle())
            return false;
        const QAbstractItemModel* shown = catalogueForm().catalogueGrid->model();
        for (int row = 0; row < shown->rowCount(); ++row)
            if (!shown->index(row, 0).data(CatalogueModel::kSizeRole).isValid())
                return false;
        return true;
    }
    std::optional<uint64_t> listedSize(const std::string& name) {
        const int row = rowOf(QString::fromStdString(name));
        const QVariant bytes =
            catalogueForm().catalogueGrid->model()->index(row, 0).data(CatalogueModel::kSizeRole);
        return bytes.isValid() ? std::optional<uint64_t>(bytes.value<quint64>()) : std::nullopt;
    }
    QString selectedTile() {
        const QModelIndexList selected =
            catalogueForm().catalogueGrid->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? QString() : selected.first().data().toString();
    }
};

TEST_F(CatalogueSizesTest, SortBySizeBeforeAnAnalysisFollowsTheMeasuredBundles) {
    addSizedApp("Larkspur", 40000);
    addSizedApp("Pebblecourt", 2000);
    addSizedApp("Quillmate", 120000);
    addSizedApp("Aardvark", 9000);
    const QStringList ours = {"Larkspur", "Pebblecourt", "Quillmate", "Aardvark"};
    startWindow();
    // The user's choice, made before any size is known, stays through every re-sort.
    clickTile("Pebblecourt");
    catalogueForm().catalogueSort->setCurrentIndex(1);
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); })) << "the sizes were not measured";

    EXPECT_EQ(shownNames(catalogueForm().catalogueGrid->model(), ours),
              (QStringList{"Quillmate", "Larkspur", "Aardvark", "Pebblecourt"}));
    for (const QString& name : ours) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<uint64_t> expected = files::folderSize(bundleOf(name.toStdString()));
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(listedSize(name.toStdString()), expected) << "the analysis's own measure";
        const QModelIndex tile = catalogueForm().catalogueGrid->model()->index(rowOf(name), 0);
        const QString size = QString::fromStdString(files::sizeText(*expected));
        EXPECT_EQ(tile.data(Qt::ToolTipRole).toString(), name + "\nSize: " + size);
        EXPECT_EQ(tile.data(CatalogueFilter::kSizeLineRole).toString(), size);
    }
    EXPECT_EQ(selectedTile(), "Pebblecourt");
    EXPECT_EQ(window().catalogue().selected->name.get(), "Pebblecourt");
    EXPECT_EQ(catalogueForm().selectedName->text(), "Pebblecourt");

    // The size an analysis measured is what the catalogue shows after Back, at once.
    clickTile("Quillmate");
    analyse();
    vol.write(bundleOf("Quillmate") + "/Contents/Resources/more.bin", std::string(1000, 'm'));
    click(analysisForm().backToStep1Button);
    ASSERT_EQ(window().currentPage(), "Step_1");
    EXPECT_TRUE(window().catalogueSizes()->isIdle()) << "nothing is measured again";
    EXPECT_EQ(listedSize("Quillmate"), files::folderSize(bundleOf("Quillmate")).value() - 1000);

    // Refresh measures the volume as it is now.
    vol.write(bundleOf("Pebblecourt") + "/Contents/Resources/grown.bin", std::string(200000, 'g'));
    click(catalogueForm().refreshButton);
    EXPECT_EQ(listedSize("Pebblecourt"), std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); })) << "the sizes were not measured again";
    EXPECT_EQ(shownNames(catalogueForm().catalogueGrid->model(), ours),
              (QStringList{"Pebblecourt", "Quillmate", "Larkspur", "Aardvark"}));
    EXPECT_EQ(listedSize("Quillmate"), files::folderSize(bundleOf("Quillmate")));
}

// Sizes arriving while the user looks further down the list never take the selected tile out
// of sight (it stays where it was on the screen unless the list cannot scroll so far); with
// nothing selected, the list stays scrolled where it was.
TEST_F(CatalogueSizesTest, ArrivingSizesKeepTheSelectedTileInSight) {
    for (int i = 0; i < 60; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "App%02d", i);
        // Sizes in no order of the names: each arrival moves tiles up and down.
        addSizedApp(name, static_cast<size_t>(1000 * ((i * 37) % 61 + 1)));
    }
    startWindow();
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); }));
    catalogueForm().catalogueSort->setCurrentIndex(1);
    ui::CatalogueGrid* grid = catalogueForm().catalogueGrid;
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must scroll";
    // Measured again from nothing, while the list is sorted by size.
    click(catalogueForm().refreshButton);
    bar->setValue(bar->maximum() / 2);
    clickTile("App30");
    const auto selectedRect = [grid] {
        return grid->visualRect(grid->selectionModel()->selectedIndexes().value(0));
    };
    const QRect before = selectedRect();
    ASSERT_TRUE(grid->viewport()->rect().contains(before));
    int moves = 0, inPlace = 0;
    auto c = QObject::connect(grid->model(), &QAbstractItemModel::layoutChanged, [&] {
        ++moves;
        const QRect now = selectedRect();
        EXPECT_TRUE(grid->viewport()->rect().contains(now))
            << "out of sight after " << moves << " re-sorts, at " << now.top();
        inPlace += now.top() == before.top() ? 1 : 0;
    });
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); }));
    QObject::disconnect(c);
    EXPECT_EQ(selectedTile(), "App30");
    EXPECT_GT(moves, 0);
    EXPECT_GT(inPlace, 0) << "where it was, while the list can scroll there";

    click(catalogueForm().refreshButton);
    EXPECT_EQ(window().catalogue().selected, nullptr) << "Refresh forgets the selection";
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); }));
    EXPECT_EQ(bar->value(), scrolled);
}

// Closing the window while bundles are measured, with walks under way and others waiting,
// ends cleanly; the next window measures from the start.
TEST_F(CatalogueSizesTest, ClosingWhileSizesAreMeasured) {
    for (int i = 0; i < 30; ++i) {
        const std::string name = "Bulky" + std::to_string(i);
        addApp(name, "com.bulky." + std::to_string(i));
        for (int f = 0; f < 40; ++f)
            vol.write(bundleOf(name) + "/Contents/Resources/part" + std::to_string(f), "data");
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as soon as the list is shown" : "after the first size");
        bool measured = false;
        startWindow();
        QObject::connect(window().catalogueSizes(), &ui::CatalogueSizes::measured,
                         [&] { measured = true; });
        if (round == 1) {
            // On a busy machine the first sizes may come before the connection: the model
            // holding one counts as well as the signal.
            const auto anyListed = [&] {
                for (int i = 0; i < 30; ++i)
                    if (listedSize("Bulky" + std::to_string(i)))
                        return true;
                return false;
            };
            ASSERT_TRUE(pumpUntil([&] { return measured || anyListed(); }));
        }
        quitWindow();
    }
    startWindow();
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); }));
    EXPECT_EQ(listedSize("Bulky7"), files::folderSize(bundleOf("Bulky7")));
}

// The search narrows what is measured to what the user sees; clearing it measures the rest.
TEST_F(CatalogueSizesTest, TheSearchMeasuresWhatItShows) {
    for (int i = 0; i < 12; ++i)
        addSizedApp("Fern" + std::to_string(i), 100);
    addSizedApp("Quillmate", 300);
    startWindow();
    catalogueForm().catalogueSearch->setFocus();
    QTest::keyClicks(catalogueForm().catalogueSearch, "quill");
    ASSERT_TRUE(pumpUntil([&] { return window().catalogueSizes()->isIdle(); }));
    EXPECT_EQ(listedSize("Quillmate"), files::folderSize(bundleOf("Quillmate")));
    catalogueForm().catalogueSearch->clear();
    ASSERT_TRUE(pumpUntil([&] { return allMeasured(); }));
}

// An application with files in three groups of the plan: three folders of the user's in
// ~/Documents that the maker's removal list names (each with its reason line), of sizes whose
// texts sort otherwise than their bytes, a cache and a preference.
class PlanSortTest : public WindowTest {
  protected:
    PlanSortTest() {
        addApp("Pebblecourt", "com.pebblecourt.app");
        vol.write(cache + "/cache.db", std::string(3000, 'c'));
        vol.write(preference, "<plist/>");
        vol.write(notes + "/notes.txt", std::string(900, 'n'));
        vol.write(exports + "/export.csv", std::string(1200, 'e'));
        vol.write(archive + "/archive.zip", std::string(5000, 'a'));
        server.put("/qd_default_update_rw/removal_database/pebblecourt.app.txt",
                   "rm -rf ~/Documents/Pebblecourt\nrm -rf ~/Documents/PebblecourtExports\n"
                   "rm -rf ~/Documents/PebblecourtArchive\n");
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }

    void openPlan() {
        startWindow();
        clickTile("Pebblecourt");
        analyse();
        QTabBar* tabs = analysisForm().resultTabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_TRUE(analysisForm().planTree->isVisible());
    }
    void clickHeader(int column) {
        QHeaderView* header = analysisForm().planTree->header();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    // Clicks the column's header until it sorts in `order` (a header goes ascending,
    // descending, then back to the plan's order).
    void sortBy(int column, Qt::SortOrder order) {
        QHeaderView* header = analysisForm().planTree->header();
        for (int click = 0; click < 3; ++click) {
            clickHeader(column);
            if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order)
                return;
        }
        FAIL() << "column " << column << " does not sort in order " << order;
    }
    QStringList groups() {
        QStringList texts;
        for (int g = 0; g < analysisForm().planTree->topLevelItemCount(); ++g)
            texts << analysisForm().planTree->topLevelItem(g)->text(0);
        return texts;
    }
    // The item rows of a group, in the tree's order; every line under an item must belong to
    // it (the same path), and a line never comes first.
    std::vector<QTreeWidgetItem*> itemRows(QTreeWidgetItem* group) {
        std::vector<QTreeWidgetItem*> rows;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* row = group->child(c);
            if (row->data(0, MainWindow::kPlanIndexRole).isValid()) {
                rows.push_back(row);
                continue;
            }
            const QString owner = row->data(0, MainWindow::kPlanReasonRole).isValid()
                                      ? row->data(0, MainWindow::kPlanReasonRole).toString()
                                      : row->data(0, MainWindow::kPlanWarningRole).toString();
            EXPECT_FALSE(rows.empty()) << "a line above every item: " << row->text(0).toStdString();
            if (!rows.empty()) {
                EXPECT_EQ(owner, rows.back()->data(0, MainWindow::kPlanPathRole).toString())
                    << "a line moved away from its item";
            }
            EXPECT_TRUE(row->isFirstColumnSpanned()) << "the line still spans the row";
        }
        return rows;
    }
    std::map<std::string, Qt::CheckState> checks() {
        std::map<std::string, Qt::CheckState> states;
        for (const plan::Item& item : window().plan().items)
            if (QTreeWidgetItem* row = planRow(item.path))
                states[item.path] = row->checkState(0);
        return states;
    }
    std::vector<std::string> pathsOf(const std::vector<QTreeWidgetItem*>& rows) {
        std::vector<std::string> paths;
        for (QTreeWidgetItem* row : rows)
            paths.push_back(row->data(0, MainWindow::kPlanPathRole).toString().toStdString());
        return paths;
    }

    const std::string bundle = "/Applications/Pebblecourt.app";
    const std::string cache = vol.home() + "/Library/Caches/com.pebblecourt.app";
    const std::string preference = vol.home() + "/Library/Preferences/com.pebblecourt.app.plist";
    const std::string notes = vol.home() + "/Documents/Pebblecourt";
    const std::string exports = vol.home() + "/Documents/PebblecourtExports";
    const std::string archive = vol.home() + "/Documents/PebblecourtArchive";
};

TEST_F(PlanSortTest, SizesSortAsBytesWithinTheirGroupsAndTheLinesFollowTheirItems) {
    openPlan();
    QTreeWidgetItem* documents = planRow(notes) ? planRow(notes)->parent() : nullptr;
    ASSERT_NE(documents, nullptr);
    ASSERT_EQ(documents, planRow(exports)->parent());
    ASSERT_EQ(documents, planRow(archive)->parent());
    ASSERT_NE(planRow(notes, MainWindow::kPlanReasonRole), nullptr) << "user data: a reason line";
    const QStringList groupsBefore = groups();
    const auto checksBefore = checks();

    // 900 Bytes < 1.17 KB < 4.88 KB as bytes; as texts "1.17 KB" would come first.
    struct Case {
        Qt::SortOrder order;
        std::vector<std::string> documents;
    };
    const Case cases[] = {
        {Qt::AscendingOrder, {notes, exports, archive}},
        {Qt::DescendingOrder, {archive, exports, notes}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order == Qt::AscendingOrder ? "ascending" : "descending");
        sortBy(1, c.order);
        EXPECT_EQ(pathsOf(itemRows(documents)), c.documents);
        EXPECT_EQ(groups(), groupsBefore) << "the groups keep their places";
        EXPECT_EQ(checks(), checksBefore);
        for (int g = 0; g < analysisForm().planTree->topLevelItemCount(); ++g)
            itemRows(analysisForm().planTree->topLevelItem(g));
    }

    // Every other column sorts its texts, the lines still under their items.
    for (int column : {0, 2, 3, 4})
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", order " << order);
            sortBy(column, order);
            EXPECT_EQ(groups(), groupsBefore);
            EXPECT_EQ(checks(), checksBefore);
            for (int g = 0; g < analysisForm().planTree->topLevelItemCount(); ++g) {
                const auto rows = itemRows(analysisForm().planTree->topLevelItem(g));
                for (size_t i = 1; i < rows.size(); ++i) {
                    const int c = QString::compare(rows[i - 1]->text(column), rows[i]->text(column),
                                                   Qt::CaseInsensitive);
                    EXPECT_TRUE(order == Qt::AscendingOrder ? c <= 0 : c >= 0)
                        << rows[i - 1]->text(column).toStdString() << " | "
                        << rows[i]->text(column).toStdString();
                    if (rows[i - 1]->text(column) == rows[i]->text(column)) {
                        EXPECT_LT(rows[i - 1]->data(0, MainWindow::kPlanIndexRole).toULongLong(),
                                  rows[i]->data(0, MainWindow::kPlanIndexRole).toULongLong())
                            << "equal keys keep the plan's order";
                    }
                }
            }
        }

    // A further click on the sorted header gives the plan's own order back.
    QHeaderView* header = analysisForm().planTree->header();
    for (int click = 0; click < 3 && header->sortIndicatorSection() >= 0; ++click)
        clickHeader(header->sortIndicatorSection());
    ASSERT_EQ(header->sortIndicatorSection(), -1);
    for (int g = 0; g < analysisForm().planTree->topLevelItemCount(); ++g) {
        const auto rows = itemRows(analysisForm().planTree->topLevelItem(g));
        for (size_t r = 1; r < rows.size(); ++r)
            EXPECT_LT(rows[r - 1]->data(0, MainWindow::kPlanIndexRole).toULongLong(),
                      rows[r]->data(0, MainWindow::kPlanIndexRole).toULongLong());
    }
    EXPECT_EQ(checks(), checksBefore);
}

// The checks the user makes on a sorted plan reach the right items: the removal takes
// exactly what is checked.
TEST_F(PlanSortTest, SortingThenRemovingTakesExactlyTheCheckedItems) {
    openPlan();
    sortBy(1, Qt::DescendingOrder);
    clickCheckBox(planRow(exports));  // checked now
    clickCheckBox(planRow(cache));    // unchecked now
    sortBy(0, Qt::AscendingOrder);    // and sorted again before the removal
    ASSERT_EQ(planRow(exports)->checkState(0), Qt::Checked);
    ASSERT_EQ(planRow(cache)->checkState(0), Qt::Unchecked);
    ASSERT_TRUE(window().plan().find(exports)->checked);
    ASSERT_FALSE(window().plan().find(cache)->checked);
    ASSERT_FALSE(window().plan().find(notes)->checked);
    ASSERT_FALSE(window().plan().find(archive)->checked);

    answerRemoval("YES");
    ASSERT_EQ(window().currentPage(), "Step_US");
    struct Expected {
        std::string path;
        bool gone;
    };
    const Expected expected[] = {
        {bundle, true},
        {preference, true},
        {exports, true},
        {cache + "/cache.db", false},
        {notes + "/notes.txt", false},
        {archive + "/archive.zip", false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path);
        EXPECT_EQ(!vol.exists(e.path), e.gone);
    }
}

}  // namespace
}  // namespace vendrel::test
