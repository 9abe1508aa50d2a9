#include "app/ui/difficulty_tip_dialog.h"

#include "app/ui/form_style.h"
#include "ui_difficulty_tip_dialog.h"

namespace vendrel::ui {

DifficultyTipDialog::DifficultyTipDialog(QWidget* parent)
    : TipSheet(parent), form_(std::make_unique<Ui::DifficultyTipDialog>()) {
    form_->setupUi(this);
    finishForm(this);
    // The form fixes the width only; the height is what the texts need at that width.
    adjustSize();
    default_ = form_->gotItButton;
    connect(default_, &QPushButton::clicked, this, &TipSheet::closeSheet);
}

DifficultyTipDialog::~DifficultyTipDialog() = default;

}  // namespace vendrel::ui
