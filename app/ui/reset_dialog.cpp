#include "app/ui/reset_dialog.h"

#include <QEvent>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>

#include "app/ui/outcome_text.h"
#include "common/app_reset.h"
#include "common/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "ui_reset_dialog.h"

namespace vendrel::ui {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

ResetDialog::ResetDialog(dispatch::MainQueue& mainQueue, dispatch::GlobalQueue& workers,
                         QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::ResetDialog>()),
      mainQueue_(mainQueue),
      workers_(workers) {
    form_->setupUi(this);
    form_->tree->header()->setStretchLastSection(true);
    connect(form_->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(form_->resetButton, &QPushButton::clicked, this, &ResetDialog::resetChecked);
}

ResetDialog::~ResetDialog() = default;

void ResetDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form_->retranslateUi(this);
        if (!plan_.appName.empty()) {
            setWindowTitle(tr("Reset %1").arg(text(plan_.appName)));
            form_->heading->setText(tr("Reset %1").arg(text(plan_.appName)));
        }
    }
    QDialog::changeEvent(event);
}

QTreeWidget* ResetDialog::tree() const {
    return form_->tree;
}

QString ResetDialog::statusText() const {
    return form_->status->text();
}

void ResetDialog::setBusy(bool busy) {
    busy_ = busy;
    form_->resetButton->setEnabled(!busy && plan_.checkedCount() > 0);
}

void ResetDialog::plan(const std::string& installPath, const std::string& name,
                       const std::string& identifier) {
    plan_ = {};
    outcome_ = {};
    form_->tree->clear();
    setWindowTitle(tr("Reset %1").arg(text(name)));
    form_->heading->setText(tr("Reset %1").arg(text(name)));
    form_->status->setText(tr("Listing %1's data…").arg(text(name)));
    setBusy(true);
    const unsigned request = ++request_;
    QPointer<ResetDialog> self(this);
    auto& main = mainQueue_;
    workers_.async([self, &main, request, installPath, name, identifier] {
        auto planned = app_reset::planFor(installPath, name, identifier, platform::homeDirectory());
        main.async([self, request, planned = std::move(planned)]() mutable {
            if (self && self->request_ == request)
                self->fill(std::move(planned));
        });
    });
}

void ResetDialog::fill(plan::Plan plan) {
    plan_ = std::move(plan);
    form_->tree->clear();
    const std::string home = plan_.userHome.empty() ? platform::homeDirectory() : plan_.userHome;
    for (const auto& item : plan_.items) {
        auto* row = new QTreeWidgetItem(form_->tree);
        // Everything lies in the home: shown from "~", so that the names fit.
        const bool inHome = platform::isWithin(item.path, home, /*strictlyBelow=*/true);
        row->setText(0, inHome ? QStringLiteral("~") + text(item.path.substr(home.size()))
                               : text(item.path));
        row->setToolTip(0, text(item.path));
        row->setText(1, OutcomeText::size(item.size));
        row->setText(2, item.checked ? OutcomeText::planText(item.evidence)
                                     : tr("%1 — unchecked: %2")
                                           .arg(OutcomeText::planText(item.evidence),
                                                OutcomeText::planText(item.reason)));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, item.checked ? Qt::Checked : Qt::Unchecked);
        row->setData(0, kPathRole, text(item.path));
    }
    form_->tree->resizeColumnToContents(0);
    form_->tree->setColumnWidth(0, std::min(form_->tree->columnWidth(0), width() / 2));
    form_->tree->resizeColumnToContents(1);
    if (plan_.items.empty())
        form_->status->setText(tr("%1 keeps no data Vendrel can find: there is nothing to reset.")
                                   .arg(text(plan_.appName)));
    else
        form_->status->setText(
            tr("%n item(s) checked (%1). The application stays at %2.", "",
               static_cast<int>(plan_.checkedCount()))
                .arg(OutcomeText::size(plan_.checkedSize()), text(plan_.installPath)));
    setBusy(false);
    emit planned();
}

void ResetDialog::resetChecked() {
    if (busy_)
        return;
    // The user's checks go into the plan; the reset carries out exactly its checked items.
    for (int r = 0; r < form_->tree->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = form_->tree->topLevelItem(r);
        if (auto* item = plan_.find(row->data(0, kPathRole).toString().toStdString()))
            item->checked = row->checkState(0) == Qt::Checked;
    }
    if (plan_.checkedCount() == 0) {
        form_->status->setText(tr("Nothing is checked."));
        return;
    }
    // A running application writes its data back at once, or fails on its missing files.
    for (const auto& running : platform::runningApplications()) {
        if (platform::isWithin(running.bundlePath, plan_.installPath)) {
            form_->status->setText(
                tr("%1 is running. Quit it, then reset it.").arg(text(plan_.appName)));
            return;
        }
    }
    setBusy(true);
    form_->status->setText(tr("Resetting…"));
    QPointer<ResetDialog> self(this);
    auto& main = mainQueue_;
    workers_.async([self, &main, plan = plan_] {
        auto outcome = data_removal::carryOut(plan, {});
        main.async([self, outcome = std::move(outcome)]() mutable {
            if (!self)
                return;
            self->outcome_ = std::move(outcome);
            const auto& o = self->outcome_;
            QString done = tr("%1 was reset: %n item(s) went to the Trash.", "",
                              static_cast<int>(o.removed.size()))
                               .arg(text(self->plan_.appName));
            if (!o.left.empty())
                done += QLatin1Char(' ') +
                        tr("%n item(s) are still there.", "", static_cast<int>(o.left.size()));
            if (!o.removed.empty())
                done += QLatin1Char(' ') + tr("History puts them back.");
            // The items that went are no longer offered.
            for (int r = self->form_->tree->topLevelItemCount() - 1; r >= 0; --r) {
                const auto path =
                    self->form_->tree->topLevelItem(r)->data(0, kPathRole).toString().toStdString();
                for (const auto& removed : o.removed)
                    if (removed.path == path)
                        delete self->form_->tree->takeTopLevelItem(r);
            }
            for (const auto& removed : o.removed)
                std::erase_if(self->plan_.items,
                              [&](const plan::Item& item) { return item.path == removed.path; });
            self->form_->status->setText(done);
            self->setBusy(false);
            emit self->resetEnded();
        });
    });
}

}  // namespace vendrel::ui
