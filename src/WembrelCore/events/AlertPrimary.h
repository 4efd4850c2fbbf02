#pragma once

#include <QString>
#include <QUrl>

namespace quendle {

// The primary action an alert card proposes when its module gave it none.
struct AlertPrimary {
    enum class Kind { openURL, join, open, openTerminal };
    Kind kind = Kind::openTerminal;
    QUrl url;         // openURL, join
    QString moduleID; // open

    static AlertPrimary openURL(const QUrl &url) { return {Kind::openURL, url, {}}; }
    static AlertPrimary join(const QUrl &url) { return {Kind::join, url, {}}; }
    static AlertPrimary open(const QString &moduleID) { return {Kind::open, {}, moduleID}; }
    static AlertPrimary openTerminal() { return {}; }

    // The symbol of the default card button for the action.
    QString symbol() const;

    friend bool operator==(const AlertPrimary &, const AlertPrimary &) = default;
};

inline QString AlertPrimary::symbol() const
{
    switch (kind) {
    case Kind::openURL:
        return QStringLiteral("safari.fill");
    case Kind::join:
        return QStringLiteral("video.fill");
    case Kind::open:
        return QStringLiteral("arrow.up.forward.app.fill");
    case Kind::openTerminal:
        break;
    }
    return QStringLiteral("terminal.fill");
}

} // namespace quendle
