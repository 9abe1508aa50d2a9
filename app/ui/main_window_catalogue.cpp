// The catalogue page (Step 1): the installed applications, the selection, the malware list's
// note, and an application dropped on the window.
#include "app/ui/main_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QTimer>

#include "app/ui/catalogue_grid.h"
#include "app/ui/catalogue_sizes.h"
#include "app/ui/form_style.h"
#include "app/ui/main_window_parts.h"
#include "common/files.h"
#include "platform/fs.h"
#include "platform/paths.h"
#include "ui_catalogue_page.h"

namespace vendrel::ui {

// ---- Step 1 ----

void MainWindow::rebuildCatalogue() {
    catalogueForm().detailPanel->hide();
    catalogueForm().selectionHint->show();
    catalogue_.clearSelection();
    catalogue_.rebuild(catalogueForm().showAppleCheck->isChecked());
    // Refresh asks for the volume as it is now: sizes are measured again.
    if (revalidateOnRebuild_) {
        sizes_->forget();
        catalogueModel_->clearSizes();
    }
    catalogueModel_->setApps(catalogue_.apps);
    catalogueForm().catalogueGrid->clearSelection();
    updateCatalogueCount();
    measureShownSizes();
    untrustedTip_->setApps(malwareList_.untrustedApps());
    catalogueForm().catalogueGrid->verticalScrollBar()->setValue(0);
    catalogueForm().catalogueGrid->scrollToTop();
    if (tipUntrustedApps_)
        showUntrustedTipIfAny();
    revalidateMalwareList(std::exchange(revalidateOnRebuild_, false));
    tipWhenListArrives_ = tipUntrustedApps_ && malwareRequests_ > 0;
}

// The count beside the heading: all applications, or how many of them the search shows.
void MainWindow::updateCatalogueCount() {
    const size_t all = catalogue_.apps.size();
    const auto shown = static_cast<size_t>(catalogueFilter_->rowCount());
    if (shown != all)
        catalogueForm().catalogueCount->setText(tr("%1 of %2 items").arg(shown).arg(all));
    else
        catalogueForm().catalogueCount->setText(itemsText(all));
}

void MainWindow::measureShownSizes() {
    std::vector<std::string> unknown;
    for (int row = 0; row < catalogueFilter_->rowCount(); ++row) {
        const int at = catalogueFilter_->mapToSource(catalogueFilter_->index(row, 0)).row();
        if (at >= 0 && static_cast<size_t>(at) < catalogue_.apps.size() &&
            !catalogueModel_->size(at))
            unknown.push_back(catalogue_.apps[static_cast<size_t>(at)]->installPath.get());
    }
    sizes_->measure(std::move(unknown));
}

void MainWindow::revalidateMalwareList(bool force) {
    // Without an application there is nothing to compare; a fresh list needs no request, and
    // one already asked for needs no second, unless the user asked anew.
    if (!malwareList_.comparedAny() || (!force && (malwareList_.isFresh() || malwareRequests_)))
        return;
    ++malwareRequests_;
    online_.async([this, force] {
        const bool changed = malwareList_.load(force);
        mainQueue_.async([this, changed] { malwareListArrived(changed); });
    });
}

void MainWindow::malwareListArrived(bool changed) {
    --malwareRequests_;
    untrustedTip_->setApps(malwareList_.untrustedApps());
    showMalwareListNote();
    const bool tipWanted = tipWhenListArrives_;
    tipWhenListArrives_ = tipWanted && malwareRequests_ > 0;
    if (changed && tipWanted && !openAlert())
        showUntrustedTipIfAny();
}

void MainWindow::showMalwareListNote() {
    if (!malwareNote_)
        return;
    const MalwareList::Source source = malwareList_.source();
    QString note;
    if (!source.error.empty() && source.origin == platform::http::Origin::None) {
        note = tr("No malware list: the maker's server did not send it");
    } else if (!source.error.empty()) {
        const QDate day =
            QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               source.fetched.time_since_epoch())
                                               .count())
                .date();
        const QString code = language_.isEmpty() ? languageFor(QLocale::system()) : language_;
        note = tr("Malware list of %1: the maker's server did not confirm it")
                   .arg(QLocale(code).toString(day, tr("d MMM yyyy", "the malware list's date")));
    }
    malwareNote_->setText(note);
    malwareNote_->setToolTip(QString::fromStdString(source.error));
    malwareNote_->setVisible(!note.isEmpty());
}

void MainWindow::showUntrustedTipIfAny() {
    if (!untrustedTip_->apps().empty() && !untrustedTip_->isVisible())
        untrustedTip_->open();
}

void MainWindow::showAppleToggled() {
    rebuildCatalogue();
}

void MainWindow::refreshCatalogue() {
    tipUntrustedApps_ = true;
    revalidateOnRebuild_ = true;
    showAppleToggled();
}

