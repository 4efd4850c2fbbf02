#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

namespace quendle {

// One piece of meta data: a tiny symbol and a short text in one tint, bare or on a
// filled capsule. Always its ideal size.
class DSMetaChip : public QWidget {
    Q_OBJECT
public:
    DSMetaChip(const QString &text, const QString &symbol, const QColor &tint, const std::optional<QColor> &fill,
               QWidget *parent = nullptr);

    QRectF symbolRect() const;
    QRectF textRect() const;
    double horizontalPadding() const { return m_fill ? 8 : 0; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;

    static constexpr double spacing = 4;
    static constexpr double verticalPadding = 1;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double symbolSide() const;
    double contentHeight() const;

    QString m_text;
    QString m_symbol;
    QColor m_tint;
    std::optional<QColor> m_fill;
};

// A green pill with a check mark confirming a finished action.
class DSDonePill : public QWidget {
    Q_OBJECT
public:
    explicit DSDonePill(const QString &text, QWidget *parent = nullptr);

    QRectF symbolRect() const;
    QRectF textRect() const;
    QString text() const { return m_text; }

    QSize sizeHint() const override;

    static constexpr double pillHeight = 24;
    static constexpr double padding = 10;
    static constexpr double spacing = 4;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double symbolSide() const;

    QString m_text;
};

} // namespace quendle
