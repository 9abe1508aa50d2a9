#include "app/ui/catalogue_page.h"

#include "ui_catalogue_page.h"

namespace vendrel::ui {

CataloguePage::CataloguePage(QWidget* parent)
    : QWidget(parent), form_(std::make_unique<Ui::CataloguePage>()) {
    form_->setupUi(this);
    // The chosen application's details and the hint shown without one share a cell of the
    // bottom panel; each keeps its size there while hidden, so the panel is as tall as the
    // taller of them whichever shows, and the grid above and Run Analysis stay where they are.
    for (QWidget* shared :
         {static_cast<QWidget*>(form_->detailPanel), static_cast<QWidget*>(form_->selectionHint)}) {
        QSizePolicy policy = shared->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shared->setSizePolicy(policy);
    }
}

CataloguePage::~CataloguePage() = default;

void CataloguePage::retranslate() {
    form_->retranslateUi(this);
}

}  // namespace vendrel::ui
