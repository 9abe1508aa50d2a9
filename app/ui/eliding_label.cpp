#include "app/ui/eliding_label.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace vendrel::ui {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidingLabel::setText(const QString& text) {
    QLabel::setText(text);
    updateTip();
}

void ElidingLabel::setElideMode(Qt::TextElideMode mode) {
    mode_ = mode;
    updateTip();
    update();
}

QRect ElidingLabel::textRect() const {
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidingLabel::shownText() const {
    return fontMetrics().elidedText(text(), mode_, textRect().width());
}

int ElidingLabel::lineHeight() const {
    const QMargins frame = contentsMargins();
    return fontMetrics().height() + 2 * margin() + frame.top() + frame.bottom();
}

QSize ElidingLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    return {whole.width(), std::max(whole.height(), lineHeight())};
}

QSize ElidingLabel::minimumSizeHint() const {
    const QMargins frame = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin() +
                      frame.left() + frame.right();
    return {width, std::max(QLabel::minimumSizeHint().height(), lineHeight())};
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(),
                          static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateTip();
}

void ElidingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTip();
}

void ElidingLabel::updateTip() {
    const QString tip = shownText() == text() ? QString() : text();
    if (toolTip() != tip)
        setToolTip(tip);
}

}  // namespace vendrel::ui
