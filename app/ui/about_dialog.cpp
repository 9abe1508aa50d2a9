#include "app/ui/about_dialog.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/ui/form_style.h"
#include "app/ui/hover_link.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "platform/plist.h"
#include "ui_about_dialog.h"

namespace vendrel::ui {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), form_(std::make_unique<Ui::AboutDialog>()) {
    form_->setupUi(this);
    finishForm(this);

    // Missing entries leave the lines as they are.
    const auto info = platform::plist::readDictionary(
        platform::appendPathComponent(platform::runningBundlePath(), "Contents/Info.plist"));
    if (info) {
        if (const std::string* v =
                platform::plist::stringForKey(*info, "CFBundleShortVersionString"))
            form_->versionLine->setText(tr("Version: %1").arg(QString::fromStdString(*v)));
        if (const std::string* c = platform::plist::stringForKey(*info, "NSHumanReadableCopyright"))
            form_->copyrightLine->setText(QString::fromStdString(*c));
    }
    const QColor blue(0x1f, 0x6f, 0xd1);
    form_->siteLink->setUp(siteUrl(), blue);
    form_->siteLink->setAction([] { QDesktopServices::openUrl(QUrl(siteUrl())); });
    form_->mailLink->setUp(QString::fromLatin1(kSupportAddress), blue);
    form_->mailLink->setAction([] { QDesktopServices::openUrl(QUrl(mailUrl())); });
    // The form fixes the width only; the height is what the lines need.
    adjustSize();
}

AboutDialog::~AboutDialog() = default;

QLabel* AboutDialog::versionLine() const {
    return form_->versionLine;
}

QLabel* AboutDialog::copyrightLine() const {
    return form_->copyrightLine;
}

HoverLink* AboutDialog::siteLink() const {
    return form_->siteLink;
}

HoverLink* AboutDialog::mailLink() const {
    return form_->mailLink;
}

QString AboutDialog::siteUrl() {
    return QString::fromStdString(platform::http::serverBaseUrl());
}

QString AboutDialog::mailUrl() {
    return QStringLiteral("mailto:%1").arg(QString::fromLatin1(kSupportAddress));
}

}  // namespace vendrel::ui
