// What a window's form marks and code finishes, because a form can state sizes and fonts only
// in absolute terms:
//   - a QLabel with the dynamic property "imageName" shows that image resource, drawn from its
//     vector form at the label's size and the window's device pixel ratio (a pixmap set in the
//     form would be a bitmap scaled up or down);
//   - a QLabel with the dynamic property "heading" set to true shows bold, 1.25 times the size of
//     the font it has.
// Call once, right after setupUi().
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace vendrel::ui {

void finishForm(QWidget* window);

// A named image resource drawn at side x side logical pixels.
QPixmap imagePixmap(const QString& name, int side, qreal devicePixelRatio);

}  // namespace vendrel::ui
