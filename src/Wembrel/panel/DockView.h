#pragma once

#include "DesignSystem/hovercards/HoverCardContent.h"
#include "WembrelCore/panel/DockItems.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QMenu;

namespace quendle {

class AnimatedValue;
class HoverCardCenter;
class NotchModel;

// What the dock needs besides the notch model; each member may stay empty.
struct DockServices {
    std::function<int()> unread;                           // unread alerts of the history
    std::function<std::optional<QString>()> updateVersion; // a known update's version
    // The Dev card's footnote (failed CI, exited containers, waiting agents), read
    // each time the card is asked for.
    std::function<std::optional<QString>()> devSummary;
    std::function<void()> openPalette;
    std::function<void()> openSettings;
    std::function<void()> showUpdateSettings; // settings on About, at "Updates"
    HoverCardCenter *cards = nullptr;         // none: the shared centre
};

// Draws the dock's chrome in a shape: tint, glass and a 1-point inner border. The
// shadow is drawn by the dock behind the shape.
void paintDockChrome(QPainter &painter, const QPainterPath &shape, const QWidget *widget);

// One button of the surfaces capsule (also the More button): a symbol on a
// capsule that shows selection and hover; it shrinks while pressed.
class DockItemButton : public QAbstractButton {
    Q_OBJECT
public:
    DockItemButton(const QString &symbol, const QString &title, std::function<void()> action,
                   QWidget *parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    QString symbol() const { return m_symbol; }
    QColor symbolColor() const;
    // Fill of the background capsule now; transparent when none draws.
    QColor background() const;
    DockItems::Press currentPress() const;
    // Gives the item a hover card; `card` is asked when built and on entry.
    void setCard(const QString &id, std::function<std::optional<HoverCardContent>()> card,
                 const QString &fallbackHelp, HoverCardCenter *center);
    void refreshCard();
    QSize sizeHint() const override;

    static constexpr double width = 44;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool reduceMotion() const;
    bool cardsOn() const;
    void setHovered(bool hovered);

    QString m_symbol;
    bool m_selected = false;
    bool m_hovered = false;
    AnimatedValue *m_hover;
    QString m_cardID;
    std::function<std::optional<HoverCardContent>()> m_card;
    QString m_fallbackHelp;
    QPointer<HoverCardCenter> m_center;
    bool m_anchored = false;
};

// One row of the overflow capsule: title and symbol on a capsule.
class DockOverflowButton : public QAbstractButton {
    Q_OBJECT
public:
    DockOverflowButton(const DockItems::OverflowItem &item, std::function<void()> action, QWidget *parent = nullptr);
    const DockItems::OverflowItem &item() const { return m_item; }
    bool isHovered() const { return m_hovered; }
    QColor background() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    DockItems::OverflowItem m_item;
    bool m_hovered = false;
};

// One circular button of the utility group, with an optional dot.
class DockUtilityButton : public QAbstractButton {
    Q_OBJECT
public:
    DockUtilityButton(const DockItems::Utility &utility, std::function<void()> action, QWidget *parent = nullptr);
    const DockItems::Utility &utility() const { return m_utility; }
    void setUtility(const DockItems::Utility &utility);
    bool isHovered() const { return m_hovered; }
    QColor symbolColor() const;
    QColor dotColor() const;
    // Where the dot sits, in the button.
    QRectF dotRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool reduceMotion() const;
    DockItems::Utility m_utility;
    bool m_hovered = false;
    AnimatedValue *m_hover;
};

// A capsule of dock chrome holding a row of buttons, 4 points in from its ends.
class DockCapsule : public QWidget {
    Q_OBJECT
public:
    explicit DockCapsule(const QString &accessibleName, QWidget *parent = nullptr);
    QHBoxLayout *row() const { return m_row; }
    // The selection capsule slides to this rectangle (none: no highlight).
    void setHighlight(const std::optional<QRectF> &rect, bool animated);
    std::optional<QRectF> highlight() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QHBoxLayout *m_row;
    std::optional<QRectF> m_highlight;
    AnimatedValue *m_slide;
    double m_fromX = 0;
};

// The row of dock buttons below the open panel: the surfaces capsule (with More
// when surfaces live in the overflow), the three utility buttons and, while the
// overflow menu is open, the capsule of overflow surfaces. It keeps no lasting
// state: every change of the model, the dock settings or the services' values
// rebuilds it from DockItems::plan.
class DockView : public QWidget {
    Q_OBJECT
public:
    DockView(NotchModel &model, DockServices services, QWidget *parent = nullptr);

    const DockItems::Plan &plan() const { return m_plan; }
    // Recomputes the plan; rebuilds the buttons when it changed.
    void refresh();

    QWidget *dockRow() const { return m_row; }
    DockCapsule *surfacesCapsule() const { return m_surfaces; }
    QWidget *utilityGroup() const { return m_utilities; }
    DockCapsule *overflowCapsule() const { return m_overflow; }
    QList<DockItemButton *> surfaceButtons() const { return m_items; }
    DockItemButton *moreButton() const { return m_more; }
    QList<DockOverflowButton *> overflowButtons() const { return m_overflowItems; }
    QList<DockUtilityButton *> utilityButtons() const { return m_utilityButtons; }
    // The context menu of a surface's item and overflow row.
    QMenu *menuFor(Surface surface, QWidget *parent);

    QSize sizeHint() const override;
    // What the dock draws, in its own coordinates: its capsules and round
    // buttons, without the gaps between them.
    QPainterPath outline() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    QList<QPainterPath> partPaths() const;
    void rebuild();
    void reportWidths();
    void runUtility(DockItems::Utility::Action action);
    std::optional<HoverCardContent> cardFor(Surface surface, const std::optional<QString> &shortcut) const;

    NotchModel &m_model;
    DockServices m_services;
    DockItems::Plan m_plan;
    bool m_built = false;
    QWidget *m_row = nullptr;
    DockCapsule *m_surfaces = nullptr;
    QWidget *m_utilities = nullptr;
    DockCapsule *m_overflow = nullptr;
    QList<DockItemButton *> m_items;
    DockItemButton *m_more = nullptr;
    QList<DockOverflowButton *> m_overflowItems;
    QList<DockUtilityButton *> m_utilityButtons;
};

} // namespace quendle
