// The product's logo with an arc turning around it while the widget is shown; 76 x 76 pixels.
#pragma once

#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

namespace vendrel::ui {

class BusyLogo : public QWidget {
    Q_OBJECT
  public:
    explicit BusyLogo(QWidget* parent = nullptr);
    bool isTurning() const { return timer_.isActive(); }

  protected:
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void paintEvent(QPaintEvent*) override;

  private:
    QSvgRenderer logo_;
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace vendrel::ui
