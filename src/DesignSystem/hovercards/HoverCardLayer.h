#pragma once

#include "DesignSystem/surfaces/NextTurnCall.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace quendle {

class AnimatedValue;
class DSHoverCard;
class HoverCardCenter;
struct HoverCardContent;

// Draws the centre's visible card beside its anchor, inside the layer's own area.
// Laid once over the whole notch content; it never takes the pointer, so the card
// never steals the hover from the element beneath it.
class HoverCardLayer : public QWidget {
    Q_OBJECT
public:
    // `axisAnchors` centre their card on the layer's middle; ids starting with one of
    // `abovePrefixes` open upwards when there is room.
    HoverCardLayer(HoverCardCenter *center, const QSet<QString> &axisAnchors, const QStringList &abovePrefixes,
                   QWidget *parent = nullptr);
    ~HoverCardLayer() override;

    // The card's place as the placement rule gives it; none when no card is drawn.
    std::optional<QRectF> placedRect() const { return m_placed; }
    // The card as it stands now (moving, coming or going); null when none is drawn.
    DSHoverCard *card() const { return m_card; }
    bool isShowingCard() const { return m_placed.has_value(); }
    // Whether an id opens upwards.
    bool prefersAbove(const QString &id) const;

    static constexpr double cardWidth = 240;

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleRefresh();
    void refresh();
    void follow(QWidget *anchor);
    void present();
    bool reduceMotion() const;

    QPointer<HoverCardCenter> m_center;
    QSet<QString> m_axisAnchors;
    QStringList m_abovePrefixes;
    DSHoverCard *m_card;
    AnimatedValue *m_x;
    AnimatedValue *m_y;
    AnimatedValue *m_presence;
    std::optional<QRectF> m_placed;
    QPointer<QWidget> m_anchor;
    NextTurnCall m_refresh{this, [this] { refresh(); }};
};

// Lays a hover-card layer over a view, filling it and kept on top, fed by the shared
// centre. The application installs it once over the notch's root content.
HoverCardLayer *hoverCardLayer(QWidget *root, const QSet<QString> &axisAnchors, const QStringList &abovePrefixes,
                               HoverCardCenter *center = nullptr);

} // namespace quendle
