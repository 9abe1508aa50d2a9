#include "app/ui/tip_sheet.h"

#include <QEvent>
#include <QPushButton>

namespace vendrel::ui {

void TipSheet::closeSheet() {
    if (parentWidget())
        reject();
}

void TipSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && default_ && isActiveWindow())
        default_->setFocus();
    QDialog::changeEvent(event);
}

}  // namespace vendrel::ui
