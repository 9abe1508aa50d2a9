// A one-line label for a text of any length, such as an application's name: it takes the
// width its layout gives it, cuts the text with "…" where that is too narrow, and then shows
// the whole text as its tooltip. It never asks for more width than the "…", so a long text
// neither widens the window nor pushes the controls beside it, and it is one line tall even
// while empty, so showing a text does not move what is above or below it.
//
// text() stays the whole text. The tooltip is the label's own: it is set while the text is cut
// and cleared while it fits. Set the text through this class (the form's member has this type):
// QLabel::setText() is not virtual, so a text set through a QLabel pointer gets its tooltip
// only at the next resize.
#pragma once

#include <QLabel>

namespace vendrel::ui {

class ElidingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    // Where the text is cut: Qt::ElideRight (the default), ElideMiddle or ElideLeft.
    void setElideMode(Qt::TextElideMode mode);
    // The text as it is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QRect textRect() const;
    int lineHeight() const;
    void updateTip();

    Qt::TextElideMode mode_ = Qt::ElideRight;
};

}  // namespace vendrel::ui
