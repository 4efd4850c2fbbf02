#pragma once

#include <QList>
#include <QString>

namespace quendle {

class SettingsStore;

// The steps of the first-run guided tour, with texts that reflect the current settings.
namespace TourScript {

enum class Action { next, openPanel, openPalette };

struct Step {
    QString id;
    QString symbol;
    QString headline;
    QString primary;
    QString primarySymbol;
    Action action = Action::next;

    friend bool operator==(const Step &, const Step &) = default;
};

// Reads settings only; a later settings change does not alter steps already handed out.
QList<Step> steps(SettingsStore &settings);

} // namespace TourScript

} // namespace quendle
