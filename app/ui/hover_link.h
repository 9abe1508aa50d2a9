// A text link: while the pointer is over it the text is underlined and, when a hover colour
// is set, drawn in that colour; it shows the pointing-hand cursor. A click runs the action
// (if set) and leaves the styling as it is.
//
// The keyboard reaches it too: it takes focus by Tab, shows the underline while focused, and
// Space, Enter or Return run the action. Its accessible name is its text.
#pragma once

#include <QColor>
#include <QLabel>
#include <functional>
#include <optional>

namespace vendrel::ui {

class HoverLink : public QLabel {
    Q_OBJECT
  public:
    explicit HoverLink(QWidget* parent = nullptr);

    // text: the link's text, or the label's current text when null. hoverColour: none keeps
    // the colour and only underlines.
    void setUp(const std::optional<QString>& text, std::optional<QColor> hoverColour);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    bool isHovered() const { return hovered_; }
    QColor shownColour() const;
    // On one line where there is room; with word wrap on, it takes two lines rather than being
    // cut where there is not (a wrapped label would ask for a narrow column of many lines).
    QSize sizeHint() const override;

  protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

  private:
    void restyle();

    std::function<void()> action_;
    std::optional<QColor> hoverColour_;
    bool hovered_ = false;
};

}  // namespace vendrel::ui
