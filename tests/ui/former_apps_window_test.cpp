// "Leftovers of removed applications" in the window: reached from Step 1, the same checked list
// as `orphans`, an unchecked item stays, and an application dragged to the Trash while the
// window runs brings up the notice that opens its plan.
#include <filesystem>

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/ui/former_apps_dialog.h"
#include "app/ui/trash_notice.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

class FormerAppsWindow : public WindowTest {
  protected:
    void SetUp() override {
        vol.mkdir(vol.home() + "/.Trash");
        addApp("Foo", "org.foo.Foo");
        vol.makeBundle(vol.home() + "/.Trash/Bar.app",
                       {{"CFBundleName", "Bar"}, {"CFBundleIdentifier", "com.example.bar"}});
        vol.write(lib + "/Caches/com.example.bar/c", "bar");
        vol.write(lib + "/Preferences/com.example.bar.plist", "bar");
        vol.write(lib + "/Application Support/Bar/db", "bar");
        vol.write(lib + "/Application Support/Bar 2/db", "a variant of the name: no proof");
        vol.write(lib + "/Caches/org.foo.Foo/c", "foo");
    }

    QTreeWidgetItem* rowOf(QTreeWidget* tree, const std::string& path) {
        for (int t = 0; t < tree->topLevelItemCount(); ++t)
            for (int c = 0; c < tree->topLevelItem(t)->childCount(); ++c)
                if (tree->topLevelItem(t)->child(c)->text(0).toStdString() == path)
                    return tree->topLevelItem(t)->child(c);
        return nullptr;
    }

    const std::string lib = vol.home() + "/Library";
    ScopedEnv fast{"VENDREL_TIME_SCALE", std::string("0.01")};
};

TEST_F(FormerAppsWindow, StepOneOpensTheListAndRemoveTakesExactlyTheCheckedItems) {
    startWindow();
    auto* button =
        window().cataloguePage()->findChild<QPushButton*>(QStringLiteral("formerAppsButton"));
    ASSERT_NE(button, nullptr);
    click(button);
    auto* dialog = window().formerAppsWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isBusy(); }));
    ASSERT_EQ(dialog->apps().size(), 1u);
    auto* tree = dialog->tree();
    auto* cache = rowOf(tree, lib + "/Caches/com.example.bar");
    auto* prefs = rowOf(tree, lib + "/Preferences/com.example.bar.plist");
    // Its own folder, named exactly like it, goes; a variant of the name is shown, unchecked.
    auto* own = rowOf(tree, lib + "/Application Support/Bar");
    auto* variant = rowOf(tree, lib + "/Application Support/Bar 2");
    ASSERT_TRUE(cache && prefs && own && variant);
    EXPECT_EQ(cache->checkState(0), Qt::Checked);
    EXPECT_EQ(own->checkState(0), Qt::Checked);
    EXPECT_EQ(variant->checkState(0), Qt::Unchecked);
    EXPECT_EQ(rowOf(tree, lib + "/Caches/org.foo.Foo"), nullptr);
    prefs->setCheckState(0, Qt::Unchecked);  // the user keeps it

    bool ended = false;
    QObject::connect(dialog, &ui::FormerAppsDialog::removalEnded, [&] { ended = true; });
    click(dialog->findChild<QPushButton*>(QStringLiteral("removeButton")));
    ASSERT_TRUE(pumpUntil([&] { return ended && !dialog->isBusy(); }));
    EXPECT_FALSE(vol.exists(lib + "/Caches/com.example.bar"));
    EXPECT_TRUE(vol.exists(lib + "/Preferences/com.example.bar.plist"));
    EXPECT_FALSE(vol.exists(lib + "/Application Support/Bar/db"));
    EXPECT_TRUE(vol.exists(lib + "/Application Support/Bar 2/db"));
    EXPECT_TRUE(vol.exists(lib + "/Caches/org.foo.Foo/c"));
    EXPECT_TRUE(dialog->statusText().startsWith(QStringLiteral("2 item(s) went to the Trash")) ||
                dialog->statusText().startsWith(QStringLiteral("2 items went to the Trash")))
        << dialog->statusText().toStdString();
}

TEST_F(FormerAppsWindow, AnApplicationDroppedIntoTheTrashBringsTheNoticeThatOpensItsPlan) {
    addApp("Qux", "io.qux.Qux");
    vol.write(lib + "/Caches/io.qux.Qux/c", "qux");
    startWindow();
    auto* notice = window().trashNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());
    std::filesystem::rename(vol.host("/Applications/Qux.app"),
                            vol.host(vol.home() + "/.Trash/Qux.app"));
    ASSERT_TRUE(pumpUntil([&] { return notice->isVisible(); }, 10000));
    EXPECT_EQ(notice->identifier(), QStringLiteral("io.qux.Qux"));
    EXPECT_TRUE(notice->message()->text().startsWith(QStringLiteral("Qux was moved to the Trash")))
        << notice->message()->text().toStdString();
    click(notice->showButton());
    auto* dialog = window().formerAppsWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !dialog->isBusy(); }));
    ASSERT_NE(dialog->tree()->currentItem(), nullptr);
    EXPECT_TRUE(dialog->tree()->currentItem()->text(0).contains(QStringLiteral("io.qux.Qux")));
}

}  // namespace
}  // namespace vendrel::test
