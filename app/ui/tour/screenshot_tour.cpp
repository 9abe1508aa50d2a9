// vendrel-screenshots <folder> [application] [--dark] [--language=<code>]: opens the main
// window on the volume that
// VENDREL_ROOT names, walks it as a user would (choose the application, run the analysis,
// confirm its removal) and saves a picture of each page into <folder>:
//   step1-catalogue.png, step2-analysis.png, step2-plan.png, step2-plan-permissions.png,
//   step2-confirmation.png,
//   step3-result.png, step3-restored.png (the Restore button's report; the removal is put
//   back, so the walk can be run again on the same volume), and the other windows on the way
//   (untrusted-applications tip, reviews, About, the helper's password dialog, analysis progress,
//   difficulty tip, the reset plan (step2-reset.png), self-removal confirmation; the last three
//   are closed, never confirmed)
// and, on a volume where Vendrel never ran, the first-start guide (answered "Don't Send"), the
// help page and the History page.
// --dark gives the window the palette of a dark desktop and names every picture "<name>-dark.png";
// --language=de shows the window in that language and names them "<name>-de.png".
// It drives the real window and the real logic; the removal really happens on that volume.
// Run it on a display (a real one, or Xvfb).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "app/removal/removal_flow.h"
#include "app/ui/admin_password_dialog.h"
#include "app/ui/catalogue_grid.h"
#include "app/ui/desktop_scheme.h"
#include "app/ui/edit_keys.h"
#include "app/ui/first_start_dialog.h"
#include "app/ui/help_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/reset_dialog.h"
#include "ui_analysis_page.h"
#include "ui_catalogue_page.h"
#include "ui_first_start_dialog.h"
#include "ui_history_page.h"
#include "ui_result_page.h"

