#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <optional>

namespace quendle {

// What a hover card shows: a title, up to four label-value rows and an optional
// footnote, with the size estimate used to place it and the text a screen reader
// hears in its place.
struct HoverCardContent {
    struct Row {
        QString label;
        QString value;
        Row(const QString &label, const QString &value) : label(label), value(value) {}
        friend bool operator==(const Row &, const Row &) = default;
    };

    QString title;
    QList<Row> rows;
    std::optional<QString> footnote;

    // Keeps the first four rows.
    HoverCardContent(const QString &title, const QList<Row> &rows = {},
                     const std::optional<QString> &footnote = std::nullopt);

    static constexpr int rowLimit = 4;
    static constexpr int footnoteLineLimit = 4;

    // 240 wide; 44 + 25 per row, plus 18 per estimated footnote line and 4.
    QSizeF estimatedSize() const;
    // Lines a footnote is expected to take: each line-feed piece counts its
    // characters / 36 rounded up (at least 1); at most four in all.
    static int estimatedLines(const QString &footnote);
    // Title, "label value" per row and the footnote, joined with ", ".
    QString accessibilityText() const;

    friend bool operator==(const HoverCardContent &, const HoverCardContent &) = default;
};

} // namespace quendle
