#include "app/ui/result_page.h"

#include "ui_result_page.h"

namespace vendrel::ui {

ResultPage::ResultPage(QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::ResultPage>()) {
    form_->setupUi(this);
}

ResultPage::~ResultPage() = default;

void ResultPage::retranslate() {
    form_->retranslateUi(this);
}

}  // namespace vendrel::ui
