#pragma once

#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace quendle {

// Which rows and sections of a settings page are advanced, and which part of the
// page is on screen (the page itself, or its Advanced subpage).
struct DSFormFold {
    QSet<QString> rows;     // keys of advanced rows
    QSet<QString> sections; // titles of sections advanced as a whole
    QSet<QString> mixed;    // titles of sections holding ordinary and advanced rows
    bool advanced = false;  // the Advanced subpage is on screen

    friend bool operator==(const DSFormFold &, const DSFormFold &) = default;
};

namespace FormFold {
enum class SectionOutcome { hidden, shown, shownWhole };

// Untitled sections belong to the ordinary part; `sections` is tested before `mixed`.
SectionOutcome section(const std::optional<QString> &title, const DSFormFold &fold);
// Whether a row with these keys is drawn, inside a section shown whole or not.
bool rowShown(const QStringList &keys, bool whole, const DSFormFold &fold);

// The form-wide values, set on a container for everything inside it.
inline constexpr const char *foldKey = "dsFormFold";
inline constexpr const char *highlightKey = "dsFormHighlight";
// True inside a section shown whole; set by the section itself.
inline constexpr const char *wholeKey = "dsFormFoldWhole";

void setFold(QWidget *container, const std::optional<DSFormFold> &fold);
std::optional<DSFormFold> fold(const QWidget *widget);
void setHighlight(QWidget *container, const std::optional<QString> &label);
std::optional<QString> highlight(const QWidget *widget);
bool whole(const QWidget *widget);

// Whether the row with these keys is drawn where the widget sits.
bool rowShownAt(const QWidget *widget, const QStringList &keys);
// Hides a folded piece, and shows again only what folding hid.
void setVisibility(QWidget *widget, bool shown);
} // namespace FormFold

// The scroll anchor of a titled section.
namespace DSFormAnchor {
QString id(const QString &title);
}

} // namespace quendle

Q_DECLARE_METATYPE(quendle::DSFormFold)
