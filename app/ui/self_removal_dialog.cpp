#include "app/ui/self_removal_dialog.h"

#include "app/ui/form_style.h"
#include "common/request_files.h"
#include "platform/paths.h"
#include "ui_self_removal_dialog.h"

namespace vendrel::ui {

SelfRemovalDialog::SelfRemovalDialog(QWidget* parent)
    : TipSheet(parent), form_(std::make_unique<Ui::SelfRemovalDialog>()) {
    form_->setupUi(this);
    finishForm(this);
    // The form fixes the width only; the height is what the texts need at that width.
    adjustSize();
    default_ = form_->keepButton;
    connect(default_, &QPushButton::clicked, this, &TipSheet::closeSheet);
    connect(form_->removeButton, &QPushButton::clicked, this, &SelfRemovalDialog::confirm);
}

SelfRemovalDialog::~SelfRemovalDialog() = default;

QPushButton* SelfRemovalDialog::removeButton() const {
    return form_->removeButton;
}

void SelfRemovalDialog::confirm() {
    // The request names the installed product bundle, wherever this copy runs from; the
    // daemon acts for that bundle only.
    request_files::FolderList request;
    request.appName = "Vendrel";
    request.bundleId = "com.Vendrel.Ostrand";
    request.isFolder = "YES";
    request.installPath = "/Applications/Vendrel.app";
    request.userHome = platform::homeDirectory();
    request_files::writeFolderList(
        platform::appendPathComponent(platform::runningBundlePath(), "Contents"), request);
    closeSheet();
    emit removalRequested();
}

}  // namespace vendrel::ui
