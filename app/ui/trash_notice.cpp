#include "app/ui/trash_notice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vendrel::ui {

TrashNotice::TrashNotice(QWidget* parent)
    : QFrame(parent),
      message_(new QLabel(this)),
      show_(new QPushButton(tr("Show Leftovers…"), this)),
      dismiss_(new QPushButton(tr("Dismiss"), this)) {
    setObjectName(QStringLiteral("trashNotice"));
    setFrameShape(QFrame::StyledPanel);
    message_->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(message_, 1);
    layout->addWidget(dismiss_);
    layout->addWidget(show_);
    connect(show_, &QPushButton::clicked, this, [this] {
        hide();
        emit openRequested(identifier_);
    });
    connect(dismiss_, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void TrashNotice::offer(const QString& name, const QString& identifier, int items,
                        const QString& size) {
    identifier_ = identifier;
    message_->setText(
        tr("%1 was moved to the Trash, but %n of its item(s) (%2) stayed behind.", "", items)
            .arg(name, size));
    show();
}

}  // namespace vendrel::ui
