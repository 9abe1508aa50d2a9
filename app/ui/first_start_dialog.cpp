#include "app/ui/first_start_dialog.h"

#include <QEvent>
#include <QPushButton>
#include <algorithm>

#include "app/online/report_consent.h"
#include "app/ui/form_style.h"
#include "ui_first_start_dialog.h"

namespace vendrel::ui {

FirstStartDialog::FirstStartDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::FirstStartDialog>()) {
    form_->setupUi(this);
    finishForm(this);
    setWindowModality(Qt::WindowModal);
    connect(form_->nextButton, &QPushButton::clicked, this, [this] {
        if (currentPage() + 1 < pageCount())
            showPage(currentPage() + 1);
        else
            accept();
    });
    connect(form_->backButton, &QPushButton::clicked, this,
            [this] { showPage(std::max(0, currentPage() - 1)); });
    connect(form_->allowButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(form_->refuseButton, &QPushButton::clicked, this, [this] { answer(false); });
    form_->allowButton->setAccessibleDescription(
        tr("Each removed application's name and the macOS version are sent to the maker."));
    form_->refuseButton->setAccessibleDescription(tr("Nothing is sent."));
    showPage(0);
}

FirstStartDialog::~FirstStartDialog() = default;

int FirstStartDialog::pageCount() const {
    return form_->pages->count();
}

int FirstStartDialog::currentPage() const {
    return form_->pages->currentIndex();
}

void FirstStartDialog::restart(bool ask) {
    ask_ = ask;
    showPage(0);
}

void FirstStartDialog::showPage(int index) {
    form_->pages->setCurrentIndex(index);
    const bool last = index + 1 == pageCount();
    const bool question = last && ask_;
    form_->backButton->setEnabled(index > 0);
    form_->nextButton->setVisible(!question);
    form_->nextButton->setText(last ? tr("Done") : tr("Continue"));
    form_->allowButton->setVisible(question);
    form_->refuseButton->setVisible(question);
    form_->pageCount->setText(tr("%1 of %2").arg(index + 1).arg(pageCount()));
    // On the question, Return keeps the safe answer: nothing is sent unless the user clicks.
    QPushButton* primary = question ? form_->refuseButton : form_->nextButton;
    primary->setDefault(true);
    primary->setFocus();
}

void FirstStartDialog::answer(bool allowed) {
    // A preferences list that cannot be written leaves the answer unsaved: nothing is sent, and
    // the question comes again at the next start.
    report_consent::setAllowed(allowed);
    accept();
}

void FirstStartDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        form_->retranslateUi(this);
        showPage(currentPage());
    }
    QDialog::changeEvent(event);
}

}  // namespace vendrel::ui
