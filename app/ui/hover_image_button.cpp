#include "app/ui/hover_image_button.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>

#include "app/ui/form_style.h"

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

// A picture that is mostly an opaque, light grey shape: the light pill style.
bool HoverImageButton::isLightPill(const QImage& picture) {
    qsizetype opaque = 0, lightGrey = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = QColor::fromRgba(picture.pixel(x, y));
            if (c.alpha() < 200)
                continue;
            ++opaque;
            lightGrey += c.hslSaturation() < 40 && c.lightness() > 200 ? 1 : 0;
        }
    const qsizetype area = static_cast<qsizetype>(picture.width()) * picture.height();
    return area > 0 && opaque * 2 > area && lightGrey * 10 > opaque * 6;
}

// Greys and muted colours become the palette's: the light fill its Button colour, the dark
// glyph its ButtonText, in between blended; vivid pixels, the shadow and transparency stay.
void HoverImageButton::recolourLightPill(QImage& picture, const QPalette& palette) {
    const QColor fill = palette.color(QPalette::Button);
    const QColor ink = palette.color(QPalette::ButtonText);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = QColor::fromRgba(picture.pixel(x, y));
            // The faint dark shadow under the pill stays a shadow; an edge pixel's hue is noise
            // after antialiasing; only a vivid colour keeps its own.
            if (c.alpha() == 0 || (c.alpha() < 128 && c.lightnessF() < 0.5) ||
                (c.alpha() == 255 && c.hslSaturation() >= 100))
                continue;
            const double t = c.lightnessF();
            QColor out = blend(ink, fill, t);
            out.setAlpha(c.alpha());
            picture.setPixelColor(x, y, out);
        }
}

void HoverImageButton::setImages(const QString& hoveredName, const QString& normalName) {
    hoveredName_ = hoveredName;
    normalName_ = normalName;
    hoveredImage_ = loadWithoutCaption(hoveredName, hoveredCaption_);
    normalImage_ = loadWithoutCaption(normalName, normalCaption_);
    if (text().isEmpty())
        setText(normalCaption_.text);
    // Its width follows the caption (sizeHint); a new text asks the layout again.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    update();
}

QSize HoverImageButton::pictureSize() const {
    if (normalImage_ && normalImage_->isValid())
        return normalImage_->defaultSize();
    return {100, 32};
}

QFont HoverImageButton::captionFont(const Caption& caption) const {
    QFont font = this->font();
    font.setBold(caption.bold);
    font.setPixelSize(qRound(caption.pixelSize));
    return font;
}

QSize HoverImageButton::sizeHint() const {
    const QSize picture = pictureSize();
    if (text().isEmpty() || normalCaption_.text.isEmpty())
        return picture;
    // Wider by what the caption needs beyond the picture's own: the same room after it.
    const QFontMetricsF metrics(captionFont(normalCaption_));
    const qreal more =
        metrics.horizontalAdvance(text()) - metrics.horizontalAdvance(normalCaption_.text);
    return {picture.width() + std::max(0, qCeil(more)), picture.height()};
}

QImage HoverImageButton::renderPicture() const {
    QSvgRenderer* image = hovered_ ? hoveredImage_.get() : normalImage_.get();
    const QSize drawn = pictureSize();
    const qreal ratio = devicePixelRatioF();
    QImage picture(drawn * ratio, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    if (image && image->isValid()) {
        QPainter onPicture(&picture);
        onPicture.setRenderHint(QPainter::Antialiasing);
        image->render(&onPicture, QRectF(QPointF(0, 0), QSizeF(drawn)));
    }
    if (width() <= drawn.width())
        return picture;
    // A longer caption (another language) widens the pill instead of shrinking the words: the
    // picture's part under its caption is one colour across, so one column of it is stretched
    // over the extra width, and the icon and the rounded ends keep their shapes.
    const Caption& caption = hovered_ ? hoveredCaption_ : normalCaption_;
    const qreal cut = std::clamp<qreal>(caption.baseline.x(), 1, drawn.width() - 1);
    const qreal extra = width() - drawn.width();
    QImage wide(QSize(width(), drawn.height()) * ratio, QImage::Format_ARGB32);
    wide.setDevicePixelRatio(ratio);
    wide.fill(Qt::transparent);
    QPainter onWide(&wide);
    const qreal h = drawn.height();
    onWide.drawImage(QRectF(0, 0, cut, h), picture, QRectF(0, 0, cut * ratio, h * ratio));
    onWide.drawImage(QRectF(cut, 0, extra, h), picture, QRectF(cut * ratio, 0, 1, h * ratio));
    onWide.drawImage(QRectF(cut + extra, 0, drawn.width() - cut, h), picture,
                     QRectF(cut * ratio, 0, (drawn.width() - cut) * ratio, h * ratio));
    return wide;
}

QColor HoverImageButton::captionColourOn(const QImage& picture) const {
    const QColor own = (hovered_ ? hoveredCaption_ : normalCaption_).colour;
    const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
    return darkWindow && own.lightness() < 128 && isLightPill(picture)
               ? palette().color(QPalette::ButtonText)
               : own;
}

QColor HoverImageButton::captionColour() const {
    return captionColourOn(renderPicture());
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
    // The light pills (Refresh, Back) are drawn white on white in their pictures; on a dark
    // window they take the palette's colours instead, so they do not glare. The coloured
    // buttons and the top bar's glyphs keep their pictures' colours.
    const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
    QImage picture = renderPicture();
    const QColor captionColour = captionColourOn(picture);
    if (darkWindow && isLightPill(picture))
        recolourLightPill(picture, palette());
    painter.drawImage(QPointF(0, 0), picture);
    if (!text().isEmpty()) {
        // The picture's coordinates are its default size; the widget is at least that wide.
        QFont font = captionFont(caption);
        const qreal room = width() - caption.baseline.x() - 12;
        while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        painter.setPen(captionColour);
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
