// The removal and its result page (Step 3): the confirmation, the result with what stayed and
// why, Restore, and the Trash notice that keeps to the removal's story.
#include "app/ui/main_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

#include "app/ui/form_style.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/outcome_text.h"
#include "app/ui/trash_notice.h"
#include "common/shared_entries.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "ui_analysis_page.h"
#include "ui_catalogue_page.h"
#include "ui_history_page.h"
#include "ui_result_page.h"

namespace vendrel::ui {

namespace {

// At most `limit` lines of a restore report's section, then how many more there are.
QString reportSection(const QString& heading, const QStringList& lines, int limit = 8) {
    if (lines.isEmpty())
        return {};
    QString text = heading;
    for (int i = 0; i < lines.size() && i < limit; ++i)
        text += QStringLiteral("\n  ") + lines[i];
    if (lines.size() > limit)
        text += QStringLiteral("\n  ") + MainWindow::tr("… and %1 more").arg(lines.size() - limit);
    return text;
}

}  // namespace

// ---- Removal ----

void MainWindow::completeUninstall() {
    if (removing_ || !planReady_ || !catalogue_.selected)
        return;
    const InstalledApp& app = *catalogue_.selected;
    QString question = tr("Are you sure you want to remove %1 ?").arg(qs(app.name.get()));
    if (!plan_.items.empty()) {
        // Counted as the result page will count them: the application, the files and folders
        // besides it, the entries of the system's stores, the commands.
        bool bundle = false;
        size_t others = 0, entries = 0, commands = 0;
        for (const plan::Item& item : plan_.items) {
            if (!item.checked)
                continue;
            // A store's entry is named, not a path: it reads as an action by its path alone.
            if (shared_entries::isEntry(item))
                ++entries;
            else if (item.isAction())
                ++commands;
            else if (item.kind == plan::Kind::Bundle)
                bundle = true;
            else
                ++others;
        }
        const size_t kept = plan_.items.size() - plan_.checkedCount();
        const QString size = OutcomeText::size(plan_.checkedSize());
        question += QStringLiteral("\n\n");
        if (bundle && others > 0)
            question += tr("The application and %1 besides it will be removed, %2 altogether.")
                            .arg(itemsText(others), size);
        else if (bundle)
            question += tr("The application will be removed, %1.").arg(size);
        else if (others > 0)
            question += tr("%1 will be removed, %2 altogether.").arg(itemsText(others), size);
        if (entries > 0)
            question += QLatin1Char(' ') +
                        (entries == 1 ? tr("1 permission, password or setting will be taken out "
                                           "of the system's stores.")
                                      : tr("%1 permissions, passwords or settings will be taken "
                                           "out of the system's stores.")
                                            .arg(entries));
        if (commands > 0)
            question +=
                QLatin1Char(' ') +
                (commands == 1 ? tr("1 command will be run as the administrator.")
                               : tr("%1 commands will be run as the administrator.").arg(commands));
        if (kept > 0)
            question += QLatin1Char(' ') + (kept == 1 ? tr("1 unchecked item stays.")
                                                      : tr("%1 unchecked items stay.").arg(kept));
    }
    if (const QString running = runningWarning(); !running.isEmpty())
        question += QStringLiteral("\n\n") + running;
    QMessageBox* box = showAlert(qs(app.name.get()), question, {tr("NO"), tr("YES")},
                                 appIcon(app).pixmap(QSize(64, 64), devicePixelRatioF()));
    // The Trash is the default; deleting at once is a choice the user makes here, each time.
    auto* deleteAtOnce = new QCheckBox(
        tr("Delete them at once instead of moving them to the Trash\n(they cannot be put back, "
           "not even by Restore)"),
        box);
    deleteAtOnce->setObjectName(QStringLiteral("deleteAtOnceCheck"));
    outlineCheckBoxes(deleteAtOnce);
    deleteAtOnce->setAccessibleDescription(
        tr("When checked, the items skip the Trash and are deleted for good."));
    box->setCheckBox(deleteAtOnce);
    const auto buttons = box->buttons();
    connect(
        box, &QMessageBox::buttonClicked, this, [this, buttons, deleteAtOnce](QAbstractButton* b) {
            const int code = b == buttons.value(1) ? RemovalFlow::kAlertYes : RemovalFlow::kAlertNo;
            const bool once = deleteAtOnce->isChecked();
            // Handed to the main thread after the sheet has closed, not run inside its
            // click.
            QTimer::singleShot(0, this, [this, code, once] { confirmationEnded(code, once); });
        });
}

void MainWindow::confirmationEnded(int returnCode, bool deleteAtOnce) {
    if (returnCode != RemovalFlow::kAlertYes || removing_ || !catalogue_.selected)
        return;
    removing_ = true;
    analysisForm().completeUninstallButton->setEnabled(false);
    analysisForm().backToStep1Button->setEnabled(false);
    analysisForm().removingLabel->setText(
        tr("Removing %1…").arg(qs(catalogue_.selected->name.get())));
    flow_->selected = catalogue_.selected;
    resultFolders_ = catalogue_.selected->folderCount.get();
    resultFiles_ = catalogue_.selected->fileCount.get();
    // The size the analysis measured, which the catalogue keeps by the bundle's path.
    resultBytes_ = catalogueModel_->size(static_cast<int>(catalogue_.selectedIndex));
    // Exactly what the user saw and checked; without a plan source the flow makes its own.
    flow_->plan = planReady_ ? plan_ : plan::Plan{};
    flow_->deleteAtOnce = deleteAtOnce;
    // The flow waits (1 s, 1 s, the daemon's 3 s) and moves files: off this thread. The flow
    // is touched by nobody else until removalFinished().
    workers_.async([this] {
        flow_->confirmationEnded(RemovalFlow::kAlertYes);
        mainQueue_.async([this] { removalFinished(); });
    });
}

void MainWindow::removalFinished() {
    removing_ = false;
    analysisForm().completeUninstallButton->setEnabled(true);
    analysisForm().backToStep1Button->setEnabled(true);
    analysisForm().removingLabel->clear();
    const QPixmap warn = imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF());
    if (!flow_->lastRemovalStarted) {
        const auto& app = *flow_->selected;
        showAlert(tr("%1 was not removed.").arg(qs(app.name.get())),
                  tr("It is at %1, which is not a place applications are removed from "
                     "(an Applications folder, a Desktop or a PreferencePanes folder).")
                      .arg(qs(app.installPath.get())),
                  {tr("OK")}, warn);
    } else if (!flow_->lastRemovalCompleted) {
        // Never shown as a success: the bundle is still there. The page stays on Step 2.
        const auto& app = *flow_->selected;
        showAlert(OutcomeText::notRemovedTitle(qs(app.name.get())),
                  OutcomeText::notRemovedText(qs(app.installPath.get())), {tr("OK")}, warn);
    } else {
        fillResult();
        forgetAnalysis();
        tipUntrustedApps_ = false;
        rebuildCatalogue();
        selectPage(QStringLiteral("Step_US"));
    }
    auto offers = std::move(pendingTrashOffers_);
    pendingTrashOffers_.clear();
    for (const auto& offer : offers)
        offerTrashNotice(offer);
    emit removalEnded();
}

