// A main window on a temporary volume, talking to the real server stand-in. The helper's
// authorization is answered through VENDREL_AUTH; without an installed daemon, "allow" makes
// the start-up installation succeed (the stand-in's blessing writes the files), "deny" makes
// it fail.
//
//   WindowTest: vol (applications made with addApp), server, window(), startWindow(),
//               analyse() (waits for the result and the removal plan), answerRemoval()
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <ostream>

#include "app/online/report_consent.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/main_window.h"
#include "tests/support/env.h"
#include "tests/support/server.h"
#include "tests/support/volume.h"
#include "ui_analysis_page.h"
#include "ui_catalogue_page.h"
#include "ui_history_page.h"
#include "ui_main_window.h"
#include "ui_result_page.h"

// GoogleTest prints a QString of a failed comparison as its text, not as its bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vendrel::test {

// Runs the event loop until `done` holds; false after `ms`.
inline bool pumpUntil(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(2);
    }
    return true;
}

// What Tab reaches, in order, starting from `first`, until focus comes back round.
inline QList<QWidget*> tabCycle(QWidget* window, QWidget* first) {
    // A dialog that was open (the analysis progress) took the activation with it.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached;
    for (int i = 0; i < 60; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now || (i > 0 && now == first))
            break;
        reached << now;
        QTest::keyClick(window, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return reached;
}

inline void pumpFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline QStringList buttonTitles(const QMessageBox& box) {
    QStringList titles;
    for (QAbstractButton* b : box.buttons())
        titles << b->text();
    return titles;
}

class WindowTest : public ::testing::Test {
  protected:
    WindowTest() {
        // The user answered the first start's report question before (no): the guide stays
        // closed; tests of the first start remove the answer.
        report_consent::setAllowed(false);
        // The running bundle, where request files and the update copy go.
        vol.makeBundle("/Applications/Vendrel.app",
                       {{"CFBundleShortVersionString", "3.1"}, {"CFBundleName", "Vendrel"}});
        // An installed daemon of the same version (neither side names one): nothing to install.
        vol.write(
            kInstalledDaemonList,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict/></plist>\n");
    }
    static constexpr const char* kInstalledDaemonList =
        "/Library/LaunchDaemons/com.Vendrel.Ostrand.DaemonServer.plist";
    ~WindowTest() override {
        window_.reset();
        QApplication::processEvents();
    }

    void addApp(const std::string& name, const std::string& id,
                const std::string& folder = "/Applications") {
        const std::string bundle = folder + "/" + name + ".app";
        vol.makeBundle(bundle, {{"CFBundleName", name},
                                {"CFBundleIdentifier", id},
                                {"CFBundleShortVersionString", "2.4"}});
        vol.write(bundle + "/Contents/MacOS/" + name, "binary");
        vol.write(bundle + "/Contents/Resources/strings.txt", "text");
    }

    ui::MainWindow& window() {
        if (!window_) {
            window_ = std::make_unique<ui::MainWindow>();
            window_->resize(1000, 700);
        }
        return *window_;
    }
    Ui::MainWindow& form() { return window().form(); }
    Ui::CataloguePage& catalogueForm() { return window().catalogueForm(); }
    Ui::AnalysisPage& analysisForm() { return window().analysisForm(); }
    Ui::ResultPage& resultForm() { return window().resultForm(); }
    Ui::HistoryPage& historyForm() { return window().historyForm(); }
    // Closes the window as quitting would; the next window() is a new start.
    void quitWindow() {
        window_.reset();
        QApplication::processEvents();
    }

    // Shows the window, runs its start sequence and waits for its end.
    void startWindow() {
        // The language the application installs at its start (the remembered one, or the
        // system's): English has its catalogue too, so every test reads the reader's words.
        ui::MainWindow::installStartLanguage();
        bool finished = false;
        QObject::connect(&window(), &ui::MainWindow::startUpFinished, [&] { finished = true; });
        window().show();
        window().start();
        ASSERT_TRUE(pumpUntil([&] { return finished; })) << "the start sequence did not end";
    }

    int rowOf(const QString& name) {
        auto* model = catalogueForm().catalogueGrid->model();
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->index(i, 0).data().toString() == name)
                return i;
        return -1;
    }
    // A real click on the application's tile.
    void clickTile(const QString& name) {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name.toStdString() << " is not in the catalogue";
        auto* grid = catalogueForm().catalogueGrid;
        const QModelIndex index = grid->model()->index(row, 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The row of the plan tab that holds `path` under `role` (the item's row, or the line
    // with its reason), or null.
    QTreeWidgetItem* planRow(const std::string& path, int role = ui::MainWindow::kPlanPathRole) {
        QTreeWidget* tree = analysisForm().planTree;
        for (int g = 0; g < tree->topLevelItemCount(); ++g)
            for (int c = 0; c < tree->topLevelItem(g)->childCount(); ++c) {
                QTreeWidgetItem* row = tree->topLevelItem(g)->child(c);
                if (row->data(0, role).toString().toStdString() == path)
                    return row;
            }
        return nullptr;
    }
    // A real click on a row's check box, where the view's style draws it.
    void clickCheckBox(QTreeWidgetItem* row) {
        QTreeWidget* tree = analysisForm().planTree;
        tree->scrollToItem(row);
        QStyleOptionViewItem option;
        option.initFrom(tree->viewport());
        // The row's rectangle starts where its first column's cell does, after the indentation.
        option.rect = tree->visualItemRect(row);
        option.rect.setRight(tree->header()->sectionViewportPosition(0) + tree->columnWidth(0) - 1);
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = row->text(0);
        const QRect box =
            tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    }

    // Runs the analysis of the selected application and waits for Step 2.
    void analyse() {
        bool presented = false;
        auto c = QObject::connect(&window(), &ui::MainWindow::analysisPresented,
                                  [&] { presented = true; });
        click(catalogueForm().runAnalysisButton);
        ASSERT_TRUE(pumpUntil([&] { return presented; })) << "no analysis result";
        QObject::disconnect(c);
        // Complete Uninstall waits for the removal plan, which follows the result.
        ASSERT_TRUE(pumpUntil([&] { return window().isPlanReady(); })) << "no removal plan";
    }
    // Presses Complete Uninstall and answers the confirmation sheet; waits for the end of
    // a removal that was started.
    void answerRemoval(const QString& answer) {
        click(analysisForm().completeUninstallButton);
        QMessageBox* sheet = window().openAlert();
        ASSERT_NE(sheet, nullptr);
        bool ended = false;
        auto c = QObject::connect(&window(), &ui::MainWindow::removalEnded, [&] { ended = true; });
        for (QAbstractButton* b : sheet->buttons())
            if (b->text() == answer)
                click(b);
        if (answer == "YES")
            ASSERT_TRUE(pumpUntil([&] { return ended; }, 60000)) << "the removal did not end";
        else
            pumpFor(50);
        QObject::disconnect(c);
    }

    TempVolume vol;
    TestServer server;
    ScopedEnv bundle_{"VENDREL_APP_BUNDLE", "/Applications/Vendrel.app"};
    ScopedEnv auth_{"VENDREL_AUTH", "allow"};

  private:
    std::unique_ptr<ui::MainWindow> window_;
};

}  // namespace vendrel::test
