#include "app/ui/history_page.h"

#include "ui_history_page.h"

namespace vendrel::ui {

HistoryPage::HistoryPage(QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::HistoryPage>()) {
    form_->setupUi(this);
}

HistoryPage::~HistoryPage() = default;

void HistoryPage::retranslate() {
    form_->retranslateUi(this);
}

}  // namespace vendrel::ui
