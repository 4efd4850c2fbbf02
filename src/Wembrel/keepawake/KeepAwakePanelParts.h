#pragma once

#include "WembrelCore/keepawake/KeepAwakePanelLook.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace quendle {

class DSButton;
class DSLabel;
class PanelFocusState;

QColor keepAwakeColor(KeepAwakeTint tint);

// A block on the card surface: rounded, themed, with an optional 1-point border.
class KeepAwakeCard : public QWidget {
    Q_OBJECT
public:
    explicit KeepAwakeCard(bool stroke = true, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_stroke;
};

// The small upper-case caption above a block.
DSLabel *makeEyebrow(const QString &text, QWidget *parent = nullptr);

// Text that wraps onto at most `lines` lines, from the top leading corner.
class KeepAwakeWrapText : public QWidget {
    Q_OBJECT
public:
    KeepAwakeWrapText(const QString &text, const QFont &font, const QColor &color, int lines, QWidget *parent = nullptr);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    int m_lines;
};

// A small tinted capsule label.
class StatePill : public QWidget {
    Q_OBJECT
public:
    StatePill(const QString &text, const QColor &tint, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QColor tint() const { return m_tint; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_tint;
};

// A capsule with a symbol and a short reading.
class KeepAwakeHeroChip : public QWidget {
    Q_OBJECT
public:
    KeepAwakeHeroChip(const KeepAwakePanelLook::Chip &chip, QWidget *parent = nullptr);
    const KeepAwakePanelLook::Chip &chip() const { return m_chip; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    KeepAwakePanelLook::Chip m_chip;
};

// The four-step strip of the keep-awake story.
class KeepAwakeFlow : public QWidget {
    Q_OBJECT
public:
    KeepAwakeFlow(int active, const QSet<int> &done, const QColor &tint, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    int active() const { return m_active; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int m_active;
    QSet<int> m_done;
    QColor m_tint;
};

// One thing that keeps the machine awake, with its state and an optional Stop.
class HolderRow : public QWidget {
    Q_OBJECT
public:
    HolderRow(const KeepAwakeHolder &holder, int focusRow, std::function<void(KeepAwakeHolder::Stop)> stop,
              PanelFocusState &focus, QWidget *parent = nullptr);
    const KeepAwakeHolder &holder() const { return m_holder; }
    DSButton *stopButton() const { return m_stopButton; }

private:
    KeepAwakeHolder m_holder;
    DSButton *m_stopButton = nullptr;
};

} // namespace quendle
