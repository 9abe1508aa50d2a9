// What a window's form marks and code finishes, because a form can state sizes and fonts only
// in absolute terms:
//   - a QLabel with the dynamic property "imageName" shows that image resource, drawn from its
//     vector form at the label's size and the window's device pixel ratio (a pixmap set in the
//     form would be a bitmap scaled up or down);
//   - a QLabel with the dynamic property "heading" set to true shows bold, 1.25 times the size of
//     the font it has.
// Call once, right after setupUi().
#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QWidget;

namespace vendrel::ui {

void finishForm(QWidget* window);
// Names the standard buttons of `window`'s button boxes in the window's language; again after a
// language switch.
void translateStandardButtons(QWidget* window);
// Check boxes of `widget` (a list's items, a box) keep a visible frame on a dark palette.
void outlineCheckBoxes(QWidget* widget);

// The window's colours, derived from a palette, so that a dark desktop scheme (a dark palette)
// gives a dark window and every drawn control follows it. Nothing in the windows names a fixed
// light colour any more except the brand colours of the top box and the image buttons, which
// carry their own light text and read on both.
struct Colours {
    explicit Colours(const QPalette& palette);
    bool dark;
    QColor window, panel, border, text, mutedText, alternateRow, groupRow, selectedTile,
        selectedTileBorder, hoveredTile, warningText, link;
};
// A colour between a and b: t = 0 is a, t = 1 is b.
QColor blend(const QColor& a, const QColor& b, double t);

// A named image resource drawn at side x side logical pixels.
QPixmap imagePixmap(const QString& name, int side, qreal devicePixelRatio);

}  // namespace vendrel::ui
