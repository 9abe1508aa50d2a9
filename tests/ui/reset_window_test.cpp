// Reset in the window: Step 2's Reset… shows the chosen application's reset plan as the same
// checked list `reset` prints, carries out exactly the checked items, keeps the application,
// and History puts the data back.
#include <chrono>

#include <QPushButton>
#include <QTreeWidget>

#include "app/ui/reset_dialog.h"
#include "common/app_reset.h"
#include "common/removal_history.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

class ResetWindow : public WindowTest {
  protected:
    void SetUp() override {
        addApp("Foo", "org.foo.Foo");
        vol.write(lib + "/Caches/org.foo.Foo/c", "foo");
        vol.write(lib + "/Preferences/org.foo.Foo.plist", "foo");
        vol.write(lib + "/Application Support/Foo/db", "foo");
        addApp("Bar", "com.example.bar");
        vol.write(lib + "/Caches/com.example.bar/c", "bar");
    }

    QTreeWidgetItem* rowOf(QTreeWidget* tree, const std::string& path) {
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            if (tree->topLevelItem(r)
                    ->data(0, ui::ResetDialog::kPathRole)
                    .toString()
                    .toStdString() == path)
                return tree->topLevelItem(r);
        return nullptr;
    }

    const std::string lib = vol.home() + "/Library";
    ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
};

TEST_F(ResetWindow, StepTwoResetsTheCheckedDataKeepsTheApplicationAndHistoryPutsItBack) {
    startWindow();
    clickTile(QStringLiteral("Foo"));
    analyse();
    auto* button = window().analysisPage()->findChild<QPushButton*>(QStringLiteral("resetButton"));
    ASSERT_NE(button, nullptr);
    click(button);
    auto* dialog = window().resetWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isBusy(); }));

    // The same list, checked the same way, as the command line's plan.
    const auto expected =
        app_reset::planFor("/Applications/Foo.app", "Foo", "org.foo.Foo", vol.home());
    auto* tree = dialog->tree();
    ASSERT_EQ(tree->topLevelItemCount(), static_cast<int>(expected.items.size()));
    for (const auto& item : expected.items) {
        auto* row = rowOf(tree, item.path);
        ASSERT_NE(row, nullptr) << item.path;
        EXPECT_EQ(row->checkState(0) == Qt::Checked, item.checked) << item.path;
    }
    auto* cache = rowOf(tree, lib + "/Caches/org.foo.Foo");
    auto* prefs = rowOf(tree, lib + "/Preferences/org.foo.Foo.plist");
    ASSERT_TRUE(cache && prefs);
    EXPECT_EQ(rowOf(tree, lib + "/Caches/com.example.bar"), nullptr);
    prefs->setCheckState(0, Qt::Unchecked);  // the user keeps it

    bool ended = false;
    QObject::connect(dialog, &ui::ResetDialog::resetEnded, [&] { ended = true; });
    click(dialog->findChild<QPushButton*>(QStringLiteral("resetButton")));
    ASSERT_TRUE(pumpUntil([&] { return ended && !dialog->isBusy(); }));
    EXPECT_FALSE(vol.exists(lib + "/Caches/org.foo.Foo"));
    EXPECT_TRUE(vol.exists(lib + "/Preferences/org.foo.Foo.plist"));
    EXPECT_TRUE(vol.exists("/Applications/Foo.app/Contents/Info.plist"));
    EXPECT_TRUE(vol.exists(lib + "/Caches/com.example.bar/c"));
    EXPECT_EQ(rowOf(tree, lib + "/Caches/org.foo.Foo"), nullptr) << "what went is not offered";
    EXPECT_TRUE(dialog->statusText().startsWith(QStringLiteral("Foo was reset")))
        << dialog->statusText().toStdString();
    ASSERT_TRUE(dialog->outcome().success);
    ASSERT_FALSE(dialog->outcome().historyId.empty());

    // History lists the reset and puts the data back.
    const auto removals = removal_history::load(vol.home());
    ASSERT_FALSE(removals.empty());
    EXPECT_EQ(removals.back().id, dialog->outcome().historyId);
    const auto report =
        removal_history::restore(removals.back(), std::chrono::system_clock::now(), vol.home());
    // The cache and the folder the application has by its name went, and both come back.
    EXPECT_EQ(report.restored.size(), 2u);
    EXPECT_TRUE(vol.exists(lib + "/Caches/org.foo.Foo/c"));
    EXPECT_TRUE(vol.exists(lib + "/Application Support/Foo/db"));
}

TEST_F(ResetWindow, SpeaksTheWindowsLanguage) {
    startWindow();
    window().setLanguage(QStringLiteral("de"));
    clickTile(QStringLiteral("Foo"));
    analyse();
    auto* button = window().analysisPage()->findChild<QPushButton*>(QStringLiteral("resetButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Zurücksetzen …"));
    click(button);
    auto* dialog = window().resetWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isBusy(); }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Foo zurücksetzen"));
    EXPECT_TRUE(dialog->statusText().contains(QStringLiteral("Das Programm bleibt in")))
        << dialog->statusText().toStdString();
    window().setLanguage(QStringLiteral("en"));
    pumpFor(50);  // the change reaches each window as an event
    EXPECT_EQ(button->text(), QStringLiteral("Reset…"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Reset Foo"));
}

}  // namespace
}  // namespace vendrel::test
