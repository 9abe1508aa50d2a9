// A label for a sentence that may hold a name in one piece wider than the window (an
// application called "HarrowgateBackupAndRestore…"): its plain text wraps at spaces and, where
// one word alone is wider than the label, inside that word, so the whole text is shown in as
// many lines as it needs and never widens the window. A QLabel with word wrap would ask for
// the widest word's width and, given less, clip the text on both sides.
#pragma once

#include <QLabel>
#include <QTextOption>

namespace vendrel::ui {

class WrappingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Narrow: a long word wraps rather than widen the window.
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Whether a word of the text is wider than `width`: only then does this label wrap or
    // draw differently from a QLabel.
    bool wrapsInsideAWord(int width) const;
    QTextOption textOption() const;
    // The text's height when laid out `width` pixels wide.
    int textHeight(int width) const;
    int horizontalFrame() const;
    int verticalFrame() const;
};

}  // namespace vendrel::ui
