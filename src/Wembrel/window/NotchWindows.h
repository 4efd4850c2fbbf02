#pragma once

#include "Wembrel/window/NotchRootView.h"
#include "Wembrel/window/NotchScreens.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace quendle {

class NotchModel;
class NotchWindowController;
class NotchWindowSystem;

// One notch window per screen, all driven by the one notch model: built at
// start, rebuilt for screens that come, go or change, and torn down at the end.
// The panel and cards show on the screen whose notch the pointer visited last.
class NotchWindows : public QObject {
    Q_OBJECT
public:
    NotchWindows(NotchModel &model, NotchScreens &screens, NotchWindowSystem &system,
                 NotchRootView::Parts parts = {}, QObject *parent = nullptr);
    ~NotchWindows() override;

    // Which screens get a window; every screen when unset.
    std::function<bool(const NotchScreenFacts &)> screenFilter;

    // Builds the windows the screens ask for now, keeping unchanged ones.
    void rebuild();
    void tearDownAll();
    // While paused every panel is ordered out.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    QList<NotchWindowController *> controllers() const;
    NotchWindowController *active() const { return m_active; }
    // The keyboard hot key: the window under the pointer, or the first one.
    void toggleKeyboard();

    NotchWindowSystem &system() const { return m_system; }

signals:
    void windowsChanged();

private:
    void activate(NotchWindowController *controller);

    NotchModel &m_model;
    NotchScreens &m_screens;
    NotchWindowSystem &m_system;
    NotchRootView::Parts m_parts;
    QList<NotchWindowController *> m_controllers;
    QPointer<NotchWindowController> m_active;
    bool m_paused = false;
};

} // namespace quendle
