#pragma once

#include "Wembrel/window/NotchRootLayout.h"

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;

namespace quendle {

class AlertCard;
class AnimatedValue;
class HoverCardLayer;
class LinkedHoverCenter;
class NavRegistry;
class NotchModel;
class NotchSurfaceBackground;
class SettingObserver;
class SettingsStore;
struct Activity;

// The content of a notch window: the silhouette hanging from the top of the
// screen and whatever the notch shows in it (nothing, the ears, an alert card or
// the open panel with the dock below), with the click-hint and charging rims.
class NotchRootView : public QWidget {
    Q_OBJECT
public:
    // The views other parts of the app provide; each may stay empty.
    struct Parts {
        std::function<QWidget *()> panel;
        std::function<QWidget *()> dock;
        std::function<QWidget *(const Activity &current, const std::optional<Activity> &second)> ears;
        // Files, images or text dropped on the notch; answers whether they were taken.
        std::function<bool(const QMimeData *)> drop;
        std::function<void(const QString &page, const QString &anchor)> showSettings;
    };

    NotchRootView(NotchModel &model, SettingsStore &settings, Parts parts, LinkedHoverCenter *hover,
                  QWidget *parent = nullptr);
    ~NotchRootView() override;

    // A window that is not where the user works shows the notch at rest: no
    // panel and no card, the ears at most.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    const NotchRootLayout &layout() const { return m_layout; }
    // The silhouette as drawn now (mid-animation included), in this widget.
    QRectF currentBodyRect() const;
    std::optional<QRectF> currentDockRect() const;
    // Everything drawn: body, dock and, while raised and asked for (a
    // compositor blends it), room for the shadow.
    QRegion drawnRegion(bool withShadow = false) const;
    QWidget *contentWidget() const { return m_contentWidget; }
    AlertCard *card() const { return m_card; }
    QWidget *dock() const { return m_dock; }
    // The hover cards of everything in this window are drawn here.
    HoverCardLayer *hoverLayer() const { return m_hoverLayer; }
    const std::shared_ptr<NavRegistry> &navRegistry() const { return m_navRegistry; }

    // Seconds the open panel and the dock wait before they come in.
    static constexpr double panelDelay = 0.08;
    static constexpr double dockDelay = 0.06;

    // The rim style forced by WEMBREL_RIM, read once per process.
    static std::optional<int> rimOverride();

signals:
    // The drawn region changed (for the window's shape without a compositor).
    void drawnRegionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    NotchRootLayout::Inputs inputs() const;
    void refresh();
    void rebuildContent();
    void place();
    void applyEnvironment();
    QWidget *buildCard();
    enum class Arrival { panel, dock, ears, card };
    void enter(QWidget *widget, Arrival arrival);
    void leave(QWidget *widget, Arrival arrival);

    NotchModel &m_model;
    SettingsStore &m_settings;
    // The settings the window's environment shows: theme, glass level, reduced effects.
    SettingObserver *m_environmentSettings = nullptr;
    Parts m_parts;
    QPointer<LinkedHoverCenter> m_hover;
    std::shared_ptr<NavRegistry> m_navRegistry;
    bool m_active = true;

    NotchRootLayout m_layout;
    NotchRootLayout m_from;
    AnimatedValue *m_progress;
    std::optional<QString> m_cardID;
    NotchRootLayout::Content m_builtContent = NotchRootLayout::Content::empty;
    bool m_built = false;
    bool m_expandedAtBuild = false;

    NotchSurfaceBackground *m_background = nullptr;
    QWidget *m_contentHost = nullptr;
    QWidget *m_contentWidget = nullptr;
    AlertCard *m_card = nullptr;
    QWidget *m_dock = nullptr;
    QWidget *m_rims = nullptr;
    HoverCardLayer *m_hoverLayer = nullptr;
};

} // namespace quendle
