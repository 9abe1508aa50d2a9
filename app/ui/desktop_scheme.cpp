#include "app/ui/desktop_scheme.h"

#include "app/ui/form_style.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStyle>
#include <QStyleHints>
#include <optional>

namespace vendrel::ui {
namespace {

constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kPortalSettings = "org.freedesktop.portal.Settings";

// The portal's value arrives wrapped once or twice in variants, depending on its version.
std::optional<bool> prefersDark(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return scheme == 1;
}

}  // namespace

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x26, 0x29, 0x2e), base(0x1c, 0x1e, 0x22), text(0xe8, 0xea, 0xed);
    // The highlight carries white text (a selected row): dark enough for 4.5:1.
    const QColor muted(0x8b, 0x93, 0x9c), highlight(0x2a, 0x6f, 0xd6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x24, 0x27, 0x2b));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x33, 0x37, 0x3d));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x33, 0x37, 0x3d));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, muted);
    p.setColor(QPalette::Link, QColor(0x7c, 0xb7, 0xff));
    p.setColor(QPalette::Light, QColor(0x45, 0x4a, 0x52));
    p.setColor(QPalette::Midlight, QColor(0x3a, 0x3e, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2c, 0x2f, 0x35));
    p.setColor(QPalette::Dark, QColor(0x15, 0x17, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, muted);
    return p;
}

QPalette lightPalette() {
    QPalette p = QApplication::style()->standardPalette();
    // The style's own highlight and placeholder are too faint for text on them or in them:
    // white on the highlight and the placeholder on a white field read at 4.5:1 here.
    p.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xd1));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x6b, 0x6b, 0x6b));
    return p;
}

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent) {}

void DesktopScheme::apply(bool dark) {
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
}

QPalette withReadableRoles(QPalette p) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        // A selected row's text on the highlight, and a field's placeholder on the field.
        p.setColor(group, QPalette::Highlight,
                   readableOn(p.color(group, QPalette::Highlight),
                              p.color(group, QPalette::HighlightedText)));
        const QColor base = p.color(group, QPalette::Base);
        QColor hint = p.color(group, QPalette::PlaceholderText);
        hint = blend(base, QColor(hint.red(), hint.green(), hint.blue()), hint.alphaF());
        p.setColor(group, QPalette::PlaceholderText, readableOn(hint, base));
    }
    return p;
}

void DesktopScheme::follow() {
    // Until the desktop names a scheme (or where it never does) the platform's palette stays,
    // with the roles that carry text made readable.
    QApplication::setPalette(withReadableRoles(QApplication::palette()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QStyleHints* hints = QGuiApplication::styleHints();
    if (hints->colorScheme() != Qt::ColorScheme::Unknown) {
        apply(hints->colorScheme() == Qt::ColorScheme::Dark);
        connect(hints, &QStyleHints::colorSchemeChanged, this,
                [](Qt::ColorScheme scheme) { apply(scheme == Qt::ColorScheme::Dark); });
        return;
    }
#endif
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusInterface settings(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                            QString::fromLatin1(kPortalSettings), bus);
    settings.setTimeout(500);  // a missing portal must not hold up the window
    const QDBusReply<QVariant> reply =
        settings.call(QStringLiteral("Read"), QStringLiteral("org.freedesktop.appearance"),
                      QStringLiteral("color-scheme"));
    if (reply.isValid())
        if (const auto dark = prefersDark(reply.value()))
            apply(*dark);
    bus.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                QString::fromLatin1(kPortalSettings), QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

void DesktopScheme::portalSettingChanged(const QString& group, const QString& key,
                                         const QDBusVariant& value) {
    if (group != QStringLiteral("org.freedesktop.appearance") ||
        key != QStringLiteral("color-scheme"))
        return;
    if (const auto dark = prefersDark(value.variant()))
        apply(*dark);
}

}  // namespace vendrel::ui
