#include "app/ui/wrapping_label.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vendrel::ui {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QTextOption WrappingLabel::textOption() const {
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    return option;
}

int WrappingLabel::horizontalFrame() const {
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin();
}

int WrappingLabel::verticalFrame() const {
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

int WrappingLabel::textHeight(int width) const {
    if (text().isEmpty())
        return 0;
    QTextLayout layout(text(), font());
    layout.setTextOption(textOption());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

bool WrappingLabel::wrapsInsideAWord(int width) const {
    const QFontMetrics metrics = fontMetrics();
    const QStringList words = text().split(QRegularExpression(QStringLiteral("\\s+")));
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return metrics.horizontalAdvance(word) > width;
    });
}

int WrappingLabel::heightForWidth(int width) const {
    if (!wrapsInsideAWord(width - horizontalFrame()))
        return QLabel::heightForWidth(width);
    return textHeight(width - horizontalFrame()) + verticalFrame();
}

QSize WrappingLabel::minimumSizeHint() const {
    // Any width will do: the text takes more lines.
    const int width = fontMetrics().averageCharWidth() * 4 + horizontalFrame();
    return {std::min(width, QLabel::minimumSizeHint().width()), QLabel::minimumSizeHint().height()};
}

void WrappingLabel::paintEvent(QPaintEvent* event) {
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    if (!wrapsInsideAWord(area.width())) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int height = textHeight(area.width());
    QRect box = area;
    if (alignment() & Qt::AlignVCenter)
        box.setTop(area.top() + (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        box.setTop(area.bottom() - height);
    box.setHeight(height);
    painter.drawText(QRectF(box), text(), textOption());
}

}  // namespace vendrel::ui
