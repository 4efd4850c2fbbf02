#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "DesignSystem/controls/DSButton.h"
#include "WembrelCore/design/AdaptiveList.h"
#include "WembrelCore/design/TextOverflow.h"

namespace quendle {

class DSTruncatingText;

// The pill under an adaptive list: "+3 more" with a down chevron, or "Show less"
// with an up chevron; read out as the pill's spoken text whatever it shows.
class AdaptivePill : public DSPressButton {
    Q_OBJECT
public:
    AdaptivePill(const AdaptiveFlatLayout::Pill &pill, const std::optional<QString> &title,
                 std::function<void()> action, QWidget *parent = nullptr);

    QString shownTitle() const { return m_title; }
    QString chevron() const { return m_chevron; }

    static constexpr double height = 22;

protected:
    QSizeF labelSize() const override;
    void paintLabel(QPainter &painter, const QRectF &content, const QColor &color) override;

private:
    QString m_title;
    QString m_chevron;
};

// A caption of the pill's height for lists whose hidden rest cannot be opened.
class AdaptivePillNote : public QWidget {
    Q_OBJECT
public:
    explicit AdaptivePillNote(const QString &text, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
};

// A group's clickable header: chevron, name (shortened by its kind) and "· count".
class AdaptiveGroupToggle : public QAbstractButton {
    Q_OBJECT
public:
    AdaptiveGroupToggle(const QString &name, int count, bool open, TextOverflowMode mode, std::function<void()> action,
                        QWidget *parent = nullptr);

    QString chevron() const { return m_chevron; }
    DSTruncatingText *nameText() const { return m_name; }
    QWidget *countText() const { return m_count; }

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QString m_chevron;
    DSTruncatingText *m_name;
    QWidget *m_count;
};

} // namespace quendle
