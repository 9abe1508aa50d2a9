#include "app/ui/form_style.h"

#include <QIcon>
#include <QLabel>

#include "app/ui/hover_image_button.h"

namespace vendrel::ui {

void finishForm(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (const QVariant name = label->property("imageName"); name.isValid()) {
            // The form gives the picture label a fixed square size.
            label->setPixmap(
                imagePixmap(name.toString(), label->minimumWidth(), window->devicePixelRatioF()));
        }
        if (label->property("heading").toBool()) {
            QFont f = label->font();
            f.setPointSizeF(f.pointSizeF() * 1.25);
            f.setBold(true);
            label->setFont(f);
        }
    }
}

QPixmap imagePixmap(const QString& name, int side, qreal devicePixelRatio) {
    return QIcon(HoverImageButton::resourcePath(name)).pixmap(QSize(side, side), devicePixelRatio);
}

}  // namespace vendrel::ui
