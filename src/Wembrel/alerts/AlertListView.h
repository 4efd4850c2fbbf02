#pragma once

#include "WembrelCore/events/InboxLook.h"
#include "DesignSystem/surfaces/NextTurnCall.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace quendle {

class AlertCenter;
class DSButton;
class DSLabel;
class SettingsStore;

// The panel's inbox page: caption, filter chips, the two-click clear and the
// dated sections of the alert history. All it shows comes from the inbox plan;
// what the user chose lives in the alert centre.
class AlertListView : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // An arming (clear or complete) lapses this long after it was set.
    static constexpr int disarmMs = 3000;

    AlertListView(AlertCenter &center, SettingsStore &settings, Clock clock, QWidget *parent = nullptr);

    // What the page shows now, from the centre and the settings.
    InboxLook::Inputs inputs() const;
    const InboxListLook &look() const { return m_look; }
    // Days and clock times follow this zone (the system's by default).
    void setTimeZone(const QTimeZone &zone);

    DSLabel *captionLabel() const { return m_caption; }
    QWidget *emptyState() const { return m_empty; }
    QList<QWidget *> chips() const { return m_chips; }
    DSButton *clearButton() const { return m_clear; }
    QScrollArea *list() const { return m_scroll; }

    // The clear button's step: the first press arms, the second clears what the filter shows.
    void pressClear();
    // Draws again from the current state now (otherwise on the next turn of the loop).
    void rebuild();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void scheduleRebuild();
    void pruneOpenStacks();
    QWidget *buildChipBar();
    QWidget *buildSections();

    AlertCenter &m_center;
    SettingsStore &m_settings;
    Clock m_clock;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    InboxListLook m_look;
    QVBoxLayout *m_layout;
    DSLabel *m_caption;
    QWidget *m_body = nullptr;
    QWidget *m_empty = nullptr;
    QList<QWidget *> m_chips;
    DSButton *m_clear = nullptr;
    QScrollArea *m_scroll = nullptr;
    NextTurnCall m_rebuild{this, [this] { rebuild(); }};
    QTimer m_clearLapse;
    QTimer m_completeLapse;
};

} // namespace quendle
