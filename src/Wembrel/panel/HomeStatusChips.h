#pragma once

#include "Wembrel/panel/PanelHooks.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace quendle {

class DSLabel;
class DSSymbol;

// The pill button of the Home header: a symbol and a short label in one tint,
// filled when it has a fill colour, else drawn as a chip.
class HomeHeaderPill : public QWidget {
    Q_OBJECT
public:
    HomeHeaderPill(const QString &symbol, const QColor &tint, const std::optional<QColor> &fill, const QString &help,
                   std::function<void()> action, const QString &label, QWidget *parent = nullptr);

    QAbstractButton *button() const { return m_button; }
    DSLabel *label() const { return m_label; }
    DSSymbol *symbol() const { return m_symbol; }
    QColor tint() const { return m_tint; }
    bool filled() const { return m_filled; }

private:
    QAbstractButton *m_button;
    DSSymbol *m_symbol;
    DSLabel *m_label;
    QColor m_tint;
    bool m_filled;
};

// The row of status items right of the greeting: the chips features contribute
// (running servers, keep-awake), a known update and always the notifications
// pill that opens the inbox.
class HomeStatusChips : public QWidget {
    Q_OBJECT
public:
    explicit HomeStatusChips(const PanelContext &context, QWidget *parent = nullptr);

    const QList<QWidget *> &contributedChips() const { return m_contributed; }
    HomeHeaderPill *updatePill() const { return m_update; }
    HomeHeaderPill *notificationsPill() const { return m_notifications; }

    // Reads the sources again.
    void refresh();

private:
    PanelContext m_context;
    QList<QWidget *> m_contributed;
    HomeHeaderPill *m_update = nullptr;
    HomeHeaderPill *m_notifications = nullptr;
};

} // namespace quendle
