#include "WembrelCore/toolbox/ToolboxKeyMap.h"

#include <Qt>

namespace quendle {

std::optional<ToolboxKeys::Action> ToolboxKeys::action(const QString &characters, bool command, bool editingText,
                                                       bool launcher, int recents)
{
    if (!launcher)
        return std::nullopt;
    if (command) {
        // A whole decimal number with an optional sign; anything else is no number.
        const qsizetype digitsFrom = (characters.startsWith(u'+') || characters.startsWith(u'-')) ? 1 : 0;
        if (characters.size() == digitsFrom)
            return std::nullopt;
        for (qsizetype i = digitsFrom; i < characters.size(); ++i) {
            if (characters.at(i) < u'0' || characters.at(i) > u'9')
                return std::nullopt;
        }
        bool ok = false;
        const qlonglong n = characters.toLongLong(&ok);
        if (!ok || n < 1 || n > 4 || n > recents)
            return std::nullopt;
        return Action::openRecent(int(n));
    }
    if (!editingText && characters == searchKey)
        return Action::search();
    return std::nullopt;
}

std::optional<CodeKeys::Action> CodeKeys::action(const QString &characters, bool command, bool editingText,
                                                 bool list, bool focusedProject, bool backByArrow)
{
    if (command || editingText)
        return std::nullopt;
    if (list) {
        if (characters == right && focusedProject)
            return Action::open;
        return std::nullopt;
    }
    if (characters == escape)
        return Action::back;
    if (characters == left && backByArrow)
        return Action::back;
    return std::nullopt;
}

QString CodeKeys::characters(int qtKey, const QString &text)
{
    switch (qtKey) {
    case Qt::Key_Right:
        return right;
    case Qt::Key_Left:
        return left;
    case Qt::Key_Escape:
        return escape;
    default:
        return text;
    }
}

} // namespace quendle
