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

class QLabel;
class QWidget;

namespace vendrel::ui {

void finishForm(QWidget* window);
// Names the standard buttons of `window`'s button boxes in the window's language; again after a
// language switch.
void translateStandardButtons(QWidget* window);
// Check boxes of `widget` (a list's items, a box) keep a frame that stands out from what is
// around them at 3:1, on a light palette and on a dark one.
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
// The WCAG contrast ratio of two opaque colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);
// `colour` moved towards black on a light background, towards white on a dark one, as little
// as it takes to read at `ratio` on `background`: a status colour that stays recognisable.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = 4.5);
// Shows `label`'s text in its own colour, made readable on `background`; the colour is kept
// on the label, so that followPalette() makes it readable again on another background.
void setOwnTextColour(QLabel* label, const QColor& colour, const QColor& background);
void followPalette(QLabel* label, const QColor& background);

// A named image resource drawn at side x side logical pixels.
QPixmap imagePixmap(const QString& name, int side, qreal devicePixelRatio);

}  // namespace vendrel::ui
