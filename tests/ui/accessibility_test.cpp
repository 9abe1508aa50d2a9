// The window for the keyboard, for a screen reader, in the desktop's colours and in the
// user's language: real Tab presses, Qt's accessibility interface (what a screen reader
// reads), a palette change as a dark desktop sends it, and a switch of the language.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/removal/removal_flow.h"
#include "app/ui/first_start_dialog.h"
#include "app/ui/help_dialog.h"
#include "app/ui/hover_image_button.h"
#include "tests/ui/window_fixture.h"
#include "ui_help_dialog.h"

namespace vendrel::test {
namespace {

using ui::MainWindow;

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

class WindowAccess : public WindowTest {
  protected:
    WindowAccess() {
        window().setPlanSource([](const InstalledApp& app) { return RemovalFlow::planFor(app); });
    }
    ~WindowAccess() override {
        window().setLanguage(QStringLiteral("en"));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

// Every action of each page is reached by Tab, and the image buttons are real buttons: focus
// shows, and Space and Return press them.
TEST_F(WindowAccess, TabReachesEveryActionOfEachPage) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    startWindow();
    window().activateWindow();
    QApplication::setActiveWindow(&window());

    const QList<QWidget*> step1 = tabCycle(&window(), catalogueForm().catalogueSearch);
    for (QWidget* w :
         {static_cast<QWidget*>(form().reviewsButton), static_cast<QWidget*>(form().aboutButton),
          static_cast<QWidget*>(catalogueForm().catalogueSearch),
          static_cast<QWidget*>(catalogueForm().catalogueSort),
          static_cast<QWidget*>(catalogueForm().showAppleCheck),
          static_cast<QWidget*>(catalogueForm().refreshButton),
          static_cast<QWidget*>(catalogueForm().catalogueGrid),
          static_cast<QWidget*>(catalogueForm().runAnalysisButton)})
        EXPECT_TRUE(step1.contains(w)) << w->objectName().toStdString() << " is not reached by Tab";
    EXPECT_LT(step1.indexOf(catalogueForm().catalogueGrid),
              step1.indexOf(catalogueForm().runAnalysisButton))
        << "the list comes before the action on it";

    // Choose by keyboard: arrow keys select a tile, Return runs the analysis.
    catalogueForm().catalogueGrid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(catalogueForm().catalogueGrid, Qt::Key_End);
    QTest::keyClick(catalogueForm().catalogueGrid, Qt::Key_Home);
    ASSERT_TRUE(pumpUntil([&] { return catalogueForm().detailPanel->isVisible(); }));
    EXPECT_EQ(catalogueForm().selectedName->text(), "Larkspur Notes");
    bool presented = false;
    QObject::connect(&window(), &MainWindow::analysisPresented, [&] { presented = true; });
    catalogueForm().runAnalysisButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(catalogueForm().runAnalysisButton, Qt::Key_Space);
    ASSERT_TRUE(pumpUntil([&] { return presented && window().isPlanReady(); }))
        << "Space on Run Analysis analyses";

    const QList<QWidget*> step2 = tabCycle(&window(), analysisForm().planSearch);
    QStringList reached;
    for (QWidget* w : step2)
        reached << w->objectName();
    SCOPED_TRACE(reached.join(", ").toStdString());
    for (QWidget* w : {static_cast<QWidget*>(analysisForm().planSearch),
                       static_cast<QWidget*>(analysisForm().difficultyTipLink),
                       static_cast<QWidget*>(analysisForm().backToStep1Button),
                       static_cast<QWidget*>(analysisForm().completeUninstallButton)})
        EXPECT_TRUE(step2.contains(w)) << w->objectName().toStdString() << " is not reached by Tab";
    EXPECT_TRUE(step2.contains(analysisForm().filesTable) ||
                step2.contains(analysisForm().planTree));

    // Return on Complete Uninstall asks, as a click does.
    analysisForm().completeUninstallButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(analysisForm().completeUninstallButton, Qt::Key_Return);
    QMessageBox* sheet = window().openAlert();
    ASSERT_NE(sheet, nullptr) << "Return pressed the button";
    EXPECT_NE(sheet->findChild<QCheckBox*>("deleteAtOnceCheck"), nullptr);
    sheet->close();
}

// What a screen reader reads: every control of the window has a name, the image buttons are
// push buttons with a press action and their caption as name, tiles and plan rows have names.
TEST_F(WindowAccess, EveryControlHasAnAccessibleName) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    startWindow();
    clickTile("Larkspur Notes");
    analyse();

    struct Row {
        ui::HoverImageButton* button;
        const char* name;
    };
    for (const Row& r : {Row{catalogueForm().runAnalysisButton, "Run Analysis"},
                         Row{analysisForm().completeUninstallButton, "Complete Uninstall"},
                         Row{catalogueForm().refreshButton, "Refresh"},
                         Row{analysisForm().backToStep1Button, "Back"},
                         Row{resultForm().backToListButton, "Back to the list"},
                         Row{form().reviewsButton, "Reviews"}, Row{form().aboutButton, "About"}}) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(r.button);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), r.name);
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_TRUE(a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        EXPECT_EQ(r.button->focusPolicy(), Qt::StrongFocus);
    }
    for (QWidget* w : window().centralWidget()->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
        if (!control || w->objectName().startsWith("qt_") || w->objectName().isEmpty())
            continue;
        EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
    }

