// Reviews: name, e-mail address and the review. Submit runs the submission checks; a refusal
// is a sheet on this window, an accepted review is posted off the GUI thread with the button
// disabled meanwhile, then "Submit complete". The fields stay as they are.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "app/online/user_reviews.h"

class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class ReviewsDialog;
}

namespace vendrel::ui {

class ReviewsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ReviewsDialog(QWidget* parent = nullptr);
    ~ReviewsDialog() override;
    QLineEdit* nameField() const;
    QLineEdit* emailField() const;
    QPlainTextEdit* reviewField() const;
    QPushButton* submitButton() const;
    // The sheet shown last, while it is open.
    QMessageBox* openAlert() const;
    void submit();

  signals:
    void posted();

  private:
    void showAlert(const ReviewAlert& alert);
    std::unique_ptr<Ui::ReviewsDialog> form_;
    QPointer<QMessageBox> alert_;
    UserReviewsSubmission submission_;
};

}  // namespace vendrel::ui
