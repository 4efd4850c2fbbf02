#pragma once

#include "WembrelCore/events/AlertRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quendle {

// What the primary button of an inbox row does. One case with its payload;
// the fields a case does not use stay empty, so equality compares case and payload.
struct InboxAction {
    enum class Kind { join, complete, viewLogs, restart, showInFinder, cleanUp, openInBrowser, open, openTerminal, details, allowFinder };

    static constexpr double reminderWindow = 86400;

    Kind kind = Kind::open;
    QUrl url;          // join, openInBrowser
    QString text;      // complete (reminder id), viewLogs (container), cleanUp (app id), open (module id)
    int minutes = 0;   // restart
    QStringList paths; // showInFinder

    static InboxAction join(const QUrl &url) { return {Kind::join, url, {}, 0, {}}; }
    static InboxAction complete(const QString &reminder) { return {Kind::complete, {}, reminder, 0, {}}; }
    static InboxAction viewLogs(const QString &container) { return {Kind::viewLogs, {}, container, 0, {}}; }
    static InboxAction restart(int minutes) { return {Kind::restart, {}, {}, minutes, {}}; }
    static InboxAction showInFinder(const QStringList &paths) { return {Kind::showInFinder, {}, {}, 0, paths}; }
    static InboxAction cleanUp(const QString &app) { return {Kind::cleanUp, {}, app, 0, {}}; }
    static InboxAction openInBrowser(const QUrl &url) { return {Kind::openInBrowser, url, {}, 0, {}}; }
    static InboxAction open(const QString &moduleID) { return {Kind::open, {}, moduleID, 0, {}}; }
    static InboxAction openTerminal() { return {Kind::openTerminal, {}, {}, 0, {}}; }
    static InboxAction details() { return {Kind::details, {}, {}, 0, {}}; }
    static InboxAction allowFinder() { return {Kind::allowFinder, {}, {}, 0, {}}; }

    // The button title.
    QString title() const;

    // The action a record's row offers; opening the record's own module is the fallback.
    static InboxAction primary(const AlertRecord &record, const QDateTime &now, bool canComplete);

    friend bool operator==(const InboxAction &, const InboxAction &) = default;
};

} // namespace quendle
