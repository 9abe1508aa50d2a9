// The window keeps its controls where they are while what it shows changes: Step 1's bottom
// panel and Run Analysis with nothing selected, a selection and a name longer than the window;
// Step 2's buttons while the status beside them comes and goes. A name cut short carries the
// whole of it as its tooltip.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <ostream>
#include <string>

#include "app/removal/removal_flow.h"
#include "tests/ui/window_fixture.h"

inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace vendrel::test {
namespace {

// Longer than the window is wide, in one piece and with spaces.
const std::string kLongName =
    "Harrowgate Backup and Restore Professional Edition for Archives Kept Over Many Years on "
    "Several Volumes";
const std::string kLongId =
    "com.harrowgate.backup.pkg.app.professional.edition.archives.kept.over.many.years.on."
    "several.volumes.with.their.catalogues.and.the.schedules.that.keep.them";

QRect inWindow(QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Whether the label shows less than its text.
bool cutShort(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
}

TEST_F(WindowTest, StepOnesPanelAndRunAnalysisStayPutWhateverIsSelected) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    addApp(kLongName, kLongId);
    startWindow();
    auto& page = catalogueForm();
    const QSize windowSize = window().size();
    const auto settle = [] { pumpFor(30); };
    settle();
    const QRect bar = inWindow(page.bottomBar);
    const QRect button = inWindow(page.runAnalysisButton);
    const QRect grid = inWindow(page.catalogueGrid);

    const struct {
        const char* state;
        std::function<void()> act;
        bool detailShown;
    } states[] = {
        {"a short name selected", [&] { clickTile("Larkspur Notes"); }, true},
        {"a long name selected", [&] { clickTile(QString::fromStdString(kLongName)); }, true},
        {"nothing selected again", [&] { click(page.showAppleCheck); }, false},
        {"a long name selected again", [&] { clickTile(QString::fromStdString(kLongName)); }, true},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.act();
        settle();
        EXPECT_EQ(page.detailPanel->isVisible(), s.detailShown);
        EXPECT_EQ(page.selectionHint->isVisible(), !s.detailShown);
        EXPECT_EQ(window().size(), windowSize);
        EXPECT_EQ(inWindow(page.bottomBar), bar);
        EXPECT_EQ(inWindow(page.runAnalysisButton), button);
        EXPECT_EQ(inWindow(page.catalogueGrid), grid);
    }

    // The long name and identifier are cut to the panel, whole in their tooltips.
    EXPECT_EQ(page.selectedName->text().toStdString(), kLongName);
    ASSERT_TRUE(cutShort(page.selectedName)) << "the name fits: the test proves nothing";
    EXPECT_EQ(page.selectedName->toolTip().toStdString(), kLongName);
    ASSERT_TRUE(cutShort(page.selectedPublisher));
    EXPECT_NE(page.selectedPublisher->toolTip().toStdString().find(kLongId), std::string::npos);
    // A short name is whole and needs no tooltip.
    clickTile("Larkspur Notes");
    settle();
    EXPECT_FALSE(cutShort(page.selectedName));
    EXPECT_TRUE(page.selectedName->toolTip().isEmpty());
    // Its tile names it whole when hovered, however it is cut on the tile.
    const int row = rowOf(QString::fromStdString(kLongName));
    ASSERT_GE(row, 0);
    // (Its size follows on a line of its own once measured.)
    const QString tip = page.catalogueGrid->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(tip.section(QLatin1Char('\n'), 0, 0).toStdString(), kLongName);
}

TEST_F(WindowTest, StepTwosButtonsStayPutWhileTheStatusBesideThemChanges) {
    addApp(kLongName, kLongId);
    startWindow();
    clickTile(QString::fromStdString(kLongName));
    analyse();
    ASSERT_EQ(window().currentPage(), "Step_2");
    auto& page = analysisForm();
    auto* reset = window().analysisPage()->findChild<QPushButton*>(QStringLiteral("resetButton"));
    ASSERT_NE(reset, nullptr);
    const QSize windowSize = window().size();
    pumpFor(30);
    const QRect back = inWindow(page.backToStep1Button);
    const QRect resetPlace = inWindow(reset);
    const QRect complete = inWindow(page.completeUninstallButton);

    // The texts the window puts there: while the plan is made, while a removal runs, none.
    const QString statuses[] = {
        QStringLiteral("Listing everything that goes with it…"),
        QStringLiteral("Removing %1…").arg(QString::fromStdString(kLongName)),
        QString(),
    };
    for (const QString& status : statuses) {
        SCOPED_TRACE(status.toStdString());
        page.removingLabel->setText(status);
        pumpFor(30);
        EXPECT_EQ(window().size(), windowSize);
        EXPECT_EQ(inWindow(page.backToStep1Button), back);
        EXPECT_EQ(inWindow(reset), resetPlace);
        EXPECT_EQ(inWindow(page.completeUninstallButton), complete);
    }

    // The analysed name is cut to the summary, whole in its tooltip.
    EXPECT_EQ(window().size(), windowSize);
    ASSERT_TRUE(cutShort(page.analysedName));
    EXPECT_EQ(page.analysedName->toolTip().toStdString(), kLongName);

    // After the removal: the result page and History keep the window's size; History's row
    // names the whole application where its column cuts it.
    answerRemoval(QStringLiteral("YES"));
    ASSERT_EQ(window().currentPage(), "Step_US");
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    window().showHistory();
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    QTreeWidget* history = historyForm().historyList;
    ASSERT_GT(history->topLevelItemCount(), 0);
    EXPECT_NE(history->topLevelItem(0)->toolTip(0).toStdString().find(kLongName),
              std::string::npos);
}

// A name in one piece, with no space to wrap it at, wider than the window.
TEST_F(WindowTest, ANameInOnePieceKeepsTheWindowsSizeAndIsWholeInItsTooltips) {
    const std::string name =
        "HarrowgateBackupAndRestoreProfessionalEditionForArchivesKeptOverManyYearsOnSeveralVolumes";
    addApp(name, "com.harrowgate.backup");
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    startWindow();
    const QSize windowSize = window().size();
    clickTile(QString::fromStdString(name));
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    EXPECT_TRUE(cutShort(catalogueForm().selectedName));
    EXPECT_EQ(catalogueForm().selectedName->toolTip().toStdString(), name);

    analyse();
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    EXPECT_TRUE(cutShort(analysisForm().analysedName));
    EXPECT_EQ(analysisForm().analysedName->toolTip().toStdString(), name);
    // The plan's row of the bundle: its column is narrower than the name; the tooltip has the
    // whole path.
    const std::string bundle = "/Applications/" + name + ".app";
    QTreeWidgetItem* row = planRow(bundle);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->toolTip(0).toStdString().find(bundle), std::string::npos);

    answerRemoval(QStringLiteral("YES"));
    ASSERT_EQ(window().currentPage(), "Step_US");
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    // The result's title and note name it whole, in as many lines as they need.
    for (QLabel* label : {static_cast<QLabel*>(resultForm().resultName),
                          static_cast<QLabel*>(resultForm().resultNote)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_NE(label->text().toStdString().find(name), std::string::npos);
        // Given its minimum width at least and the height its lines need, nothing is clipped.
        EXPECT_LE(label->minimumSizeHint().width(), label->width());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    }

    window().showHistory();
    pumpFor(30);
    EXPECT_EQ(window().size(), windowSize);
    QTreeWidget* history = historyForm().historyList;
    ASSERT_GT(history->topLevelItemCount(), 0);
    EXPECT_NE(history->topLevelItem(0)->toolTip(0).toStdString().find(name), std::string::npos);
}

}  // namespace
}  // namespace vendrel::test
