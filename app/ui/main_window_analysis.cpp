// The analysis page (Step 2): the analysis job's view, the files inside the application, the
// removal plan's tree with its checks, warnings and search, and the running application's warning.
#include "app/ui/main_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <algorithm>

#include "app/ui/file_table_model.h"
#include "app/ui/form_style.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/outcome_text.h"
#include "app/ui/plan_row.h"
#include "common/files.h"
#include "common/shared_entries.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "ui_analysis_page.h"

namespace vendrel::ui {

namespace {

// Who removes a plan item, in the user's words: the application moves what lies in the user's
// home to the user's own Trash; the helper removes the rest as root.
// An entry of a store the system shares goes to no Trash: it is taken out of the store and kept
// in the removal's record, for restore.
QString removerText(const plan::Item& item) {
    if (shared_entries::isEntry(item))
        return item.remover == plan::Remover::Daemon
                   ? MainWindow::tr("the helper, kept for restore")
                   : MainWindow::tr("you, kept for restore");
    return item.remover == plan::Remover::Daemon ? MainWindow::tr("the helper, as administrator")
                                                 : MainWindow::tr("you, to your Trash");
}

// The plan's kinds in the user's language.
QString kindText(plan::Kind kind) {
    switch (kind) {
        case plan::Kind::Bundle:
            return MainWindow::tr("bundle");
        case plan::Kind::ApplicationData:
            return MainWindow::tr("application data");
        case plan::Kind::UserData:
            return MainWindow::tr("user data");
        case plan::Kind::Shared:
            return MainWindow::tr("shared");
        case plan::Kind::SystemComponent:
            return MainWindow::tr("system component");
        case plan::Kind::Permission:
            return MainWindow::tr("permission");
        case plan::Kind::Password:
            return MainWindow::tr("password");
        case plan::Kind::Setting:
            return MainWindow::tr("setting");
    }
    return {};
}

}  // namespace

// ---- The analysis job's view ----

void MainWindow::showStageLine(std::string_view text) {
    progress_->showStageLine(text);
}

void MainWindow::showCountsLine(std::string_view text) {
    progress_->showCountsLine(text);
}

void MainWindow::resultListChanged() {
    fileModel_->reload();
}

void MainWindow::present(const AnalysisResult& result) {
    // The catalogue shows and sorts by the size just measured, and never measures it again.
    catalogueModel_->setSize(qs(result.installPath), result.sizeBytes);
    QIcon icon = appIcon(*result.record);
    analysisForm().analysedIcon->setPixmap(icon.pixmap(QSize(72, 72), devicePixelRatioF()));
    analysisForm().analysedName->setText(qs(result.name));
    analysedWords_ = [this, dirs = result.dirs, files = result.files, size = result.sizeBytes,
                      difficulty = result.difficulty, rank = result.rank] {
        analysisForm().analysedTotals->setText(OutcomeText::totalsLine(dirs, files, size));
        analysisForm().analysedDifficulty->setText(OutcomeText::difficultyLine(difficulty, rank));
        analysisForm().resultTabs->setTabText(
            0, tr("Files inside the application (%1)").arg(job_->numberOfRows()));
    };
    analysedWords_();
    const RgbColour c = result.difficulty.colour;
    const QColor colour =
        c.systemRed ? QColor(0xd0, 0x49, 0x3d)
                    : QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                       static_cast<float>(c.blue));
    setOwnTextColour(analysisForm().analysedDifficulty, colour,
                     Colours(QApplication::palette()).window);
    showRunningWarning();
    analysisForm().resultTabs->setCurrentIndex(0);
    progress_->hide();
    selectPage(QStringLiteral("Step_2"));
    // Only now: the analysis has downloaded the command list whose lines are plan items.
    requestPlan(result.record);
    emit analysisPresented();
}

// The application's processes that run now, from its bundle or as the programs of its checked
// launch jobs: the removal quits them, and the user is told before it starts.
QString MainWindow::runningWarning() const {
    if (!catalogue_.selected)
        return {};
    const std::string bundle = catalogue_.selected->installPath.get();
    QStringList lines;
    for (const auto& app : platform::runningApplications())
        if (platform::isWithin(app.bundlePath, bundle))
            lines << OutcomeText::running(
                {outcome::Running::Kind::Process, app.pid, app.bundlePath, {}});
    const std::vector<std::string> programs = plan::checkedJobPrograms(plan_);
    if (!programs.empty())
        for (const auto& process : platform::runningPrograms(programs))
            lines << OutcomeText::running(
                {outcome::Running::Kind::Process, process.pid, process.bundlePath, {}});
    if (lines.isEmpty())
        return {};
    return (lines.size() == 1 ? tr("This is running now; the removal quits it:")
                              : tr("These are running now; the removal quits them:")) +
           QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  "));
}

