#include "app/ui/busy_logo.h"

#include <QPainter>

#include "app/ui/hover_image_button.h"

namespace vendrel::ui {

BusyLogo::BusyLogo(QWidget* parent)
    : QWidget(parent), logo_(HoverImageButton::resourcePath(QStringLiteral("Vendrel"))) {
    // The drawing below is laid out for this size.
    setFixedSize(76, 76);
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 8) % 360;
        update();
    });
}

void BusyLogo::showEvent(QShowEvent*) {
    timer_.start();
}

void BusyLogo::hideEvent(QHideEvent*) {
    timer_.stop();
}

void BusyLogo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    logo_.render(&p, QRectF(10, 10, 56, 56));
    p.setPen(QPen(QColor(0x2f, 0x9e, 0x8f), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(3, 3, 70, 70), -angle_ * 16, 100 * 16);
}

}  // namespace vendrel::ui
