#include "app/ui/hover_image_button.h"

#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace vendrel::ui {

HoverImageButton::HoverImageButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // A click by keyboard or by an assistive technology's press action arrives as clicked();
    // the mouse runs the action itself on press (mousePressEvent), as the button always did.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!pressedByMouse_)
            runAction();
    });
}

HoverImageButton::~HoverImageButton() = default;

QString HoverImageButton::resourcePath(const QString& name) {
    return QStringLiteral(":/images/%1.svg").arg(name);
}

std::unique_ptr<QSvgRenderer> HoverImageButton::loadWithoutCaption(const QString& name,
                                                                   Caption& caption) {
    QFile file(resourcePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::make_unique<QSvgRenderer>();
    QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression text(QStringLiteral("<text([^>]*)>([^<]*)</text>"));
    const QRegularExpressionMatch m = text.match(svg);
    if (m.hasMatch()) {
        const QString attributes = m.captured(1);
        const auto attribute = [&attributes](const char* key) {
            const QRegularExpression re(
                QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(key)));
            return re.match(attributes).captured(1);
        };
        caption.text = m.captured(2);
        caption.baseline = {attribute("x").toDouble(), attribute("y").toDouble()};
        if (const qreal size = attribute("font-size").toDouble(); size > 0)
            caption.pixelSize = size;
        caption.bold = attribute("font-weight") == QStringLiteral("bold");
        if (const QColor colour(attribute("fill")); colour.isValid())
            caption.colour = colour;
        svg.remove(m.capturedStart(), m.capturedLength());
    }
    return std::make_unique<QSvgRenderer>(svg.toUtf8());
}

void HoverImageButton::setImages(const QString& hoveredName, const QString& normalName) {
    hoveredName_ = hoveredName;
    normalName_ = normalName;
    hoveredImage_ = loadWithoutCaption(hoveredName, hoveredCaption_);
    normalImage_ = loadWithoutCaption(normalName, normalCaption_);
    if (text().isEmpty())
        setText(normalCaption_.text);
    setFixedSize(sizeHint());
    update();
}

QSize HoverImageButton::sizeHint() const {
    if (normalImage_ && normalImage_->isValid())
        return normalImage_->defaultSize();
    return {100, 32};
}

void HoverImageButton::paintEvent(QPaintEvent*) {
    QSvgRenderer* image = hovered_ ? hoveredImage_.get() : normalImage_.get();
    if (!image || !image->isValid())
        return;
    const Caption& caption = hovered_ ? hoveredCaption_ : normalCaption_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled button (while a removal runs) is drawn faded and takes no clicks.
    if (!isEnabled())
        painter.setOpacity(0.45);
    image->render(&painter, rect());
    if (!text().isEmpty()) {
        // The picture's coordinates are its default size; the widget has that size.
        QFont font = this->font();
        font.setBold(caption.bold);
        font.setPixelSize(qRound(caption.pixelSize));
        const qreal room = width() - caption.baseline.x() - 12;
        while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        painter.setPen(caption.colour);
        painter.drawText(caption.baseline, text());
    }
    if (hasFocus()) {
        QPen ring(palette().color(QPalette::Highlight), 2.5);
        painter.setOpacity(1.0);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
}

void HoverImageButton::enterEvent(QEnterEvent*) {
    hovered_ = isEnabled();
    update();
}

void HoverImageButton::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void HoverImageButton::runAction() {
    // The action may open a modal window; the pointer is then no longer over the button.
    hovered_ = false;
    if (action_)
        action_();
    update();
}

void HoverImageButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    pressedByMouse_ = true;
    runAction();
    emit clicked(false);
    pressedByMouse_ = false;
}

void HoverImageButton::mouseReleaseEvent(QMouseEvent*) {
    // The press did it all; the base class would click a second time.
}

void HoverImageButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
            click();
            break;
        default:
            QAbstractButton::keyPressEvent(event);
    }
}

}  // namespace vendrel::ui
