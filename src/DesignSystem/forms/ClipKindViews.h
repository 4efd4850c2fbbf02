#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "WembrelCore/clipboard/ClipDisplayKind.h"
#include "DesignSystem/controls/DSPressButton.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

// The colour of a clip kind, from the clip-type palette.
QColor tint(ClipDisplayKind kind);

// A square tile with a clip kind's symbol on a faint fill of its tint. Decorative.
class DSKindTile : public QWidget {
    Q_OBJECT
public:
    DSKindTile(const QString &symbol, const QColor &tint, double size, QWidget *parent = nullptr);

    double cornerRadius() const;
    // symbolLarge above 28 points, symbol at 28 or less.
    DS::FontToken symbolFont() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_symbol;
    QColor m_tint;
    double m_size;
};

// A rounded colour square, always outlined so a colour equal to the panel shows.
class DSColorSwatch : public QWidget {
    Q_OBJECT
public:
    DSColorSwatch(const QColor &color, double size, QWidget *parent = nullptr);

    double cornerRadius() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_color;
    double m_size;
};

// A small padded text on a rounded fill, at its ideal size: never wraps or truncates.
class DSBadgeBase : public QWidget {
    Q_OBJECT
public:
    QString shownText() const { return m_text; }
    QColor textColor() const { return m_textColor; }
    QColor fillColor() const { return m_fill; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    DSBadgeBase(const QString &text, const QFont &font, const QColor &textColor, const QColor &fill, double hPadding,
                bool capsule, QWidget *parent);
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
    QColor m_textColor;
    QColor m_fill;
    double m_hPadding;
    bool m_capsule;
};

// An upper-case kind name on a faint fill of its tint.
class DSKindBadge : public DSBadgeBase {
    Q_OBJECT
public:
    DSKindBadge(const QString &text, const QColor &tint, QWidget *parent = nullptr);
};

// A monospaced text, unchanged, on a given fill.
class DSCodeBadge : public DSBadgeBase {
    Q_OBJECT
public:
    DSCodeBadge(const QString &text, const QColor &tint, const QColor &fill, QWidget *parent = nullptr);
};

// A count on a dark capsule; skipped by screen readers.
class DSCountBadge : public DSBadgeBase {
    Q_OBJECT
public:
    explicit DSCountBadge(const QString &text, QWidget *parent = nullptr);
};

// A filter chip: optional dot, symbol and count around the title, selected or not.
class DSFilterChip : public DSPressButton {
    Q_OBJECT
public:
    DSFilterChip(const QString &title, const std::optional<QColor> &dot, const std::optional<QString> &symbol,
                 std::optional<int> count, bool selected, double height, bool dense, std::function<void()> action,
                 QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    QColor labelColor() const;
    static QString accessibilityLabel(const QString &title, std::optional<int> count);

    static constexpr double spacing = 5;

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter &painter, const QRectF &content, const QColor &color) override;
    // The owner decides the selection; a click only runs the action.
    void nextCheckState() override {}

private:
    QList<double> partWidths() const;

    QString m_title;
    std::optional<QColor> m_dot;
    std::optional<QString> m_symbol;
    std::optional<int> m_count;
    bool m_selected;
};

} // namespace quendle
