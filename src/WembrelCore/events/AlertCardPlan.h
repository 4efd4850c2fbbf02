#pragma once

#include "WembrelCore/design/Brand.h"
#include "WembrelCore/events/AlertRecord.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace quendle {

// The content and primary button of an alert card: one pure function of the
// event's fields and the module catalogue.
struct AlertCardPlan {
    // What the card's primary button does when the event brings no buttons.
    struct Primary {
        enum class Kind { openURL, join, open, openTerminal };
        Kind kind = Kind::openTerminal;
        QUrl url;         // openURL, join
        QString moduleID; // open

        static Primary openURL(const QUrl &url) { return {Kind::openURL, url, {}}; }
        static Primary join(const QUrl &url) { return {Kind::join, url, {}}; }
        static Primary open(const QString &moduleID) { return {Kind::open, {}, moduleID}; }
        static Primary openTerminal() { return {}; }

        friend bool operator==(const Primary &, const Primary &) = default;
    };

    QString symbol;
    std::optional<Brand> brand;
    std::optional<QString> badge;
    QString tintHex;
    QString eyebrow;
    std::optional<QString> context;
    QString headline;
    Primary primary;

    static inline const QString waitingHeadline = QStringLiteral("Waiting for your input.");

    QString primaryTitle() const;
    QString primarySymbol() const;

    static AlertCardPlan make(const QString &kind, const QString &moduleID, const std::optional<QString> &title,
                              const std::optional<QString> &body, const std::optional<AlertRecord::Action> &action,
                              bool privateContent, const std::optional<QString> &agent,
                              const std::optional<QString> &project, const std::optional<QUrl> &url,
                              const std::optional<Brand> &brand, const std::optional<QString> &symbol);

    friend bool operator==(const AlertCardPlan &, const AlertCardPlan &) = default;
};

// The first non-empty line, without control characters, trimmed, cut to
// `limit` characters; none when nothing is left.
std::optional<QString> firstLineExcerpt(const std::optional<QString> &text, int limit);

// The card tint of a coding agent by its name, when it has one.
std::optional<QString> agentTintHex(const QString &name);

} // namespace quendle
