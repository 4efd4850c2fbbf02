#pragma once

#include <QWidget>
#include <optional>

#include "DesignSystem/gauges/DataDisplay.h"

namespace quendle {

struct HoverCardContent;

// The small dark card shown beside an element while the pointer rests on it: a
// title, up to four label-value rows and a footnote of up to four lines, 200 to 280
// points wide and as tall as its content.
class DSHoverCard : public QWidget {
    Q_OBJECT
public:
    DSHoverCard(const QString &title, const QList<KeyValueList::Row> &rows, const std::optional<QString> &footnote,
                QWidget *parent = nullptr);
    explicit DSHoverCard(const HoverCardContent &content, QWidget *parent = nullptr);

    void setContent(const QString &title, const QList<KeyValueList::Row> &rows, const std::optional<QString> &footnote);

    QString title() const { return m_title; }
    const QList<KeyValueList::Row> &rows() const { return m_rows; }
    std::optional<QString> footnote() const { return m_footnote; }

    // Where the parts stand at a width.
    struct Layout {
        QRectF title;
        QString shownTitle;
        QList<QRectF> rows;
        QRectF footnote;
        QStringList footnoteLines;
        double height = 0;
    };
    Layout layoutFor(double width) const;
    Layout currentLayout() const { return layoutFor(width()); }

    // The card as drawn while it comes and goes: scaled about its centre and faded.
    void setPresentation(double scale, double opacity);
    double presentedScale() const { return m_scale; }
    double presentedOpacity() const { return m_opacity; }

    // Its shadow, which falls outside the card: the card's container draws it.
    static void paintShadow(QPainter &painter, const QRectF &card, double opacity);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr double minWidth = 200;
    static constexpr double maxWidth = 280;
    static constexpr double padding = 12;
    static constexpr double spacing = 8;
    static constexpr double radius = 12;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_title;
    QList<KeyValueList::Row> m_rows;
    std::optional<QString> m_footnote;
    double m_scale = 1;
    double m_opacity = 1;
};

} // namespace quendle
