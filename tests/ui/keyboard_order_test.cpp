// What walking the window found: Tab moves through each page's buttons in the order a reader
// sees them, the buttons the window adds in code included; and in the longer languages the top
// box cuts none of its words at the window's usual width, and Step 2 follows a language switch.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include "app/removal/removal_flow.h"
#include "app/ui/hover_image_button.h"
#include "tests/ui/window_fixture.h"

namespace vendrel::test {
namespace {

TEST_F(WindowTest, TabFollowsTheButtonsAsTheyAreSeen) {
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    addApp("Pebblecourt", "com.pebblecourt.app");
    startWindow();
    auto* former = window().cataloguePage()->findChild<QPushButton*>("formerAppsButton");
    ASSERT_NE(former, nullptr);
    const QList<QWidget*> step1 = tabCycle(&window(), catalogueForm().catalogueSearch);
    ASSERT_TRUE(step1.contains(former));
    EXPECT_EQ(step1.value(step1.indexOf(former) + 1), catalogueForm().refreshButton)
        << "Leftovers… sits left of Refresh";

    clickTile("Pebblecourt");
    analyse();
    auto* reset = window().analysisPage()->findChild<QPushButton*>("resetButton");
    ASSERT_NE(reset, nullptr);
    const QList<QWidget*> step2 = tabCycle(&window(), analysisForm().backToStep1Button);
    ASSERT_GE(step2.size(), 3);
    EXPECT_EQ(step2.value(1), reset);
    EXPECT_EQ(step2.value(2), analysisForm().completeUninstallButton);
}

TEST_F(WindowTest, TheTopBoxCutsNoWordsInAnyLanguage) {
    window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    server.put("/qd_default_update_rw/new_info.txt",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
               "<key>version</key><string>3.2</string></dict></array></plist>\n");
    addApp("Pebblecourt", "com.pebblecourt.app");
    window().resize(980, 680);
    startWindow();
    ASSERT_TRUE(pumpUntil([&] { return form().updateLink->isVisible(); }));
    clickTile("Pebblecourt");
    analyse();
    QSet<QString> totals;
    const QString files = QString("(%1)").arg(analysisForm().filesTable->model()->rowCount());
    for (const char* language : {"en", "de", "fr", "es", "ja", "zh_CN"}) {
        SCOPED_TRACE(language);
        window().setLanguage(QString::fromLatin1(language));
        // The layouts follow the new words on posted requests: wait for them to settle (a
        // fixed pause was too short on a busy machine), then check.
        const auto settled = [&] {
            for (auto* button : form().topBox->findChildren<ui::HoverImageButton*>())
                if (button->isVisible() && button->width() < button->sizeHint().width())
                    return false;
            for (QLabel* label : form().topBox->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty() &&
                    (label->wordWrap()
                         ? label->heightForWidth(label->width()) > label->height()
                         : label->width() < label->fontMetrics().horizontalAdvance(label->text())))
                    return false;
            return true;
        };
        pumpUntil(settled, 5000);
        pumpFor(50);
        // Step 2's own lines follow the switch too, not only the form's.
        totals << analysisForm().analysedTotals->text();
        EXPECT_TRUE(analysisForm().resultTabs->tabText(0).endsWith(files)) << "the files' count";
        for (QLabel* label : form().topBox->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            else
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        for (auto* button : form().topBox->findChildren<ui::HoverImageButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
    }
    EXPECT_EQ(totals.size(), 6) << "the totals line stayed in an earlier language";
    window().setLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace vendrel::test
