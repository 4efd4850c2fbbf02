#pragma once

#include <QWidget>
#include <optional>

namespace quendle {

// A capsule of short text, with a coloured dot before it when a colour is given.
class StatusChip : public QWidget {
    Q_OBJECT
public:
    StatusChip(const QString &text, std::optional<QColor> color, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // Where the dot and the text sit inside the chip.
    QRectF dotRect() const;
    QRectF textRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double height = 24;
    static constexpr double padding = 10;
    static constexpr double dot = 6;
    static constexpr double spacing = 4;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double contentWidth() const;

    QString m_text;
    std::optional<QColor> m_color;
};

// A small tinted capsule with its text in capitals in the tint.
class LivePill : public QWidget {
    Q_OBJECT
public:
    LivePill(const QString &text, const QColor &color, QWidget *parent = nullptr);

    QString shownText() const { return m_text.toUpper(); }
    QSize sizeHint() const override;

    static constexpr double height = 16;
    static constexpr double padding = 6;
    static constexpr double tracking = 0.6;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_color;
};

// A plain coloured dot, 8 points across, skipped by screen readers.
class StatusDot : public QWidget {
    Q_OBJECT
public:
    explicit StatusDot(const QColor &color, QWidget *parent = nullptr);
    void setColor(const QColor &color);
    QSize sizeHint() const override { return {8, 8}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_color;
};

} // namespace quendle
