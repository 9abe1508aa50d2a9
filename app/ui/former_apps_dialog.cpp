#include "app/ui/former_apps_dialog.h"

#include <QPointer>
#include <QTreeWidget>

#include "app/ui/outcome_text.h"
#include "common/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "ui_former_apps_dialog.h"

namespace vendrel::ui {
namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

FormerAppsDialog::FormerAppsDialog(dispatch::MainQueue& mainQueue, dispatch::GlobalQueue& workers,
                                   QWidget* parent)
    : QDialog(parent),
      form_(std::make_unique<Ui::FormerAppsDialog>()),
      mainQueue_(mainQueue),
      workers_(workers) {
    form_->setupUi(this);
    form_->tree->header()->setStretchLastSection(true);
    connect(form_->closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(form_->removeButton, &QPushButton::clicked, this, &FormerAppsDialog::removeChecked);
}

FormerAppsDialog::~FormerAppsDialog() = default;

QTreeWidget* FormerAppsDialog::tree() const {
    return form_->tree;
}

QString FormerAppsDialog::statusText() const {
    return form_->status->text();
}

void FormerAppsDialog::setBusy(bool busy) {
    busy_ = busy;
    form_->removeButton->setEnabled(!busy);
}

void FormerAppsDialog::reload(const QString& focus) {
    setBusy(true);
    form_->status->setText(tr("Looking for leftovers of removed applications…"));
    QPointer<FormerAppsDialog> self(this);
    auto& main = mainQueue_;
    workers_.async([self, &main, focus] {
        auto apps = former_apps::find();
        main.async([self, focus, apps = std::move(apps)]() mutable {
            if (self)
                self->fill(std::move(apps), focus);
        });
    });
}

void FormerAppsDialog::fill(std::vector<former_apps::FormerApp> apps, const QString& focus) {
    apps_ = std::move(apps);
    form_->tree->clear();
    uint64_t total = 0;
    for (size_t i = 0; i < apps_.size(); ++i) {
        const auto& app = apps_[i];
        total += app.size();
        auto* top = new QTreeWidgetItem(form_->tree);
        top->setText(0, app.name.empty() ? text(app.identifier)
                                         : tr("%1 (%2)").arg(text(app.name), text(app.identifier)));
        top->setText(1, OutcomeText::size(app.size()));
        QStringList evidence;
        for (const auto& [kind, what] : app.evidence)
            evidence << tr("%1: %2").arg(OutcomeText::formerEvidence(kind), text(what));
        top->setText(2, evidence.join(QStringLiteral("; ")));
        top->setToolTip(2, evidence.join(QLatin1Char('\n')));
        for (const auto& item : app.items) {
            auto* row = new QTreeWidgetItem(top);
            row->setText(0, text(item.path));
            row->setText(1, OutcomeText::size(item.size));
            row->setText(2, item.strong ? OutcomeText::planText(item.evidence)
                                        : tr("%1 — unchecked: the name alone is no proof")
                                              .arg(OutcomeText::planText(item.evidence)));
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, item.strong ? Qt::Checked : Qt::Unchecked);
            row->setData(0, kAppIndexRole, static_cast<qulonglong>(i));
            row->setData(0, kPathRole, text(item.path));
            if (item.system)
                row->setToolTip(0, tr("Outside your home folder: Vendrel's helper removes it."));
        }
        if (!focus.isEmpty() && text(app.identifier) == focus) {
            top->setExpanded(true);
            form_->tree->setCurrentItem(top);
            form_->tree->scrollToItem(top);
        }
    }
    form_->tree->resizeColumnToContents(1);
    if (apps_.empty())
        form_->status->setText(tr("No leftovers of removed applications were found."));
    else
        form_->status->setText(tr("%n removed application(s) left files behind (%1).", "",
                                  static_cast<int>(apps_.size()))
                                   .arg(OutcomeText::size(total)));
    setBusy(false);
    emit searched();
}

void FormerAppsDialog::removeChecked() {
    if (busy_)
        return;
    // Each former application's plan with the user's checks.
    std::vector<plan::Plan> plans;
    std::vector<std::string> identifiers;
    const std::string home = platform::homeDirectory();
    for (int t = 0; t < form_->tree->topLevelItemCount(); ++t) {
        const QTreeWidgetItem* top = form_->tree->topLevelItem(t);
        if (top->childCount() == 0)
            continue;
        const auto index = top->child(0)->data(0, kAppIndexRole).toULongLong();
        if (index >= apps_.size())
            continue;
        auto plan = former_apps::planOf(apps_[index], home);
        bool any = false;
        for (int c = 0; c < top->childCount(); ++c) {
            const QTreeWidgetItem* row = top->child(c);
            if (auto* item = plan.find(row->data(0, kPathRole).toString().toStdString())) {
                item->checked = row->checkState(0) == Qt::Checked;
                any = any || item->checked;
            }
        }
        if (any) {
            plans.push_back(std::move(plan));
            identifiers.push_back(apps_[index].identifier);
        }
    }
    if (plans.empty()) {
        form_->status->setText(tr("Nothing is checked."));
        return;
    }
    setBusy(true);
    form_->status->setText(tr("Removing…"));
    QPointer<FormerAppsDialog> self(this);
    auto& main = mainQueue_;
    workers_.async([self, &main, plans = std::move(plans), identifiers = std::move(identifiers),
                    send = sendToDaemon_] {
        size_t removed = 0, left = 0;
        for (size_t i = 0; i < plans.size(); ++i) {
            data_removal::Options options;
            options.formerIdentifier = identifiers[i];
            options.sendToDaemon = send;
            options.asRoot = platform::runsAsRoot();
            const auto outcome = data_removal::carryOut(plans[i], options);
            removed += outcome.removed.size();
            left += outcome.left.size();
        }
        main.async([self, removed, left] {
            if (!self)
                return;
            self->reload();
            QString done = tr("%n item(s) went to the Trash.", "", static_cast<int>(removed));
            if (left > 0)
                done +=
                    QLatin1Char(' ') + tr("%n item(s) are still there: they need Vendrel's helper.",
                                          "", static_cast<int>(left));
            // The reload's own text would hide the outcome; it is shown once the search ends.
            QPointer<FormerAppsDialog> again(self);
            connect(
                self, &FormerAppsDialog::searched, self,
                [again, done] {
                    if (again)
                        again->form_->status->setText(done);
                },
                Qt::SingleShotConnection);
            emit self->removalEnded();
        });
    });
}

}  // namespace vendrel::ui
