// Following the desktop's light or dark colour scheme, at start and whenever it changes.
//
// Where Qt knows the scheme itself (Qt 6.5 and later: QStyleHints::colorScheme), that is the
// source. Qt 6.4, which Debian 12 carries, does not; there the freedesktop settings portal
// (org.freedesktop.appearance color-scheme: 1 prefers dark) is asked over D-Bus and its
// SettingChanged signal followed. Without either, the platform theme's palette stays, with the
// roles that carry text made readable (withReadableRoles).
//
// A dark scheme installs darkPalette(); a light one lightPalette(), the style's standard palette
// with a highlight and a placeholder colour that keep text on them readable. The windows
// take every colour from the palette (form_style.h), so they follow at once.
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QPalette>

namespace vendrel::ui {

QPalette darkPalette();
QPalette lightPalette();
// `palette` with its highlight darkened or lightened until its highlighted text reads at 4.5:1,
// and its placeholder until it reads so on a field: for a platform palette the window keeps.
QPalette withReadableRoles(QPalette palette);

class DesktopScheme : public QObject {
    Q_OBJECT
  public:
    explicit DesktopScheme(QObject* parent = nullptr);
    // Applies the scheme the desktop has now and starts following it.
    void follow();
    static void apply(bool dark);

  private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

}  // namespace vendrel::ui
