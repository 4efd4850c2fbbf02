#pragma once

#include "WembrelCore/hotkeys/HotkeyBinder.h"

#include <QHash>
#include <QStringList>

namespace quendle {

// Remembers which global hot keys are bound and can press them.
class FakeHotkeyBinder : public HotkeyBinder {
public:
    void bind(const QString &id, const KeyCombo &combo, std::function<void()> handler) override
    {
        m_bound.insert(id, {combo, std::move(handler)});
        log.append(QStringLiteral("bind ") + id);
    }
    void unbind(const QString &id) override
    {
        m_bound.remove(id);
        log.append(QStringLiteral("unbind ") + id);
    }

    bool isBound(const QString &id) const { return m_bound.contains(id); }
    KeyCombo combo(const QString &id) const { return m_bound.value(id).combo; }
    // Runs the handler as the hot key would.
    bool press(const QString &id)
    {
        const auto it = m_bound.constFind(id);
        if (it == m_bound.constEnd())
            return false;
        const auto handler = it->handler;
        handler();
        return true;
    }

    QStringList log;

private:
    struct Binding {
        KeyCombo combo;
        std::function<void()> handler;
    };
    QHash<QString, Binding> m_bound;
};

} // namespace quendle
