#pragma once

#include "WembrelCore/home/HomeCanvas.h"
#include "WembrelCore/hotkeys/ShortcutGuide.h"
#include "WembrelCore/panel/ShortcutCardPlacement.h"

#include <QAbstractButton>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace quendle {

class FeatureHealth;
class ModuleRegistry;
class NotchModel;
class PanelFocusable;

// The callout outline: a rounded rectangle with an arrow on its top edge whose
// tip is held clear of the corners.
QPainterPath calloutShape(const QRectF &rect, double arrowX, double arrow, double radius);

// What the card reads besides the notch model; every member may stay empty.
struct ShortcutCardSources {
    // The guide's groups for a place and panel facts, already turned into key caps.
    std::function<QList<ShortcutGuide::Resolved>(const ShortcutGuide::Context &, const ShortcutGuide::State &)>
        resolve;
    ModuleRegistry *registry = nullptr;
    FeatureHealth *health = nullptr;
    // Opens the settings on the shortcuts page at "Global shortcuts".
    std::function<void()> showShortcutSettings;
};

// One key cap: the text on a rounded tile, at least 22 wide and 20 high.
class Keycap : public QWidget {
    Q_OBJECT
public:
    explicit Keycap(const QString &text, QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_text;
};

// The card: header, the groups of lines with their key caps (in a scroll area when
// cut short) and the footer; drawn in a callout pointing at the button.
class ShortcutCardView : public QWidget {
    Q_OBJECT
public:
    ShortcutCardView(const ShortcutGuide::Context &context, const QList<ShortcutGuide::Resolved> &sections,
                     double height, double full, double arrowX, NotchModel &model,
                     std::function<void()> showShortcutSettings = {}, QWidget *parent = nullptr);

    double arrowX() const { return m_arrowX; }
    QPainterPath shape() const;
    // The scroll area around the list; none when the whole card fits.
    QScrollArea *scroller() const { return m_scroller; }
    QAbstractButton *changeButton() const { return m_change; }

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    ShortcutGuide::Context m_context;
    double m_arrowX;
    NotchModel &m_model;
    QScrollArea *m_scroller = nullptr;
    QAbstractButton *m_change = nullptr;
};

// The layer over the panel that shows the card under the keyboard button while
// it is open for the screen on show; a tap beside the card closes it.
class ShortcutCardLayer : public QWidget {
    Q_OBJECT
public:
    // `panel` is where the card's button is looked for (the anchor).
    ShortcutCardLayer(NotchModel &model, QWidget *panel, ShortcutCardSources sources, QWidget *parent = nullptr);

    static ShortcutGuide::State guideState(NotchModel &model, const ShortcutCardSources &sources);
    static QList<ShortcutGuide::Resolved> sections(const ShortcutGuide::Context &context, NotchModel &model,
                                                   const ShortcutCardSources &sources);
    static double fullHeight(const ShortcutGuide::Context &context, NotchModel &model,
                             const ShortcutCardSources &sources);

    ShortcutCardView *card() const { return m_card; }
    std::optional<ShortcutCardPlacement::Placement> placement() const { return m_placement; }
    // Rebuilds the card from the model's state.
    void refresh();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    NotchModel &m_model;
    QPointer<QWidget> m_panel;
    ShortcutCardSources m_sources;
    ShortcutCardView *m_card = nullptr;
    std::optional<ShortcutCardPlacement::Placement> m_placement;
    std::optional<double> m_lastFull;
};

// The small keyboard button that opens and closes the card. While the card is open
// it stands as the card's anchor; with a slot it is a keyboard stop.
class ShortcutCardButton : public QWidget {
    Q_OBJECT
public:
    enum class Style { inlineIcon, circle };

    ShortcutCardButton(NotchModel &model, Style style, const std::optional<HomeCanvas::Slot> &slot,
                       QWidget *parent = nullptr);

    bool isOpen() const;
    void toggle();
    QAbstractButton *button() const { return m_button; }
    PanelFocusable *focusable() const { return m_focusable; }
    // Tile fill of the inline look now (clear when none).
    QColor tileFill() const;

    static const QString help;

private:
    NotchModel &m_model;
    Style m_style;
    QAbstractButton *m_button;
    PanelFocusable *m_focusable = nullptr;
};

// The bounds of the open card's button in `root`'s coordinates: the last shown
// button under `root` whose card is open wins.
std::optional<QRectF> shortcutAnchor(const QWidget *root);

} // namespace quendle