    // A tile and a plan row, through the views' accessible children.
    QAccessibleInterface* grid =
        QAccessible::queryAccessibleInterface(catalogueForm().catalogueGrid);
    ASSERT_NE(grid, nullptr);
    bool tileNamed = false;
    for (int i = 0; i < grid->childCount(); ++i)
        tileNamed = tileNamed || grid->child(i)->text(QAccessible::Name) == "Larkspur Notes";
    EXPECT_TRUE(tileNamed);
    analysisForm().resultTabs->setCurrentWidget(analysisForm().planTab);
    pumpFor(50);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(analysisForm().planTree);
    ASSERT_NE(tree, nullptr);
    QStringList rows;
    for (int i = 0; i < tree->childCount(); ++i)
        rows << tree->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(rows.contains("Larkspur Notes.app")) << rows.join(" | ").toStdString();
}

// A dark palette, as a dark desktop hands it to the application, recolours the window: its
// background, its lists and the tiles' text; the light palette brings the light colours back.
TEST_F(WindowAccess, PaletteChangeRecoloursTheWindow) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    startWindow();
    const auto background = [this] {
        return catalogueForm().catalogueGrid->grab().toImage().pixelColor(3, 3).lightness();
    };
    const int light = background();
    EXPECT_GT(light, 180);

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x24, 0x27, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1d, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x26, 0x29, 0x2d));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x30, 0x33, 0x38));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    EXPECT_LT(background(), 60) << "the catalogue follows the dark palette";
    EXPECT_TRUE(window().styleSheet().contains(QColor(0x24, 0x27, 0x2b).name(QColor::HexArgb)));
    // The tile's name is drawn in the palette's text colour, light on dark.
    const QImage tiles = catalogueForm().catalogueGrid->viewport()->grab().toImage();
    int brightest = 0;
    for (int y = 0; y < std::min(tiles.height(), 100); ++y)
        for (int x = 0; x < std::min(tiles.width(), 140); ++x)
            brightest = std::max(brightest, tiles.pixelColor(x, y).lightness());
    EXPECT_GT(brightest, 180) << "the tile's text is light on the dark window";

    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    EXPECT_GT(background(), 180);
}

// Switching the language shows the window's texts in it at once, the system's own English
// texts stay byte for byte in English, and the choice is remembered for the next start.
TEST_F(WindowAccess, SwitchingTheLanguageTranslatesTheWindow) {
    addApp("Larkspur Notes", "com.larkspur.notes");
    startWindow();
    EXPECT_EQ(catalogueForm().runAnalysisButton->text(), "Run Analysis");
    EXPECT_EQ(analysisForm().difficultyTipLink->text(), "What is \"Uninstall Difficulty\"?");

    struct Row {
        const char* code;
        const char* runAnalysis;
        const char* heading;
    };
    for (const Row& r : {Row{"de", "Analyse starten", "Installierte Programme"},
                         Row{"fr", "Lancer l'analyse", "Applications installées"},
                         Row{"es", "Ejecutar análisis", "Aplicaciones instaladas"},
                         Row{"ja", "分析を実行", "インストール済みのアプリケーション"},
                         Row{"zh_CN", "运行分析", "已安装的应用程序"}}) {
        SCOPED_TRACE(r.code);
        window().setLanguage(QString::fromLatin1(r.code));
        QApplication::processEvents();
        EXPECT_EQ(catalogueForm().runAnalysisButton->text(), QString::fromUtf8(r.runAnalysis));
        EXPECT_EQ(accessibleName(catalogueForm().runAnalysisButton),
                  QString::fromUtf8(r.runAnalysis));
        EXPECT_EQ(catalogueForm().catalogueHeading->text(), QString::fromUtf8(r.heading));
        EXPECT_NE(form().stepLabel->text(), "Step 1 of 3 · Choose an application");
    }
    window().setLanguage(QStringLiteral("en"));
    QApplication::processEvents();
    EXPECT_EQ(catalogueForm().runAnalysisButton->text(), "Run Analysis");
    EXPECT_EQ(analysisForm().difficultyTipLink->text(), "What is \"Uninstall Difficulty\"?");
    EXPECT_EQ(form().stepLabel->text(), "Step 1 of 3 · Choose an application");

    // Remembered: the next window starts in the chosen language.
    window().setLanguage(QStringLiteral("de"));
    MainWindow::installStartLanguage();
    EXPECT_EQ(MainWindow::tr("Run Analysis"), "Analyse starten");
}

// The help page explains each step and each kind of plan item, and its search finds a word.
TEST_F(WindowAccess, HelpMenuOpensASearchableHelpPage) {
    startWindow();
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_F1);
    ui::HelpDialog* help = window().helpWindow();
    ASSERT_TRUE(pumpUntil([&] { return help->isVisible(); })) << "F1 opens the help";
    const QString text = help->form().helpText->toPlainText();
    for (const char* words : {"Step 1", "Step 2", "Restore", "Launch agents and daemons",
                              "Receipts", "Needs administrator rights", "restart the Mac"})
        EXPECT_TRUE(text.contains(words)) << words;
    QTest::keyClicks(help->form().helpSearch, "Receipts");
    EXPECT_EQ(help->form().helpText->textCursor().selectedText(), "Receipts");
    help->close();
}

}  // namespace
}  // namespace vendrel::test
