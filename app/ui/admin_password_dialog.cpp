#include "app/ui/admin_password_dialog.h"

#include "app/ui/form_style.h"
#include "ui_admin_password_dialog.h"

namespace vendrel::ui {

AdminPasswordDialog::AdminPasswordDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::AdminPasswordDialog>()) {
    form_->setupUi(this);
    finishForm(this);
    // The form fixes the width only; the height is what the texts need at that width.
    adjustSize();
    form_->userName->setText(qEnvironmentVariable("USER"));
}

AdminPasswordDialog::~AdminPasswordDialog() = default;

QLineEdit* AdminPasswordDialog::userName() const {
    return form_->userName;
}

QLineEdit* AdminPasswordDialog::password() const {
    return form_->password;
}

}  // namespace vendrel::ui
