// The self-removal confirmation, a sheet on the main window. "Remove Vendrel" writes the
// request for the installed product bundle "/Applications/Vendrel.app" into the running
// bundle, closes the sheet and emits removalRequested() (the main window then asks the daemon
// and quits); "Keep Using Vendrel", the default, only closes it.
#pragma once

#include <memory>

#include "app/ui/tip_sheet.h"

namespace Ui {
class SelfRemovalDialog;
}

namespace vendrel::ui {

class SelfRemovalDialog : public TipSheet {
    Q_OBJECT
  public:
    explicit SelfRemovalDialog(QWidget* parent = nullptr);
    ~SelfRemovalDialog() override;
    QPushButton* removeButton() const;
    void confirm();

  signals:
    void removalRequested();

  private:
    std::unique_ptr<Ui::SelfRemovalDialog> form_;
};

}  // namespace vendrel::ui
