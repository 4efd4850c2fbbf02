#pragma once

#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/panel/ModuleClass.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

// Which page a detail route id opens, its title and the hero of its title.
namespace DetailRoutes {

enum class Page {
    inbox,
    dockEditor,
    cleaning,
    keepAwakeRules,
    keepAwakeRadar,
    keepAwakeHelper,
    stepAway,
    awayReturn,
    runtimeDetail,
    aiSession,
    aiAsk,
    aiSetupList,
    aiSetupFix,
    aiCleanupList,
    snippetEditor,
    audioRules,
    moduleView, // the module's own main view
    turnOn,     // the card that switches the module on
};

struct Requirement {
    QString moduleID;
    ModuleClass cls;
};

// One special route: its id, the module classes it needs and its page.
struct Rule {
    QString id;
    QList<Requirement> requirements;
    Page page;
};

// The special routes in the order they are tried.
const QList<Rule> &rules();

struct Facts {
    ModuleClassTest isA;                            // none: no module is of any class
    std::function<bool(const QString &)> hasModule; // the registry holds a module with this id
    std::function<bool(const QString &)> enabled;   // the module switch is on
};

// The first special rule whose id matches and whose modules have their class,
// else the module's view when it exists and is on, else the Turn On card.
Page resolve(const QString &id, const Facts &facts);

// Titles that only the pages of other features know; each may stay empty.
struct TitleSources {
    std::function<QString()> runtimeDetail;
    std::function<QString()> aiSession;
    std::function<QString()> aiAsk;
    std::function<QString(const QString &id)> aiSetup;
    std::function<QString()> aiCleanup;
    std::function<bool()> newSnippet;
};

// The page title of a route id; empty when there is none.
QString title(const QString &id, const TitleSources &sources = {});
// The hero element of the header title, given the page's owner.
std::optional<QString> titleHero(const QString &id, const std::optional<QString> &owner);

// The card shown for a module route whose module is off or missing.
struct TurnOnCard {
    QString symbol;
    QString title;
    QString message;
    QString focusID;
    QString focusLabel;
    HomeCanvas::Slot slot;

    friend bool operator==(const TurnOnCard &, const TurnOnCard &) = default;
};
TurnOnCard turnOnCard(const QString &id);

} // namespace DetailRoutes
} // namespace quendle
