// The notice on Step 1 that an application just dragged to the Trash left files behind: its
// name, how much stayed, and a button that opens its plan in "Leftovers of removed
// applications". Shown by the window when the Trash watch (common/trash_watch.h) offers one;
// the latest offer replaces an earlier one.
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace vendrel::ui {

class TrashNotice : public QFrame {
    Q_OBJECT
  public:
    explicit TrashNotice(QWidget* parent = nullptr);

    void offer(const QString& name, const QString& identifier, int items, const QString& size);
    QString identifier() const { return identifier_; }
    QLabel* message() const { return message_; }
    QPushButton* showButton() const { return show_; }

  signals:
    // The user asked to see the leftovers of the application with this identifier.
    void openRequested(const QString& identifier);

  private:
    QLabel* message_;
    QPushButton* show_;
    QPushButton* dismiss_;
    QString identifier_;
};

}  // namespace vendrel::ui
