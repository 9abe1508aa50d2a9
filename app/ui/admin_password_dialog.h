// Stands in for the system's administrator authorization when the helper must be installed.
// "Install Helper" accepts and so hands the decision to the platform's authorization; "Cancel"
// rejects, which cancels the installation.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class AdminPasswordDialog;
}

namespace vendrel::ui {

class AdminPasswordDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AdminPasswordDialog(QWidget* parent = nullptr);
    ~AdminPasswordDialog() override;
    QLineEdit* userName() const;
    QLineEdit* password() const;

  private:
    std::unique_ptr<Ui::AdminPasswordDialog> form_;
};

}  // namespace vendrel::ui
