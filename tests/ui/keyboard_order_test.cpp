// Tab moves through each page's buttons in the order a reader sees them, the buttons the
// window adds in code included.
#include <QApplication>
#include <QPushButton>

#include "app/removal/removal_flow.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

// The focusable widgets Tab reaches from `first`, in order, until it comes round.
QList<QWidget*> tabOrder(QWidget* window, QWidget* first) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 60; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now || (i > 0 && now == first))
            break;
        reached << now;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return reached;
}

TEST_F(WindowTest, TabFollowsTheButtonsAsTheyAreSeen) {
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    auto* former = form().Step_1->findChild<QPushButton*>("formerAppsButton");
    ASSERT_NE(former, nullptr);
    const QList<QWidget*> step1 = tabOrder(&window(), form().catalogueSearch);
    ASSERT_TRUE(step1.contains(former));
    EXPECT_EQ(step1.value(step1.indexOf(former) + 1), form().refreshButton)
        << "Leftovers… sits left of Refresh";

    clickTile("Pebblecourt");
    analyse();
    auto* reset = form().Step_2->findChild<QPushButton*>("resetButton");
    ASSERT_NE(reset, nullptr);
    const QList<QWidget*> step2 = tabOrder(&window(), form().backToStep1Button);
    ASSERT_GE(step2.size(), 3);
    EXPECT_EQ(step2.value(1), reset);
    EXPECT_EQ(step2.value(2), form().completeUninstallButton);
}

}  // namespace
}  // namespace vendrel::test
