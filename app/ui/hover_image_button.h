// An image button that swaps to its highlighted picture while the pointer is over it and
// shows the pointing-hand cursor. The pictures are the application's image resources, looked
// up by name (":/images/<name>.svg") and drawn from their vector form, so they stay sharp at
// any device pixel ratio.
//
// The pictures carry their English caption as an SVG text element. The button draws the
// picture without it and paints its own text() in the caption's place, so the caption follows
// the language and doubles as the name a screen reader speaks; a caption longer than the
// picture's own widens the button (the pill is stretched under the words) rather than being
// drawn smaller.
//
// A click runs the action, if one is set, then shows the normal picture again in every case.
// It is a real button for the keyboard and for assistive technology: it takes focus by Tab
// (drawn as a ring in the palette's highlight colour), Space, Enter and Return press it, and it
// is announced as a push button with a press action. It never starts a drag.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

class QSvgRenderer;

namespace vendrel::ui {

class HoverImageButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit HoverImageButton(QWidget* parent = nullptr);
    ~HoverImageButton() override;

    void setAction(std::function<void()> action) { action_ = std::move(action); }
    // Names of the pictures while hovered and otherwise. The widget takes the normal
    // picture's size as its own. Until setText() is called, the caption is the picture's own.
    void setImages(const QString& hoveredName, const QString& normalName);

    bool isHovered() const { return hovered_; }
    // The colour the caption is drawn in now: the picture's, or on a dark window the palette's
    // button text where the picture is a light pill.
    QColor captionColour() const;
    const QString& shownImage() const { return hovered_ ? hoveredName_ : normalName_; }
    QSize sizeHint() const override;

    // The full path of a named image resource.
    static QString resourcePath(const QString& name);

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    // The picture's caption, taken out of the drawing: where and how it was drawn.
    struct Caption {
        QString text;
        QPointF baseline;
        qreal pixelSize = 13.5;
        bool bold = false;
        QColor colour = Qt::white;
    };
    static bool isLightPill(const QImage& picture);
    static void recolourLightPill(QImage& picture, const QPalette& palette);
    QSize pictureSize() const;
    QFont captionFont(const Caption& caption) const;
    // The shown picture, without its caption, at the widget's size: its own size, widened
    // where the caption needs more room.
    QImage renderPicture() const;
    // The caption's colour on `picture` (as renderPicture() gives it, before any recolouring).
    QColor captionColourOn(const QImage& picture) const;
    static std::unique_ptr<QSvgRenderer> loadWithoutCaption(const QString& name, Caption& caption);
    void runAction();

    std::function<void()> action_;
    QString hoveredName_, normalName_;
    std::unique_ptr<QSvgRenderer> hoveredImage_, normalImage_;
    Caption hoveredCaption_, normalCaption_;
    bool hovered_ = false;
    bool pressedByMouse_ = false;
};

}  // namespace vendrel::ui
