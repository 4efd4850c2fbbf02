#pragma once

#include "WembrelCore/audio/AccessoryBatteryReading.h"
#include "WembrelCore/vitals/ChargeState.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace quendle {

class AnimatedValue;
class LevelBars;

// Whether the snapshot export is drawing: glyphs then show their settled state.
namespace EarSnapshot {
inline constexpr const char *environmentKey = "earsSnapshotRendering";
bool rendering(const QWidget *widget);
} // namespace EarSnapshot

// The current lyric line; when it is wider than its box and lasts long enough it
// glides once to its end, arriving 0.6 s before the line is over.
class LyricMarquee : public QWidget {
    Q_OBJECT
public:
    LyricMarquee(const QString &line, double seconds, QWidget *parent = nullptr);

    // A new line swaps in over 0.22 s; the same text again changes nothing.
    void setLine(const QString &line, double seconds);
    QString shown() const { return m_shown; }
    double offset() const;
    double targetOffset() const;
    double textWidth() const { return m_textWidth; }
    double boxWidth() const { return m_boxWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    void tryScroll();

    QString m_line;
    double m_seconds = 0;
    QString m_shown;
    QString m_leaving;
    double m_textWidth = 0;
    double m_boxWidth = 0;
    bool m_measured = false;
    AnimatedValue *m_offset;
    AnimatedValue *m_swap;
};

// A battery outline with a fill that grows once when it comes on screen, and a
// bolt while charging.
class ChargeGlyph : public QWidget {
    Q_OBJECT
public:
    ChargeGlyph(int percent, ChargeState state, QWidget *parent = nullptr);

    void set(int percent, ChargeState state);
    double level() const;
    int percent() const { return m_percent; }
    ChargeState state() const { return m_state; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    int m_percent;
    ChargeState m_state;
    bool m_started = false;
    AnimatedValue *m_level;
};

// The batteries of earbuds, their case or headphones, shrinking to fit.
class BudsLevels : public QWidget {
    Q_OBJECT
public:
    BudsLevels(const AccessoryBatteryReading &reading, const QString &model, QWidget *parent = nullptr);

    // 0: every item with battery icons, 1: without icons, 2: without the case.
    int form() const;
    static double formWidth(const AccessoryBatteryReading &reading, const QString &model, int form);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AccessoryBatteryReading m_reading;
    QString m_model;
};

// A 16-point ring that fills once over `seconds`.
class HoldRing : public QWidget {
    Q_OBJECT
public:
    HoldRing(double seconds, const QColor &tint, QWidget *parent = nullptr);

    double filled() const;
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    double m_seconds;
    QColor m_tint;
    bool m_started = false;
    AnimatedValue *m_filled;
};

// Audio level bars that move while a notch is visible on an awake screen, or
// fixed bars when a preview says so.
class AnimatedBars : public QWidget {
    Q_OBJECT
public:
    // The environment value of previews: true or false fixes the bars.
    static constexpr const char *previewKey = "previewBars";

    AnimatedBars(const QColor &color, QWidget *parent = nullptr);

    bool isAnimating() const;
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    void reconcile();

    QColor m_color;
    LevelBars *m_bars;
};

} // namespace quendle
