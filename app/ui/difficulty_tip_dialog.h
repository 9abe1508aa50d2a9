// The sheet that explains the "Uninstall Difficulty" rating; "Got it" ends it.
#pragma once

#include <memory>

#include "app/ui/tip_sheet.h"

namespace Ui {
class DifficultyTipDialog;
}

namespace vendrel::ui {

class DifficultyTipDialog : public TipSheet {
    Q_OBJECT
  public:
    explicit DifficultyTipDialog(QWidget* parent = nullptr);
    ~DifficultyTipDialog() override;

  private:
    std::unique_ptr<Ui::DifficultyTipDialog> form_;
};

}  // namespace vendrel::ui
