// What the main window's units share: the text helpers and the language the window starts
// in. Internal to app/ui's MainWindow units.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "app/ui/main_window.h"

namespace vendrel::ui {

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

inline QString itemsText(size_t n) {
    return n == 1 ? MainWindow::tr("1 item") : MainWindow::tr("%1 items").arg(n);
}

// The remembered language: "" follows the system.
QString rememberedLanguage();
// The window's language for a system locale: its own when the window speaks it.
QString languageFor(const QLocale& locale);

}  // namespace vendrel::ui