void MainWindow::showRunningWarning() {
    const QString text = runningWarning();
    analysisForm().runningWarning->setText(QStringLiteral("⚠ ") + text);
    analysisForm().runningWarning->setVisible(!text.isEmpty());
}

void MainWindow::requestPlan(const InstalledAppRef& record) {
    const unsigned request = ++planRequest_;
    plan_ = {};
    planReady_ = !planSource_;
    analysisForm().completeUninstallButton->setEnabled(planReady_ && !removing_);
    analysisForm().removingLabel->setText(planReady_ ? QString()
                                                     : tr("Listing everything that goes with it…"));
    fillPlan();
    if (!planSource_)
        return;
    // The source walks the volume: a worker, never this thread.
    workers_.async([this, record, request, source = planSource_] {
        std::optional<plan::Plan> built;
        std::string failure;
        try {
            built = source(*record);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        mainQueue_.async([this, request, built = std::move(built), failure]() mutable {
            if (request != planRequest_)
                return;
            analysisForm().removingLabel->clear();
            if (!built) {
                // Without a plan there is nothing the user has seen to confirm.
                analysisForm().planEmpty->setText(
                    tr("The removal plan could not be made: %1").arg(qs(failure)));
                return;
            }
            plan_ = std::move(*built);
            planReady_ = true;
            if (pendingUnchecked_) {
                // The remembered choices of the last run, for the items that are still found.
                for (const auto& path : *pendingUnchecked_)
                    if (plan::Item* item = plan_.find(path);
                        item && item->kind != plan::Kind::Bundle)
                        item->checked = false;
                pendingUnchecked_.reset();
            }
            analysisForm().completeUninstallButton->setEnabled(!removing_);
            fillPlan();
            showRunningWarning();
            rememberAnalysis();
            emit planPresented();
        });
    });
}

void MainWindow::fillPlan() {
    QTreeWidget* tree = analysisForm().planTree;
    const QSignalBlocker filling(tree);
    tree->clear();
    const bool shown = planReady_ && !plan_.items.empty();
    tree->setVisible(shown);
    analysisForm().planEmpty->setVisible(!shown);
    if (!planSource_)
        analysisForm().planEmpty->setText(
            tr("The removal plan is made when the removal starts: the application, its support "
               "files, caches and preferences, and what the maker's removal list names."));
    else if (!planReady_)
        analysisForm().planEmpty->setText(tr("Listing everything that goes with the application…"));
    updatePlanTitle();
    if (!shown)
        return;

    QFont groupFont = tree->font();
    groupFont.setBold(true);
    // The plan is ordered by location, the bundle first: a location's group is made when its
    // first item comes.
    QHash<QString, QTreeWidgetItem*> groups;
    QHash<QTreeWidgetItem*, uint64_t> groupSizes;
    QHash<QTreeWidgetItem*, size_t> groupCounts;
    for (size_t i = 0; i < plan_.items.size(); ++i) {
        const plan::Item& item = plan_.items[i];
        // The entries of shared stores have a group of their own, named in the window's language.
        const QString location = OutcomeText::planLocation(item);
        QTreeWidgetItem*& group = groups[location];
        if (!group) {
            group = new QTreeWidgetItem(tree);
            group->setText(0, location);
            group->setFont(0, groupFont);
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* row = new PlanRow(group, i,
                                item.isAction() ? std::optional<uint64_t>()
                                                : std::optional<uint64_t>(item.size.value_or(0)));
        row->setData(0, kPlanIndexRole, static_cast<qulonglong>(i));
        row->setData(0, kPlanPathRole, qs(item.path));
        const QString name = item.isAction() ? OutcomeText::planItemName(item)
                                             : qs(platform::lastPathComponent(item.path));
        row->setText(0, name);
        row->setText(1, item.isAction() ? QStringLiteral("—") : OutcomeText::size(item.size));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(2, kindText(item.kind));
        row->setText(3, removerText(item));
        const QString evidence = OutcomeText::planText(item.evidence);
        row->setText(4, evidence);
        QString tip = (item.isAction() ? name : qs(item.path)) + QLatin1Char('\n') + evidence;
        const QString reason =
            item.reason.empty() ? QString()
                                : tr("Left unchecked: %1").arg(OutcomeText::planText(item.reason));
        if (!reason.isEmpty())
            tip += QLatin1Char('\n') + reason;
        tip += tr("\nFound by: %1").arg(OutcomeText::planText(item.source));
        for (int column = 0; column < tree->columnCount(); ++column)
            row->setToolTip(column, tip);
        row->setCheckState(0, item.checked ? Qt::Checked : Qt::Unchecked);
        if (item.kind == plan::Kind::Bundle) {
            // The application itself always goes: without it there is no removal.
            row->setFlags(Qt::ItemIsEnabled);
            row->setCheckState(0, Qt::Checked);
            for (int column = 0; column < tree->columnCount(); ++column)
                row->setToolTip(column, tip + tr("\nThe application itself always goes."));
        } else {
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        int lines = 0;
        if (const QString warning = itemWarning(item); !warning.isEmpty()) {
            row->setData(0, Qt::AccessibleDescriptionRole, warning);
            auto* note = new PlanRow(group, row, ++lines);
            note->setFirstColumnSpanned(true);
            note->setFlags(Qt::ItemIsEnabled);
            note->setText(0, QStringLiteral("⚠ ") + warning);
            note->setForeground(0, Colours(QApplication::palette()).warningText);
            note->setToolTip(0, tip + QLatin1Char('\n') + warning);
            note->setData(0, kPlanWarningRole, qs(item.path));
        }
        if (!reason.isEmpty()) {
            // A line of its own under the item, across the whole width: a reason squeezed into
            // a column would lose its words.
            auto* note = new PlanRow(group, row, ++lines);
            note->setFirstColumnSpanned(true);
            note->setFlags(Qt::ItemIsEnabled);
            note->setText(0, QStringLiteral("↳ ") + reason);
            note->setForeground(0, Colours(QApplication::palette()).warningText);
            note->setToolTip(0, tip);
            note->setData(0, kPlanReasonRole, qs(item.path));
        }
        groupSizes[group] += item.size.value_or(0);
        ++groupCounts[group];
    }
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        group->setText(1, OutcomeText::size(groupSizes.value(group)));
        group->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        group->setToolTip(
            0, group->text(0) + QStringLiteral(": ") + itemsText(groupCounts.value(group)));
        const QColor groupRow = Colours(QApplication::palette()).groupRow;
        for (int column = 0; column < tree->columnCount(); ++column)
            group->setBackground(column, groupRow);
        // A location's own box checks or unchecks all its items at once; not where the bundle
        // is, which cannot be unchecked.
        bool allCheckable = true;
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->data(0, kPlanIndexRole).isValid())
                allCheckable = allCheckable && (group->child(c)->flags() & Qt::ItemIsUserCheckable);
        if (allCheckable) {
            // Kept in step by hand, not by Qt's automatic tristate, which shows no box at all
            // when a child (the reason's line) has none.
            group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            updateGroupCheck(group);
        }
    }
    tree->expandAll();
    sortPlan();
    applyPlanSearch();
}

void MainWindow::sortPlan() {
    QTreeWidget* tree = analysisForm().planTree;
    // PlanRow reads the indicator itself: without one (before the first click, or after the
    // third on the same header), the plan's own order comes back.
    const int column = std::max(0, tree->header()->sortIndicatorSection());
    for (int g = 0; g < tree->topLevelItemCount(); ++g)
        tree->topLevelItem(g)->sortChildren(column, tree->header()->sortIndicatorOrder());
}

void MainWindow::updateGroupCheck(QTreeWidgetItem* group) {
    if (!(group->flags() & Qt::ItemIsUserCheckable))
        return;
    int checked = 0, items = 0;
    for (int c = 0; c < group->childCount(); ++c)
        if (group->child(c)->data(0, kPlanIndexRole).isValid()) {
            ++items;
            checked += group->child(c)->checkState(0) == Qt::Checked ? 1 : 0;
        }
    const QSignalBlocker quiet(analysisForm().planTree);
    group->setCheckState(0, checked == 0       ? Qt::Unchecked
                            : checked == items ? Qt::Checked
                                               : Qt::PartiallyChecked);
}

void MainWindow::planItemChanged(QTreeWidgetItem* row, int column) {
    if (column != 0)
        return;
    if (!row->parent() && (row->flags() & Qt::ItemIsUserCheckable)) {
        // A location's box: all its items follow, each through this function.
        const Qt::CheckState state =
            row->checkState(0) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
        for (int c = 0; c < row->childCount(); ++c)
            if (row->child(c)->data(0, kPlanIndexRole).isValid())
                row->child(c)->setCheckState(0, state);
        return;
    }
    const QVariant index = row->data(0, kPlanIndexRole);
    if (!index.isValid())
        return;
    const auto i = static_cast<size_t>(index.toULongLong());
    if (i >= plan_.items.size())
        return;
    plan::Item& item = plan_.items[i];
    item.checked = item.kind == plan::Kind::Bundle || row->checkState(0) == Qt::Checked;
    // A launch job and its program are checked and unchecked together (each partner's row
    // comes back through this function, which stops once both agree).
    const auto partners = plan::pairedWith(plan_, item.path);
    const Qt::CheckState state = item.checked ? Qt::Checked : Qt::Unchecked;
    QTreeWidget* tree = analysisForm().planTree;
    for (int g = 0; g < tree->topLevelItemCount() && !partners.empty(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* other = group->child(c);
            const QVariant otherIndex = other->data(0, kPlanIndexRole);
            if (!otherIndex.isValid() || other->checkState(0) == state)
                continue;
            const auto j = static_cast<size_t>(otherIndex.toULongLong());
            if (j < plan_.items.size() &&
                std::find(partners.begin(), partners.end(), plan_.items[j].path) != partners.end())
                other->setCheckState(0, state);
        }
    }
    updateGroupCheck(row->parent());
    updatePlanTitle();
    rememberAnalysis();
}

void MainWindow::updatePlanTitle() {
    if (!planReady_ || plan_.items.empty()) {
        analysisForm().resultTabs->setTabText(1, tr("Removal plan"));
        return;
    }
    analysisForm().resultTabs->setTabText(1, tr("Removal plan (%1 of %2 checked)")
                                                 .arg(plan_.checkedCount())
                                                 .arg(itemsText(plan_.items.size())));
}

void MainWindow::backFromAnalysis() {
    if (removing_)
        return;
    ++planRequest_;
    forgetAnalysis();
    tipUntrustedApps_ = true;
    showAppleToggled();
    selectPage(QStringLiteral("Step_1"));
}

// ---- Warnings ----

QString MainWindow::itemWarning(const plan::Item& item) {
    const std::string& path = item.path;
    const auto in = [&path](const char* folder) { return path.find(folder) != std::string::npos; };
    if (item.kind == plan::Kind::Password)
        return tr(
            "A saved password. Once removed, the application no longer signs in by itself; "
            "Vendrel keeps it only in this removal's record, for restore.");
    if (shared_entries::isEntry(item))
        return {};
    if (item.isAction())
        return tr(
            "A step from the maker's removal list, run by the helper as administrator. It "
            "may stop a service or remove system files of the application.");
    if (in("/LaunchDaemons/") || in("/LaunchAgents/"))
        return tr(
            "Stops a background service of the application. It may keep running until you "
            "log out or restart the Mac.");
    if (in("/Extensions/") || in("/SystemExtensions/"))
        return tr(
            "A system extension. Restart the Mac to finish its removal; if macOS asks, "
            "approve the change in System Settings > Privacy & Security.");
    if (in("/PrivilegedHelperTools/"))
        return tr(
            "A helper that runs as administrator: what the application does with "
            "administrator rights stops working. Restart the Mac if it is still running.");
    if (item.kind == plan::Kind::SystemComponent)
        return tr(
            "A system component: other programs of the same maker may rely on it. Remove it "
            "only if you use none of them; the helper needs administrator rights for it.");
    if (item.remover == plan::Remover::Daemon)
        return tr(
            "Needs administrator rights: Vendrel's helper removes it into the "
            "administrator's Trash.");
    return {};
}

// ---- Find ----

void MainWindow::applyPlanSearch() {
    const QString text = analysisForm().planSearch->text().trimmed();
    fileFilter_->setFilterFixedString(text);
    QTreeWidget* tree = analysisForm().planTree;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree->topLevelItem(g);
        bool any = false;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem* row = group->child(c);
            // A reason or warning line goes with the item above it.
            const QVariant path = row->data(0, kPlanPathRole);
            const QString subject = path.isValid() ? path.toString()
                                    : row->data(0, kPlanReasonRole).isValid()
                                        ? row->data(0, kPlanReasonRole).toString()
                                        : row->data(0, kPlanWarningRole).toString();
            const bool match = text.isEmpty() || subject.contains(text, Qt::CaseInsensitive) ||
                               row->text(0).contains(text, Qt::CaseInsensitive);
            row->setHidden(!match);
            any = any || match;
        }
        group->setHidden(!any && !group->text(0).contains(text, Qt::CaseInsensitive));
        if (group->text(0).contains(text, Qt::CaseInsensitive) && !text.isEmpty())
            for (int c = 0; c < group->childCount(); ++c)
                group->child(c)->setHidden(false);
    }
}

}  // namespace vendrel::ui