void MainWindow::fillResult() {
    const outcome::Removal& outcome = flow_->outcome;
    const QString name = qs(flow_->plan.appName);
    resultForm().resultName->setText(OutcomeText::resultTitle(name, outcome));
    // The system's counts speak of the bundle; what else went is said on a line of its own.
    QString counts = OutcomeText::resultCounts(qs(resultFolders_), qs(resultFiles_),
                                               OutcomeText::size(resultBytes_));
    if (const QString beyond = OutcomeText::beyondBundle(outcome, flow_->plan); !beyond.isEmpty())
        counts += QLatin1Char('\n') + beyond;
    resultForm().resultCounts->setText(counts);
    resultForm().resultNote->setText(OutcomeText::resultNote(name));
    resultForm().restartNote->setText(
        tr("Restart your Mac to finish: part of the application was still running or loaded "
           "by the system when it was removed."));
    resultForm().restartNote->setVisible(outcome.needsRestart);

    QTreeWidget* stayed = resultForm().stayedList;
    stayed->clear();
    for (const auto& left : outcome.left) {
        const auto words = OutcomeText::explain(left);
        auto* row = new QTreeWidgetItem(stayed, {qs(left.path), words.reason, words.advice});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    for (const auto& remaining : outcome.remaining) {
        const auto words = OutcomeText::explain(remaining);
        auto* row = new QTreeWidgetItem(stayed, {qs(remaining.path), words.reason, words.advice});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    for (const auto& process : outcome.running) {
        auto* row =
            new QTreeWidgetItem(stayed, {OutcomeText::running(process), tr("It is still running."),
                                         tr("Quit it, or restart your Mac.")});
        for (int column = 0; column < 3; ++column)
            row->setToolTip(column, row->text(column));
    }
    const int stayedCount = stayed->topLevelItemCount();
    stayed->setVisible(stayedCount > 0);
    // The list is as tall as its rows (a long one scrolls); the page's texts sit in its middle.
    int listHeight = stayed->header()->sizeHint().height() + 2 * stayed->frameWidth();
    for (int row = 0; row < stayedCount; ++row)
        listHeight += stayed->sizeHintForRow(row);
    stayed->setMaximumHeight(listHeight);
    stayed->setMinimumHeight(std::min(listHeight, 260));
    resultForm().stayedHeading->setText(
        stayedCount == 0 ? tr("Nothing that was checked is left behind.")
                         : tr("What stayed (%1)").arg(itemsText(static_cast<size_t>(stayedCount))));
    const size_t kept = outcome.unchecked.size();
    resultForm().keptLabel->setVisible(kept > 0);
    resultForm().keptLabel->setText(kept == 1
                                        ? tr("1 item you left unchecked was kept.")
                                        : tr("%1 items you left unchecked were kept.").arg(kept));
    QStringList keptPaths;
    for (const auto& path : outcome.unchecked)
        keptPaths << qs(path);
    resultForm().keptLabel->setToolTip(keptPaths.join(QLatin1Char('\n')));

    restoreAppName_ = flow_->plan.appName;
    // Deleted at once, the removal is in History, but nothing of it can come back.
    resultForm().restoreButton->setVisible(!outcome.historyId.empty() && !flow_->deleteAtOnce);
    resultForm().restoreButton->setEnabled(true);
    resultForm().restoreButton->setText(tr("Restore"));
}

void MainWindow::restoreRemoval() {
    if (flow_->outcome.historyId.empty())
        return;
    restoreFromHistory(flow_->outcome.historyId, flow_->plan.appName);
}

void MainWindow::restoreFromHistory(const std::string& id, const std::string& appName) {
    if (restoring_ || removing_ || id.empty())
        return;
    restoring_ = true;
    restoringId_ = id;
    restoreAppName_ = appName;
    resultForm().restoreButton->setEnabled(false);
    resultForm().restoreButton->setText(tr("Restoring…"));
    historyForm().historyRestoreButton->setEnabled(false);
    // Moves files back out of the Trash: a worker, like the removal.
    workers_.async([this, id] {
        const std::string home = platform::homeDirectory();
        std::optional<removal_history::RestoreReport> report;
        for (const auto& removal : removal_history::load(home))
            if (removal.id == id) {
                report = removal_history::restore(removal, std::chrono::system_clock::now(), home);
                break;
            }
        mainQueue_.async([this, report = std::move(report)] { restoreFinished(report); });
    });
}

void MainWindow::restoreFinished(const std::optional<removal_history::RestoreReport>& report) {
    restoring_ = false;
    // The report's paths as the plan's locations write them: the home folder as "~".
    const std::string home = platform::homeDirectory();
    auto shown = [&home](const std::string& path) {
        if (home.size() > 1 && path.rfind(home + "/", 0) == 0)
            return QStringLiteral("~") + qs(path.substr(home.size()));
        return qs(path);
    };
    const QString name = qs(restoreAppName_);
    if (!report) {
        resultForm().restoreButton->setText(tr("Restore"));
        showAlert(tr("Nothing of %1 was put back.").arg(name),
                  tr("The record of this removal is no longer in the history."), {tr("OK")},
                  imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
    } else {
        QStringList restored, inPlace, failed, rootTrash, deleted;
        for (const auto& item : report->restored)
            restored << shown(item.originalPath);
        for (const auto& item : report->deleted)
            deleted << shown(item.originalPath);
        for (const auto& item : report->alreadyInPlace)
            inPlace << shown(item.originalPath);
        for (const auto& [item, why] : report->notRestored)
            failed << QStringLiteral("%1 (%2)").arg(shown(item.originalPath),
                                                    OutcomeText::planText(why));
        for (const auto& record : report->inRootTrash)
            rootTrash << tr("%1, now %2").arg(shown(record.originalPath), qs(record.trashedPath));
        // What is left to do: another run may finish it. What was deleted at once is not.
        const bool again = !failed.isEmpty() || !rootTrash.isEmpty();
        const bool complete = !again && deleted.isEmpty();
        const bool nothingBack = restored.isEmpty() && inPlace.isEmpty() && !deleted.isEmpty();
        QStringList sections;
        for (const QString& section :
             {reportSection(tr("Put back:"), restored),
              reportSection(tr("Already in place:"), inPlace),
              reportSection(tr("Not put back:"), failed),
              reportSection(tr("Removed by the helper, still in the administrator's Trash:"),
                            rootTrash),
              reportSection(tr("Deleted at once, so they cannot be put back:"), deleted)})
            if (!section.isEmpty())
                sections << section;
        // Running it again finishes what is left; once everything is back there is nothing to do.
        resultForm().restoreButton->setEnabled(again);
        resultForm().restoreButton->setText(complete ? tr("Restored")
                                            : again  ? tr("Restore Again")
                                                     : tr("Restore"));
        const QString title = complete      ? tr("%1 was put back.").arg(name)
                              : nothingBack ? tr("Nothing of %1 can be put back.").arg(name)
                                            : tr("%1 was put back only in part.").arg(name);
        // The result page of that removal follows: it no longer says the application is gone.
        if (restoringId_ == flow_->outcome.historyId && !nothingBack)
            resultForm().resultName->setText(title);
        QMessageBox* box = showAlert(
            title,
            sections.isEmpty() ? tr("Nothing of it was in the Trash any more.")
                               : sections.join(QStringLiteral("\n\n")),
            {tr("OK")},
            complete ? QPixmap() : imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        // Wide enough that a path reads on one line.
        box->setStyleSheet(box->styleSheet() +
                           QStringLiteral("#qt_msgbox_informativelabel { min-width: 560px; }"));
    }
    tipUntrustedApps_ = false;
    rebuildCatalogue();
    followTrashNotice();
    if (currentPage() == QStringLiteral("History"))
        fillHistory();
    emit restoreEnded();
}

void MainWindow::backFromResult() {
    tipUntrustedApps_ = true;
    showAppleToggled();
    selectPage(QStringLiteral("Step_1"));
}

// ---- Other windows ----

void MainWindow::startTrashWatch() {
    if (trashNotice_)
        return;
    auto* button = new QPushButton(tr("Leftovers of Removed Applications…"), cataloguePage_);
    button->setObjectName(QStringLiteral("formerAppsButton"));
    // Beside Refresh, on the heading's row: the row of search, sort and filter below is full.
    catalogueForm().step1Header->insertWidget(
        catalogueForm().step1Header->indexOf(catalogueForm().refreshButton), button);
    // And for Tab too: just before Refresh, not after everything the form made.
    QWidget::setTabOrder(catalogueForm().refreshButton->previousInFocusChain(), button);
    QWidget::setTabOrder(button, catalogueForm().refreshButton);
    connect(button, &QPushButton::clicked, this, [this] { openFormerApps(); });
    trashNotice_ = new TrashNotice(cataloguePage_);
    catalogueForm().step1Layout->insertWidget(0, trashNotice_);
    connect(trashNotice_, &TrashNotice::openRequested, this, &MainWindow::openFormerApps);
    // Without a Trash to watch (a volume without one) the window works as before.
    trashWatch_ = TrashWatch::start({}, [this](const TrashWatch::Offer& offer) {
        mainQueue_.async([this, offer] { offerTrashNotice(offer); });
    });
}

// The notice is for a bundle the user dragged to the Trash. A bundle Vendrel's own removal
// moved there has its result page, and History, which say what went and what stayed from the
// removal's outcome and record; a notice counting the finder's leftovers beside them would
// contradict them.
void MainWindow::offerTrashNotice(const TrashWatch::Offer& offer) {
    if (removing_) {
        // The removal's record may not name the move yet: decided once it has finished.
        pendingTrashOffers_.push_back(offer);
        return;
    }
    if (movedByRemoval(offer.trashedBundle))
        return;
    const auto& app = offer.leftovers;
    trashNoticeBundle_ = offer.trashedBundle;
    trashNotice_->offer(qs(app.displayName()), qs(app.identifier),
                        static_cast<int>(app.items.size()), OutcomeText::size(app.size()));
}

bool MainWindow::movedByRemoval(const std::string& trashedPath) const {
    for (const auto& gone : flow_->outcome.removed)
        if (gone.trashedPath == trashedPath)
            return true;
    for (const auto& removal : removal_history::load(platform::homeDirectory()))
        for (const auto& item : removal.items)
            if (item.trashedPath == trashedPath)
                return true;
    return false;
}

// After a restore the notice goes when its bundle is no longer in the Trash.
void MainWindow::followTrashNotice() {
    if (trashNotice_ && !trashNotice_->isHidden() && !trashNoticeBundle_.empty() &&
        !platform::fs::attributesOfItem(trashNoticeBundle_))
        trashNotice_->hide();
}

}  // namespace vendrel::ui
