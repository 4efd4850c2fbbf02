#include "Wembrel/app/NotchScreenChoice.h"

namespace quendle::NotchScreenChoice {

std::optional<qsizetype> choose(const QList<Screen> &screens, DisplayChoice display, bool islandOnExternal)
{
    if (screens.isEmpty())
        return std::nullopt;
    std::optional<qsizetype> notched;
    std::optional<qsizetype> main;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (!notched && screens.at(i).hasNotch)
            notched = i;
        if (!main && screens.at(i).isMain)
            main = i;
    }
    const qsizetype mainOrFirst = main.value_or(0);
    const qsizetype candidate = display == DisplayChoice::builtIn ? notched.value_or(mainOrFirst) : mainOrFirst;
    if (screens.at(candidate).hasNotch || islandOnExternal)
        return candidate;
    return notched;
}

} // namespace quendle::NotchScreenChoice