namespace {

using vendrel::ui::MainWindow;

bool waitFor(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void settle(int ms = 400) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Appended to every picture's name: "-dark", "-de".
QString suffix;

// The screen's picture of the window, sheets and dialogs over it included.
bool save(MainWindow& window, QString path, int settleMs = 400) {
    path.insert(path.size() - 4, suffix);
    settle(settleMs);
    QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    if (shot.isNull() || shot.toImage().allGray())
        shot = window.grab();
    const bool ok = shot.save(path);
    std::printf("  %s %s\n", ok ? "saved" : "could not save", qPrintable(path));
    return ok;
}

int fail(const char* what) {
    std::fprintf(stderr, "vendrel-screenshots: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return fail(
            "usage: vendrel-screenshots <folder> [application] [--dark] [--language=<code>]");
    QApplication app(argc, argv);
    vendrel::ui::EditKeys editKeys;
    app.installEventFilter(&editKeys);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QString target, language;
    bool dark = false;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--dark"))
            dark = true;
        else if (arg.startsWith(QStringLiteral("--language=")))
            language = arg.mid(11);
        else
            target = arg;
    }
    QDir().mkpath(folder);
    if (dark) {
        vendrel::ui::DesktopScheme::apply(true);
        suffix = QStringLiteral("-dark");
    }

    // As the desktop application starts: the remembered or the system's language, English
    // with its own catalogue.
    MainWindow::installStartLanguage();
    MainWindow window;
    // As the desktop application wires it.
    window.setPlanSource(
        [](const vendrel::InstalledApp& chosen) { return vendrel::RemovalFlow::planFor(chosen); });
    window.resize(1040, 720);
    window.move(40, 30);
    window.show();
    if (!language.isEmpty()) {
        window.setLanguage(language);
        suffix = QStringLiteral("-") + language;
    }
    bool started = false;
    QObject::connect(&window, &MainWindow::startUpFinished, [&] { started = true; });
    window.start();
    if (waitFor([&] { return window.firstStartWindow()->isVisible(); }, 3000)) {
        vendrel::ui::FirstStartDialog* guide = window.firstStartWindow();
        save(window, folder + QStringLiteral("/first-start.png"));
        while (guide->currentPage() + 1 < guide->pageCount())
            guide->form().nextButton->click();
        save(window, folder + QStringLiteral("/first-start-report.png"));
        guide->form().refuseButton->click();  // the demo sends nothing
    }
    if (!waitFor([&] { return started; }))
        return fail("the window did not finish starting");
    // A last analysis from an earlier walk comes back by itself; this walk starts at the list.
    if (window.isAnalysing() || window.currentPage() != QStringLiteral("Step_1")) {
        waitFor([&] { return !window.isAnalysing(); });
        window.progressWindow()->hide();
        window.backFromAnalysis();
    }
    if (auto* tip = window.untrustedAppsWindow(); tip->isVisible()) {
        save(window, folder + QStringLiteral("/step1-untrusted-tip.png"));
        tip->reject();
    }
    if (QMessageBox* alert = window.openAlert()) {
        save(window, folder + QStringLiteral("/step1-alert.png"));
        alert->close();
    }

    // Choose the application as a click on its tile would.
    auto* grid = window.catalogueForm().catalogueGrid;
    int row = -1;
    for (int i = 0; i < grid->model()->rowCount(); ++i)
        if (grid->model()->index(i, 0).data().toString() == target)
            row = i;
    if (row >= 0) {
        grid->setCurrentIndex(grid->model()->index(row, 0));
        grid->scrollTo(grid->model()->index(row, 0));
        emit window.appSelected();
    }
    save(window, folder + QStringLiteral("/step1-catalogue.png"));
    window.openHelp();
    save(window, folder + QStringLiteral("/help.png"));
    window.helpWindow()->close();
    window.openReviews();
    save(window, folder + QStringLiteral("/reviews.png"));
    window.reviewsWindow()->close();
    window.openAbout();
    save(window, folder + QStringLiteral("/about.png"));
    window.aboutWindow()->close();
    {
        // Shown at start only when the helper is missing; here on its own, then cancelled.
        vendrel::ui::AdminPasswordDialog password(&window);
        password.show();
        save(window, folder + QStringLiteral("/helper-password.png"));
        password.reject();
    }
    if (row < 0)
        return target.isEmpty() ? 0 : fail("the application is not in the catalogue");

    bool presented = false;
    QObject::connect(&window, &MainWindow::analysisPresented, [&] { presented = true; });
    window.runAnalysis();
    settle(150);
    save(window, folder + QStringLiteral("/analysis-progress.png"), 0);
    if (!waitFor([&] { return presented; }))
        return fail("the analysis did not finish");
    // The plan is built after the analysis has presented its result.
    if (!waitFor([&] { return window.isPlanReady(); }))
        return fail("the removal plan was not made");
    save(window, folder + QStringLiteral("/step2-analysis.png"));
    window.analysisForm().resultTabs->setCurrentWidget(window.analysisForm().planTab);
    save(window, folder + QStringLiteral("/step2-plan.png"));
    // The plan's last group: the entries of the stores the system shares (permissions,
    // passwords, settings), scrolled into view when the application has any.
    if (QTreeWidget* tree = window.analysisForm().planTree; tree->topLevelItemCount() > 0) {
        QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
        last->setExpanded(true);
        tree->scrollToBottom();
        tree->scrollToItem(last, QAbstractItemView::PositionAtTop);
        save(window, folder + QStringLiteral("/step2-plan-permissions.png"));
        tree->scrollToTop();
    }
    window.analysisForm().resultTabs->setCurrentWidget(window.analysisForm().filesTab);
    window.showDifficultyTip();
    save(window, folder + QStringLiteral("/difficulty-tip.png"));
    window.difficultyTipWindow()->closeSheet();
    // Reset… shows the chosen application's reset plan; closed, never carried out.
    window.openReset();
    if (!waitFor([&] { return window.resetWindow() && !window.resetWindow()->isBusy(); }))
        return fail("the reset plan was not made");
    save(window, folder + QStringLiteral("/step2-reset.png"));
    window.resetWindow()->close();

    window.completeUninstall();
    QMessageBox* confirmation = window.openAlert();
    if (!confirmation)
        return fail("no confirmation was shown");
    save(window, folder + QStringLiteral("/step2-confirmation.png"));
    bool ended = false;
    QObject::connect(&window, &MainWindow::removalEnded, [&] { ended = true; });
    confirmation->buttons().value(1)->click();
    settle(300);
    save(window, folder + QStringLiteral("/step2-removing.png"));
    if (!waitFor([&] { return ended; }))
        return fail("the removal did not end");
    save(window, folder + QStringLiteral("/step3-result.png"));
    if (window.currentPage() == QStringLiteral("Step_US") &&
        window.resultForm().restoreButton->isVisible()) {
        bool restored = false;
        QObject::connect(&window, &MainWindow::restoreEnded, [&] { restored = true; });
        window.resultForm().restoreButton->click();
        if (!waitFor([&] { return restored; }))
            return fail("the restore did not end");
        save(window, folder + QStringLiteral("/step3-restored.png"));
        if (QMessageBox* report = window.openAlert())
            report->close();
        window.showHistory();
        save(window, folder + QStringLiteral("/history.png"));
        window.historyForm().historyBackButton->click();
    }
    window.askSelfRemoval();
    save(window, folder + QStringLiteral("/self-removal.png"));
    window.selfRemovalWindow()->closeSheet();
    return window.currentPage() == QStringLiteral("Step_US") ? 0 : fail("the removal failed");
}
