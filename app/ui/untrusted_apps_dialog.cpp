#include "app/ui/untrusted_apps_dialog.h"

#include "app/ui/form_style.h"
#include "app/ui/hover_image_button.h"
#include "ui_untrusted_apps_dialog.h"

namespace vendrel::ui {

UntrustedAppsDialog::UntrustedAppsDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::UntrustedAppsDialog>()) {
    form_->setupUi(this);
    finishForm(this);
}

UntrustedAppsDialog::~UntrustedAppsDialog() = default;

QTableWidget* UntrustedAppsDialog::table() const {
    return form_->column_App;
}

void UntrustedAppsDialog::setApps(std::vector<MalwareList::UntrustedApp> apps) {
    apps_ = std::move(apps);
    reload();
}

void UntrustedAppsDialog::showEvent(QShowEvent* event) {
    reload();
    QDialog::showEvent(event);
}

void UntrustedAppsDialog::reload() {
    QTableWidget* table = form_->column_App;
    table->setRowCount(static_cast<int>(apps_.size()));
    for (size_t i = 0; i < apps_.size(); ++i) {
        auto* item = new QTableWidgetItem(
            QIcon(HoverImageButton::resourcePath(QString::fromStdString(apps_[i].app_image))),
            QString::fromStdString(apps_[i].app_name));
        table->setItem(static_cast<int>(i), 0, item);
    }
}

}  // namespace vendrel::ui
