#include "app/ui/analysis_page.h"

#include "ui_analysis_page.h"

namespace vendrel::ui {

AnalysisPage::AnalysisPage(QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::AnalysisPage>()) {
    form_->setupUi(this);
}

AnalysisPage::~AnalysisPage() = default;

void AnalysisPage::retranslate() {
    form_->retranslateUi(this);
}

}  // namespace vendrel::ui
