#include "app/ui/analysis_progress_dialog.h"

#include "app/ui/form_style.h"
#include "app/ui/outcome_text.h"
#include "ui_analysis_progress_dialog.h"

namespace vendrel::ui {

AnalysisProgressDialog::AnalysisProgressDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::AnalysisProgressDialog>()) {
    form_->setupUi(this);
    finishForm(this);
}

AnalysisProgressDialog::~AnalysisProgressDialog() = default;

void AnalysisProgressDialog::begin(const QString& appName) {
    form_->appName->setText(appName);
    form_->countsLine->clear();
}

void AnalysisProgressDialog::showStageLine(std::string_view text) {
    form_->stageLine->setText(OutcomeText::progressLine(text));
}

void AnalysisProgressDialog::showCountsLine(std::string_view text) {
    form_->countsLine->setText(OutcomeText::progressLine(text));
}

QString AnalysisProgressDialog::stageLine() const {
    return form_->stageLine->text();
}

QString AnalysisProgressDialog::countsLine() const {
    return form_->countsLine->text();
}

bool AnalysisProgressDialog::isAnimating() const {
    return form_->logo->isTurning();
}

}  // namespace vendrel::ui
