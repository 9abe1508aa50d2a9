#include "app/ui/form_style.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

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
    translateStandardButtons(window);
}

void translateStandardButtons(QWidget* window) {
    // Qt names its standard buttons from its own catalogues, which the window does not carry:
    // they would stay English in every language.
    // A standard button's text is reset by the box itself (at a language change, at a style
    // change), so Close is replaced once by a button of the same role that keeps its words.
    for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>()) {
        QPushButton* close = box->findChild<QPushButton*>(QStringLiteral("closeButton"));
        if (QPushButton* standard = box->button(QDialogButtonBox::Close)) {
            box->removeButton(standard);
            delete standard;
            close = box->addButton(QString(), QDialogButtonBox::RejectRole);
            close->setObjectName(QStringLiteral("closeButton"));
        }
        if (close)
            close->setText(QCoreApplication::translate("StandardButtons", "Close"));
    }
}

namespace {

// The desktop style draws a check box's frame a shade off the window: an unchecked box all but
// disappears, on a dark window and on a light one. This draws the style's box, then a frame
// that keeps its contrast on either.
class OutlinedIndicators : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (!option ||
            (element != PE_IndicatorItemViewItemCheck && element != PE_IndicatorCheckBox))
            return;
        const QPalette& palette = option->palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        // Over half-way from the field to the text: 3:1 against the window and the lists.
        painter->setPen(blend(palette.color(QPalette::Base), palette.color(QPalette::Text), 0.55));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

void outlineCheckBoxes(QWidget* widget) {
    auto* style = new OutlinedIndicators();
    style->setParent(widget);
    widget->setStyle(style);
}

QColor blend(const QColor& a, const QColor& b, double t) {
    const auto mix = [t](float x, float y) { return x + static_cast<float>(t) * (y - x); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                            mix(a.blueF(), b.blueF()));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio) {
    const QColor towards = background.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
    QColor shown = colour;
    for (int step = 1; step <= 20 && contrastRatio(shown, background) < ratio; ++step)
        shown = blend(colour, towards, step / 20.0);
    return shown;
}

void setOwnTextColour(QLabel* label, const QColor& colour, const QColor& background) {
    label->setProperty("ownTextColour", colour);
    followPalette(label, background);
}

void followPalette(QLabel* label, const QColor& background) {
    const QVariant own = label->property("ownTextColour");
    if (!own.isValid())
        return;
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                             .arg(readableOn(own.value<QColor>(), background).name()));
}

Colours::Colours(const QPalette& p)
    : dark(p.color(QPalette::Window).lightness() < 128),
      window(p.color(QPalette::Window)),
      panel(p.color(QPalette::Base)),
      border(blend(p.color(QPalette::Window), p.color(QPalette::WindowText), 0.16)),
      text(p.color(QPalette::Text)),
      mutedText(blend(p.color(QPalette::WindowText), p.color(QPalette::Window), 0.38)),
      alternateRow(blend(p.color(QPalette::Base), p.color(QPalette::Text), 0.035)),
      groupRow(blend(p.color(QPalette::Base), p.color(QPalette::Highlight), 0.12)),
      selectedTile(blend(p.color(QPalette::Base), p.color(QPalette::Highlight), 0.28)),
      selectedTileBorder(blend(p.color(QPalette::Base), p.color(QPalette::Highlight), 0.6)),
      hoveredTile(blend(p.color(QPalette::Base), p.color(QPalette::Text), 0.06)),
      // Amber that keeps its contrast: dark on a light window, light on a dark one.
      warningText(dark ? QColor(0xf2, 0xb8, 0x5c) : QColor(0x8a, 0x4b, 0x00)),
      link(dark ? QColor(0x7c, 0xb7, 0xff) : QColor(0x1f, 0x6f, 0xd1)) {}

QPixmap imagePixmap(const QString& name, int side, qreal devicePixelRatio) {
    return QIcon(HoverImageButton::resourcePath(name)).pixmap(QSize(side, side), devicePixelRatio);
}

}  // namespace vendrel::ui
