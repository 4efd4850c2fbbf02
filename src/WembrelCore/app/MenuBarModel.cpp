#include "WembrelCore/app/MenuBarModel.h"

using namespace Qt::Literals::StringLiterals;

namespace quendle {

QList<MenuBarModel::Entry> MenuBarModel::entries() const
{
    return {
        {u"Open Quendle…"_s, u"Ctrl+,"_s, Action::open, false, false, false},
        {u"Setup & permissions…"_s, {}, Action::setup, false, false, false},
        {m_paused ? u"Resume notch"_s : u"Pause notch"_s, {}, Action::pause, false, false, false},
        {u"Quiet mode"_s, {}, Action::quietToggle, true, quiet && quiet(), false},
        {u"Quit Quendle"_s, u"Ctrl+Q"_s, Action::quit, false, false, true},
    };
}

void MenuBarModel::trigger(Action action)
{
    auto run = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    switch (action) {
    case Action::open:
        run(openControlCenter);
        return;
    case Action::setup:
        run(openSetup);
        return;
    case Action::pause:
        m_paused = !m_paused;
        if (togglePause)
            togglePause(m_paused);
        return;
    case Action::quietToggle:
        run(toggleQuiet);
        return;
    case Action::quit:
        run(quit);
        return;
    }
}

} // namespace quendle