void MainWindow::showSelectedApp() {
    const int row = catalogueForm().catalogueGrid->selectedRow();
    if (row < 0 || static_cast<size_t>(row) >= catalogue_.apps.size())
        return;
    catalogue_.select(static_cast<size_t>(row));
    const InstalledApp& app = *catalogue_.selected;
    catalogueForm().selectedIcon->setPixmap(
        appIcon(app).pixmap(QSize(56, 56), devicePixelRatioF()));
    catalogueForm().selectedName->setText(qs(app.name.get()));
    // The record says "N/A" for what it could not read; the reader sees it in their words.
    const auto known = [this](const std::optional<std::string>& value) {
        return !value || *value == "N/A" ? tr("unknown") : qs(*value);
    };
    catalogueForm().selectedPublisher->setText(tr("Publisher: %1").arg(known(app.bundleId.get())));
    catalogueForm().selectedVersion->setText(tr("Version: %1").arg(known(app.version.get())));
    catalogueForm().selectedInstallDate->setText(
        tr("Installation date: %1").arg(known(app.installDate.get())));
    catalogueForm().selectionHint->hide();
    catalogueForm().detailPanel->show();
}

QMessageBox* MainWindow::showAlert(const QString& message, const QString& informative,
                                   const QStringList& buttons, const QPixmap& icon) {
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QStringLiteral("Vendrel"));
    box->setText(message);
    box->setInformativeText(informative);
    if (icon.isNull())
        box->setIconPixmap(imagePixmap(QStringLiteral("Vendrel"), 64, devicePixelRatioF()));
    else
        box->setIconPixmap(icon);
    for (const QString& title : buttons)
        box->addButton(title, QMessageBox::AcceptRole);
    // The message reads as the alert's title, the informative text as its explanation.
    box->setStyleSheet(
        QStringLiteral("#qt_msgbox_label { font-weight: bold; min-width: 320px; }"
                       "#qt_msgbox_informativelabel { min-width: 320px; }"
                       "QPushButton { min-width: 72px; padding: 4px 12px; }"));
    alert_ = box;
    box->open();
    return box;
}

void MainWindow::showHelperToolAlert() {
    // The constants hold the English words; what the reader sees is their translation.
    showAlert(tr("Helper Tool"),
              tr("The remove-engine is installed successfully.\nPlease reboot your macOS to "
                 "complete its configurations."),
              {tr("OK")});
}

void MainWindow::runAnalysis() {
    if (helperInstallFailed_) {
        showHelperToolAlert();
        return;
    }
    if (!catalogue_.selected) {
        showAlert(tr("Please select the app you want to remove first."),
                  tr("Click the Run Analysis button to check on the installation of target app "
                     "and start the uninstall in setp 2."),
                  {tr("OK")}, imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        return;
    }
    const InstalledAppRef record = catalogue_.selected;
    const AnalysisJob::Start started = job_->start(record, AnalysisJob::kStageLineSeconds);
    if (started == AnalysisJob::Start::Started)
        progress_->begin(qs(record->name.get()));
    // A second press while a job runs shows that job's window again.
    progress_->move(geometry().center() - progress_->rect().center());
    progress_->show();
    progress_->raise();
}

// ---- Drop ----

namespace {

// The bundle a drop names: one local file whose name ends in ".app" or ".prefPane".
QString droppedBundle(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return {};
    QString path = url.toLocalFile();
    while (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    return path.endsWith(QStringLiteral(".app"), Qt::CaseInsensitive) ||
                   path.endsWith(QStringLiteral(".prefPane"), Qt::CaseInsensitive)
               ? path
               : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!removing_ && !droppedBundle(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedBundle(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Not inside the drop's own handling: the analysis opens its progress window.
    QTimer::singleShot(0, this, [this, path] { analyseDropped(path); });
}

bool MainWindow::analyseDropped(const QString& hostPath) {
    if (removing_ || job_->isRunning())
        return false;
    const std::optional<std::string> logical = platform::toLogical(hostPath.toStdString());
    const auto find = [this, &logical]() -> int {
        for (size_t i = 0; logical && i < catalogue_.apps.size(); ++i)
            if (catalogue_.apps[i]->installPath.get() == *logical)
                return static_cast<int>(i);
        return -1;
    };
    int row = find();
    if (row < 0 && logical && !catalogueForm().showAppleCheck->isChecked()) {
        // Apple's own applications are listed only on request.
        catalogueForm().showAppleCheck->setChecked(true);
        rebuildCatalogue();
        row = find();
    }
    if (row < 0) {
        showAlert(tr("%1 is not an installed application.").arg(QFileInfo(hostPath).fileName()),
                  tr("Vendrel removes applications from this Mac's Applications folders, Desktop "
                     "and PreferencePanes folders. Drop an application from one of them, or "
                     "choose it in the list."),
                  {tr("OK")}, imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
        return false;
    }
    catalogueForm().catalogueSearch->clear();
    selectPage(QStringLiteral("Step_1"));
    const QModelIndex index = catalogueFilter_->mapFromSource(catalogueModel_->index(row, 0));
    catalogueForm().catalogueGrid->setCurrentIndex(index);
    catalogueForm().catalogueGrid->scrollTo(index);
    showSelectedApp();
    runAnalysis();
    return true;
}

}  // namespace vendrel::ui
