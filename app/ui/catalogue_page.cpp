#include "app/ui/catalogue_page.h"

#include "ui_catalogue_page.h"

namespace vendrel::ui {

CataloguePage::CataloguePage(QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::CataloguePage>()) {
    form_->setupUi(this);
}

CataloguePage::~CataloguePage() = default;

void CataloguePage::retranslate() {
    form_->retranslateUi(this);
}

}  // namespace vendrel::ui
