// The History page: past removals with what they moved and whether they are back, and
// restoring one.
#include "app/ui/main_window.h"

#include <QDateTime>
#include <QLocale>

#include "app/ui/main_window_parts.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "ui_history_page.h"

namespace vendrel::ui {

// ---- History ----

void MainWindow::showHistory() {
    if (currentPage() != QStringLiteral("History"))
        pageBeforeHistory_ = currentPage();
    fillHistory();
    selectPage(QStringLiteral("History"));
    historyForm().historyList->setFocus();
}

void MainWindow::fillHistory() {
    QTreeWidget* list = historyForm().historyList;
    list->clear();
    const std::string home = platform::homeDirectory();
    const auto removals = removal_history::load(home);
    // The helper's moves are in root's records, each naming the user's removal that asked.
    const auto helperRecords = removal_history::loadDaemonRecords(home);
    // The history comes oldest first; the page shows the newest on top.
    for (auto it = removals.rbegin(); it != removals.rend(); ++it) {
        const auto& removal = *it;
        // Every item the removal moved or deleted at once, by the application and by the
        // helper: the items the result page counted (the bundle among them). And how many of
        // the moved ones are back in their places (a restore, or the user by hand), read from
        // the volume as Restore would find them.
        size_t moved = 0, deleted = 0, back = 0;
        const auto count = [&moved, &deleted, &back](const removal_history::Item& item) {
            if (item.deleted())
                ++deleted;
            if (item.trashedPath.empty() || item.deletion != removal_history::Deletion::No)
                return;
            ++moved;
            if (!platform::fs::attributesOfItem(item.trashedPath) &&
                platform::fs::attributesOfItem(item.originalPath))
                ++back;
        };
        for (const auto& item : removal.items)
            count(item);
        for (const auto& record : helperRecords)
            if (!removal.id.empty() && record.forRemoval == removal.id)
                for (const auto& item : record.items)
                    count(item);
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, qs(removal.appName));
        row->setData(0, Qt::UserRole, qs(removal.id));
        const QDateTime when =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               removal.started.time_since_epoch())
                                               .count());
        // In the window's language, not the system's.
        const QLocale locale = language_.isEmpty() ? QLocale::system() : QLocale(language_);
        row->setText(1, locale.toString(when, QLocale::ShortFormat));
        row->setText(2, itemsText(moved + deleted));
        // Deleted at once, nothing of it can come back: Restore is not offered for it.
        const bool onlyDeleted = deleted > 0 && moved == 0;
        row->setData(0, kHistoryRestorableRole, !onlyDeleted);
        row->setText(3, moved > 0 && back == moved ? tr("restored")
                        : back > 0                 ? tr("partly restored")
                        : !removal.finished        ? tr("cut short")
                        : onlyDeleted              ? tr("deleted")
                                                   : tr("finished"));
        row->setToolTip(0, qs(removal.installPath));
    }
    list->setCurrentItem(list->topLevelItem(0));
    list->setVisible(!removals.empty());
    historyForm().historyEmpty->setVisible(removals.empty());
    followHistoryRow();
    for (int column = 0; column < 3; ++column)
        list->resizeColumnToContents(column);
}

// Restore is offered for the chosen removal while nothing else moves files, unless all it
// did was delete at once.
void MainWindow::followHistoryRow() {
    const QTreeWidgetItem* row = historyForm().historyList->currentItem();
    historyForm().historyRestoreButton->setEnabled(
        row && row->data(0, kHistoryRestorableRole).toBool() && !restoring_ && !removing_);
}

}  // namespace vendrel::ui
