#pragma once

#include "Wembrel/notch/NotchScheduler.h"
#include "Wembrel/panel/PanelFocusState.h"
#include "WembrelCore/panel/PanelFocus.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace quendle {

// The untyped half of TwoStepDisarm: the pending time-out, the focus subscription
// and the content's disappearance. Owned by the content view.
class TwoStepDisarmBase : public QObject {
    Q_OBJECT
public:
    ~TwoStepDisarmBase() override;

    // The host tells the modifier after it set the armed value; a value equal to
    // the last one seen is not a change.
    void armedChanged();
    bool hasPendingTimeout() const { return m_task && !m_task->isCancelled(); }

protected:
    TwoStepDisarmBase(QWidget *content, PanelFocusState &focus, NotchScheduler *scheduler);
    // Subscribes to focus; the current focus value arrives first.
    void start();

    virtual std::optional<QString> armedStop() const = 0;
    // Remembers the armed value as seen now; true when it differs from the last.
    virtual bool noteArmed() = 0;
    virtual bool isArmed() const = 0;
    // A time-out for the value armed now: clears it when it still holds that value.
    virtual std::function<void()> timeoutForCurrent() = 0;
    virtual void clear() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(const std::optional<QString> &to);
    void cancelTimeout();

    QPointer<PanelFocusState> m_focus;
    NotchScheduler *m_scheduler;
    NotchTaskHandle m_task;
};

// Ends a destructive button's armed state when its second press does not come:
// 3 seconds after arming, or at once when keyboard focus leaves the armed stop.
// It never arms; the host arms, shows the armed look and acts.
template <typename T>
class TwoStepDisarm : public TwoStepDisarmBase {
public:
    struct Binding {
        std::function<std::optional<T>()> get;
        std::function<void(const std::optional<T> &)> set;
    };

    // `scheduler` none: Qt timers.
    TwoStepDisarm(QWidget *content, Binding armed, std::function<QString(const T &)> stopID, PanelFocusState &focus,
                  NotchScheduler *scheduler = nullptr)
        : TwoStepDisarmBase(content, focus, scheduler), m_armed(std::move(armed)), m_stopID(std::move(stopID)),
          m_last(m_armed.get())
    {
        start();
    }

protected:
    std::optional<QString> armedStop() const override
    {
        const auto value = m_armed.get();
        return value ? std::optional<QString>(m_stopID(*value)) : std::nullopt;
    }
    bool noteArmed() override
    {
        const auto now = m_armed.get();
        if (now == m_last)
            return false;
        m_last = now;
        return true;
    }
    bool isArmed() const override { return m_armed.get().has_value(); }
    std::function<void()> timeoutForCurrent() override
    {
        const auto captured = m_armed.get();
        const Binding armed = m_armed;
        QPointer<TwoStepDisarmBase> self(this);
        return [self, armed, captured] {
            if (!self || armed.get() != captured)
                return;
            armed.set(std::nullopt);
            self->armedChanged();
        };
    }
    void clear() override { m_armed.set(std::nullopt); }

private:
    Binding m_armed;
    std::function<QString(const T &)> m_stopID;
    std::optional<T> m_last;
};

// The Bool form for a host whose armed state is a plain flag.
TwoStepDisarm<bool> *twoStepDisarm(QWidget *content, std::function<bool()> get, std::function<void(bool)> set,
                                   const QString &stop, PanelFocusState &focus, NotchScheduler *scheduler = nullptr);

} // namespace quendle
