// A sheet on the main window with a default button that shows highlighted while the sheet is
// the key window; closing ends the sheet (nothing happens before the sheet has a parent).
// The tips themselves (DifficultyTipDialog, SelfRemovalDialog) each have their own form.
#pragma once

#include <QDialog>

class QPushButton;

namespace vendrel::ui {

class TipSheet : public QDialog {
    Q_OBJECT
  public:
    using QDialog::QDialog;
    QPushButton* defaultButton() const { return default_; }
    void closeSheet();

  protected:
    void changeEvent(QEvent* event) override;
    // Set by the tip from its form.
    QPushButton* default_ = nullptr;
};

}  // namespace vendrel::ui
