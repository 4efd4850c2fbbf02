#pragma once

#include "WembrelCore/agents/UsageLimits.h"
#include "WembrelCore/design/Brand.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimeZone>
#include <QWidget>

#include <functional>

class QTimer;
class QHBoxLayout;

namespace quendle {

class AILimits;
class DSPressButton;

// What the limit views show for the readings at one instant (pure; tested without a display).
namespace AILimitsViewModel {

struct Input {
    QList<ProviderUsage> usages;
    BurnEstimator burn;
    double staleSeconds = 900;
    bool severalClaudeAccounts = false;
};

struct Card {
    QString rowID;
    Brand brand = Brand::claude;
    QString name;
    bool nameIsAccount = false;
    bool showValue = false;
    QString percentText;
    QString windowText; // "of 5 h"
    double barValue = 0;
    bool warn = false;
    QString paceText;
    QString footer;
    double opacity = 1;
    bool hero = false;
    QString focusID;
    int focusColumn = 0;
    int focusColumns = 1;
    QString focusLabel;
    friend bool operator==(const Card &, const Card &) = default;
};

struct ChipItem {
    QString rowID;
    Brand brand = Brand::claude;
    QString percentText;
    QString windowText;
    bool warn = false;
    friend bool operator==(const ChipItem &, const ChipItem &) = default;
};

inline const QString emptyHint = QStringLiteral(
    "Connect Claude Code\u2019s statusline in Settings \u203A AI Agents to see your 5-hour and weekly limits. "
    "Codex limits appear after its next reply.");

Brand brandOf(AIProviderID provider);
QList<Card> cards(const Input &input, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());
QList<ChipItem> chip(const Input &input, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());
// The bar's filled share: 0 at or below 0, 1 above 1.
double clampedBar(double value);

} // namespace AILimitsViewModel

// The thin capsule bar of a limit card.
class AILimitBar : public QWidget {
    Q_OBJECT
public:
    AILimitBar(double value, const QColor &tint, QWidget *parent = nullptr);
    double value() const { return m_value; }
    QColor tint() const { return m_tint; }
    QSize sizeHint() const override { return {120, 4}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_value;
    QColor m_tint;
};

// One limit card per reading, or a hint when there is none; redrawn with the
// readings and once a minute.
class AILimitsSection : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    explicit AILimitsSection(AILimits *limits, Clock now = {}, QWidget *parent = nullptr);
    // Shows fixed readings (snapshots, tests).
    explicit AILimitsSection(const AILimitsViewModel::Input &input, Clock now = {}, QWidget *parent = nullptr);

    const QList<AILimitsViewModel::Card> &shownCards() const { return m_cards; }
    void refresh();

private:
    void build();
    AILimitsViewModel::Input currentInput() const;

    QPointer<AILimits> m_limits;
    AILimitsViewModel::Input m_fixed;
    Clock m_now;
    QList<AILimitsViewModel::Card> m_cards;
    QTimer *m_tick = nullptr;
};

// The compact chip of marks and percentages that opens the sessions list.
class AILimitsInline : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    AILimitsInline(AILimits *limits, std::function<void()> toggle, Clock now = {}, QWidget *parent = nullptr);
    AILimitsInline(const AILimitsViewModel::Input &input, std::function<void()> toggle, Clock now = {},
                   QWidget *parent = nullptr);

    const QList<AILimitsViewModel::ChipItem> &shownItems() const { return m_items; }
    DSPressButton *button() const { return m_button; }
    void refresh();

private:
    void build();

    QPointer<AILimits> m_limits;
    AILimitsViewModel::Input m_fixed;
    Clock m_now;
    std::function<void()> m_toggle;
    QList<AILimitsViewModel::ChipItem> m_items;
    DSPressButton *m_button = nullptr;
    QHBoxLayout *m_row = nullptr;
};

void registerAILimitsSnapshots();

} // namespace quendle
