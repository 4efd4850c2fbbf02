#pragma once

#include "WembrelCore/ears/EarContent.h"
#include "WembrelCore/events/AlertPrimary.h"
#include "WembrelCore/events/EventDecision.h"
#include "WembrelCore/events/EventSettings.h"
#include "WembrelCore/design/Brand.h"
#include "WembrelCore/toolbox/ResultChip.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace quendle {

class AlertCardModel;
class ModuleContext;
class SettingsStore;

// One button of an event's card (or of the pet's message).
struct CardAction {
    QString title;
    QString symbol;
    std::function<void()> run;
};

// What a module may set to fine-tune its event's card.
struct CardExtras {
    std::optional<QString> context;
    std::optional<QString> swatchHex;
    bool mono = false;
    std::optional<ResultChip> chip;
    std::optional<QString> cardID;
};

// An event as the policy sees it.
struct AppEvent {
    QString kind;
    QString moduleID;
    QString coalesceKey;
    bool isPlainCopy = false;
    bool isPrivate = false;
    bool ignoresCopyMode = false;
    QDateTime date;
};

// One module event: what happened, and how it may be shown.
struct EventRequest {
    QString kind;
    QString moduleID;
    EarContent left;
    EarContent right;
    int priority = 0;
    std::optional<QString> tint;
    std::optional<double> duration;
    std::optional<QString> title;
    std::optional<QString> body;
    std::optional<QString> historyText;
    bool privateContent = false;
    std::optional<QString> agent;
    std::optional<QString> project;
    std::optional<QUrl> url;
    std::optional<Brand> brand;
    std::optional<QString> key;
    bool isPrivate = false;
    bool isPlainCopy = false;
    bool ignoresCopyMode = false;
    QList<CardAction> actions;
    std::optional<QString> detail;
    CardExtras extras;
    QList<CardAction> hiddenActions;
    QList<CardAction> petMenu;
    std::optional<QString> why;
};

// Where the pet and the ears take an event.
struct PetRouting {
    bool ear = true;
    bool pet = false;
    bool quiet = false;
    static PetRouting today() { return {}; }
    friend bool operator==(const PetRouting &, const PetRouting &) = default;
};

// The content of a card as the card plan words it.
struct CardPlan {
    QString symbol;
    std::optional<Brand> brand;
    std::optional<QString> badge;
    QString tintHex;
    QString eyebrow;
    std::optional<QString> context;
    QString headline;
    AlertPrimary primary;
    QString primaryTitle;
};

// A message handed to the pet in place of, or beside, the notch.
struct PetMessageRequest {
    QString kind;
    QString id;
    CardPlan plan;
    std::optional<QString> detail;
    std::optional<QString> earLabel;
    QStringList buttons;
    bool timeSensitive = false;
    bool quiet = false;
    double duration = 0;
    std::optional<std::pair<int, int>> glass; // glass number, of
    bool gestureOnly = false;
    QStringList menu;
    std::optional<QString> why;
};

// The neighbours event delivery consults: the policy and its memory, history,
// Step away, the pet, sounds, notifications and the phone. The defaults stand
// in for the parts this build does not have yet: a plain per-kind policy, no
// history, never away, no pet, no sound, no phone.
class EventServices {
public:
    virtual ~EventServices() = default;

    virtual EventDecision decide(const AppEvent &event, std::optional<double> callerDuration, SettingsStore &settings);
    virtual EventSettings eventSettings(const QString &kind, std::optional<double> callerDuration, SettingsStore &settings);
    virtual bool movieActive() { return false; }
    virtual void appendHistory(const QString & /*kind*/, const QString & /*moduleID*/, const QString & /*title*/,
                               const QString & /*text*/, const QDateTime & /*date*/) {}
    virtual bool away() { return false; }
    virtual std::optional<int> recordAway(const QString &, const QString &, const QString &, const QDateTime &) { return std::nullopt; }
    // Kind switched on for forwarding, a phone channel set up and the slot's rate limit passed.
    virtual bool mayForward(const QString &, const QString &, const QDateTime &) { return false; }
    virtual void forwardToPhone(const QString &, const QString &, std::optional<int>) {}
    virtual void sendToPhone(const QString &, const QString &) {}
    virtual bool petPresent() { return false; }
    virtual void petNoteRepeat(const QString &, int, double) {}
    virtual void petEnqueue(const PetMessageRequest &, const QList<std::function<void()>> &) {}
    virtual int hydrationGlassesToday(const QDateTime &) { return 0; }
    virtual std::optional<EventStyle> visibleStyle() { return m_visible; }
    virtual void didShow(const AppEvent &, EventStyle style, double) { m_visible = style; }
    virtual void didCoalesce(const AppEvent &, double) {}
    virtual void playSound(const QString &, bool) {}
    virtual void notify(const QString &, const QString &, bool) {}
    virtual CardPlan cardPlan(const EventRequest &request, const QString &title, const QString &body,
                              const std::optional<QString> &symbol);

private:
    std::optional<EventStyle> m_visible;
};

namespace EventDelivery {

// The title or body an ear side stands for.
std::optional<QString> defaultText(const EarContent &content);
// The explicit key, else the project, else title + "|" + body.
QString deriveKey(const std::optional<QString> &key, const std::optional<QString> &project,
                  const std::optional<QString> &title, const std::optional<QString> &body);
// Glass of the day's total for the hydration schedule; never divides by a
// stored interval of 0 or less.
std::pair<int, int> hydrationGlass(int glassesToday, qint64 intervalMinutes, qint64 startHour, qint64 endHour);

// The one entry through which a module tells the user something happened.
// True when the notch (or the pet in its place) took the event. Main thread.
bool deliver(const EventRequest &request, ModuleContext &context, EventServices &services, const QDateTime &now);

// The title that stands for content that must not leave the machine.
inline const QString privateTitle = QStringLiteral("New private alert");

} // namespace EventDelivery

} // namespace quendle
