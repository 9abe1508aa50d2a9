#include "app/ui/analysis_progress_dialog.h"

#include "app/ui/form_style.h"
#include "ui_analysis_progress_dialog.h"

namespace vendrel::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
    form_->stageLine->setText(fromUtf8(text));
}

void AnalysisProgressDialog::showCountsLine(std::string_view text) {
    form_->countsLine->setText(fromUtf8(text));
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
