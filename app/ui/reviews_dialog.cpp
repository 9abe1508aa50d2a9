#include "app/ui/reviews_dialog.h"

#include <QMessageBox>
#include <QThread>

#include "app/ui/form_style.h"
#include "ui_reviews_dialog.h"

namespace vendrel::ui {

ReviewsDialog::ReviewsDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::ReviewsDialog>()) {
    form_->setupUi(this);
    finishForm(this);
    connect(form_->submitButton, &QPushButton::clicked, this, &ReviewsDialog::submit);
    submission_.reset();
}

ReviewsDialog::~ReviewsDialog() = default;

QLineEdit* ReviewsDialog::nameField() const {
    return form_->nameField;
}

QLineEdit* ReviewsDialog::emailField() const {
    return form_->emailField;
}

QPlainTextEdit* ReviewsDialog::reviewField() const {
    return form_->reviewField;
}

QPushButton* ReviewsDialog::submitButton() const {
    return form_->submitButton;
}

QMessageBox* ReviewsDialog::openAlert() const {
    return alert_ && alert_->isVisible() ? alert_.data() : nullptr;
}

void ReviewsDialog::showAlert(const ReviewAlert& alert) {
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setText(QString::fromStdString(alert.messageText));
    box->setInformativeText(QString::fromStdString(alert.informativeText));
    if (alert.warning)
        box->setIconPixmap(imagePixmap(QStringLiteral("Warn"), 64, devicePixelRatioF()));
    else
        box->setIcon(QMessageBox::Information);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    alert_ = box;
    box->open();
}

void ReviewsDialog::submit() {
    const auto decision = submission_.check(
        form_->nameField->text().toStdString(), form_->emailField->text().toStdString(),
        form_->reviewField->toPlainText().toStdString(), UserReviewsSubmission::Clock::now());
    if (decision.kind == UserReviewsSubmission::Decision::Kind::Refused && decision.alert) {
        showAlert(*decision.alert);
        return;
    }
    if (decision.kind != UserReviewsSubmission::Decision::Kind::Accepted)
        return;
    // The post starts off this thread; the button stays disabled until it has, so a second
    // submission cannot start meanwhile.
    form_->submitButton->setEnabled(false);
    QPointer<ReviewsDialog> self(this);
    QThread* thread = QThread::create([decision] { UserReviewsSubmission::post(decision); });
    connect(thread, &QThread::finished, this, [this, self] {
        if (!self)
            return;
        showAlert(UserReviewsSubmission::completeAlert());
        form_->submitButton->setEnabled(true);
        submission_.markSubmitted(UserReviewsSubmission::Clock::now());
        emit posted();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

}  // namespace vendrel::ui
