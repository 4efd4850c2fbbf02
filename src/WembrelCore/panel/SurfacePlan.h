#pragma once

#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace quendle {

struct FeatureIssue;
struct KeepAwakeSession;

// What a surface screen shows: its header texts, which view hosts each
// section, the pages of modules that are off or stopped, and the entrance motion.
namespace SurfacePlan {

// "Good morning" 5-11, "Good afternoon" 12-16, "Good evening" 17-21, else "Good night".
QString greeting(int hour);
// Wide weekday, day and wide month in the locale's own order (its long date without the year).
QString dateLine(const QDate &date, const QLocale &locale);

// The entrance fade-and-rise of a section screen.
struct Stagger {
    double delay = 0;
    double duration = 0.16;
    double rise = 4;
    bool armed = false;
    friend bool operator==(const Stagger &, const Stagger &) = default;
};
inline constexpr double entranceWindow = 0.35;
Stagger stagger(bool reduceMotion, bool animationsEnabled, const std::optional<std::pair<QDateTime, double>> &entrance,
                const QDateTime &now);

// What the registry and the settings say about modules.
struct Facts {
    // The registry holds the feature's own module under the id, not a placeholder.
    std::function<bool(const QString &)> isFeature;
    std::function<bool(const QString &)> enabled;
    std::function<bool(const QString &)> hasIssue;
    std::function<bool(const QString &)> hasModule;
};

// Registered, switched on and without an issue.
bool isLive(const QString &moduleID, const Facts &facts);

enum class SectionView {
    focusSection, // timers with keep-awake
    moduleHost,   // one module host (hosts holds its id)
    runtimeStack, // servers and containers combined
    stackedHosts, // hosts of several modules, one under the other
    codeView,     // the projects list
    brewOnly,     // maintenance with Homebrew alone
};
struct SectionChoice {
    SectionView view = SectionView::moduleHost;
    QStringList hosts; // module ids of the hosts shown, in order
    friend bool operator==(const SectionChoice &, const SectionChoice &) = default;
};
SectionChoice section(SurfaceSection section, const Facts &facts);

enum class HostPage { stopped, notesView, moduleView, nothing, off };
HostPage hostPage(const QString &moduleID, const Facts &facts);

// A page of a module that is off or stopped.
struct EmptyPage {
    QString symbol;
    QString title;
    QString message;
    QString action;
    std::optional<QString> secondary;
    std::optional<QString> done;
    QString focusID;
    QString focusLabel;
    HomeCanvas::Slot slot{0, 0, 1, 1};
    friend bool operator==(const EmptyPage &, const EmptyPage &) = default;
};
EmptyPage offPage(const QString &moduleID);
EmptyPage stoppedPage(const QString &moduleID, const FeatureIssue &issue, bool reported);

// The row of a module's host inside stacked hosts: the focus rows of the
// n-th module start n strides below those of the first.
HomeCanvas::Slot stackedSlot(const HomeCanvas::Slot &slot, int index);

} // namespace SurfacePlan

// The Home header's chips and pills.
namespace HomeChips {

struct NotificationPill {
    QString label;
    bool unread = false; // drawn in the primary colour
    QString accessibleName;
    friend bool operator==(const NotificationPill &, const NotificationPill &) = default;
};
NotificationPill notifications(int unread);

// The servers chip's text; none when no server runs or the canvas shows them.
std::optional<QString> servers(int count, const QStringList &homeWidgets);

QString updateHelp(const QString &version);
QString updateAccessibleName(const QString &version);

// When a duration session of keep-awake ends, seen at now.
std::optional<QDateTime> keepAwakeEnd(const std::optional<KeepAwakeSession> &session, const QDateTime &now);

} // namespace HomeChips

// The Home header's edit buttons.
namespace HomeEditControlsPlan {

enum class Kind { edit, reset, gallery, done };
struct Item {
    Kind kind;
    QString text;   // the title, or the symbol of an icon button
    QString help;
    QString focusID; // empty: not keyboard-focusable
    HomeCanvas::Slot slot;
    bool destructive = false;
    friend bool operator==(const Item &, const Item &) = default;
};
QList<Item> items(bool editing, bool galleryOpen, bool confirmReset);

} // namespace HomeEditControlsPlan
} // namespace quendle
