#pragma once

#include <QWidget>
#include <functional>

#include "DesignSystem/controls/AlertCardModel.h"
#include "WembrelCore/events/AlertCountdown.h"
#include "WembrelCore/notch/AlertCardSize.h"

namespace quendle {

class CountdownRing;
class DSButton;
class DSLabel;
class DSPressButton;
class IconTile;

// One alert card's content, regular (tile, three lines, action buttons) or compact
// (one line). It reports clicks and pointer hover through its callbacks; the
// owner draws the surface behind it and runs the countdown its ring shows.
class AlertCard : public QWidget {
    Q_OBJECT
public:
    AlertCard(const AlertCardModel &model, const AlertCountdown &countdown, AlertCardSize size,
              std::function<void()> onPrimary, std::function<void(int)> onSecondary, std::function<void()> onDismiss,
              std::function<void(bool)> onHoverChange, QWidget *parent = nullptr);
    ~AlertCard() override;

    const AlertCardModel &model() const { return m_model; }
    const AlertCardMetrics &metrics() const { return m_metrics; }
    bool isHovered() const { return m_hovered; }
    void setCountdown(const AlertCountdown &countdown);

    // The card's spoken label: eyebrow, context, headline, detail and chip.
    static QString accessibilityLabel(const AlertCardModel &model);
    // The eyebrow line's context part: two spaces, a middle dot, two spaces, the context.
    static QString contextPart(const AlertCardModel &model);

    // Parts, for layout checks (null when the size or model has none).
    IconTile *tile() const { return m_tile; }
    QWidget *closeButton() const { return m_close; }
    CountdownRing *ring() const { return m_ring; }
    QWidget *topRow() const { return m_topRow; }
    QWidget *textBlock() const { return m_textBlock; }
    QWidget *detailRow() const { return m_detailRow; }
    QWidget *buttonRow() const { return m_buttonRow; }
    QList<DSButton *> buttons() const { return m_buttons; }
    DSPressButton *primaryButton() const { return m_primary; }
    DSLabel *headlineLabel() const { return m_headline; }
    DSLabel *detailLabel() const { return m_detail; }
    DSLabel *countLabel() const { return m_count; }
    QWidget *compactLine() const { return m_compactLine; }

    static constexpr double closeSide = 28;

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    QWidget *buildRegular();
    QWidget *buildCompact();
    QWidget *buildClose();
    DSLabel *buildCount();
    void setHovered(bool hovered);
    void placeRing();

    AlertCardModel m_model;
    AlertCardMetrics m_metrics;
    QColor m_tint;
    std::function<void()> m_onPrimary;
    std::function<void(int)> m_onSecondary;
    std::function<void()> m_onDismiss;
    std::function<void(bool)> m_onHoverChange;
    AlertCountdown m_countdown;
    bool m_hovered = false;

    IconTile *m_tile = nullptr;
    QWidget *m_close = nullptr;
    CountdownRing *m_ring = nullptr;
    QWidget *m_topRow = nullptr;
    QWidget *m_textBlock = nullptr;
    QWidget *m_detailRow = nullptr;
    QWidget *m_buttonRow = nullptr;
    QList<DSButton *> m_buttons;
    DSPressButton *m_primary = nullptr;
    DSLabel *m_headline = nullptr;
    DSLabel *m_detail = nullptr;
    DSLabel *m_count = nullptr;
    QWidget *m_compactLine = nullptr;
};

} // namespace quendle
