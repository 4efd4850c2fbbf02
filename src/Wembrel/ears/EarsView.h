#pragma once

#include "Wembrel/ears/EarsLook.h"
#include "WembrelCore/ears/Activity.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QMenu;

namespace quendle {

class EarContentView;
class SettingsStore;

// The two ears beside the notch for the shown activity (or two activities side
// by side): each ear's content, tint and width, the hover card over the ears
// and each ear's resting-content menu.
class EarsView : public QWidget {
    Q_OBJECT
public:
    // `settings` is the store the ear menus write; none gives no menus.
    EarsView(const Activity &activity, const std::optional<Activity> &second, double notchWidth, double earWidth,
             double rightExtra, bool showsHoverCard, SettingsStore *settings, QWidget *parent = nullptr);

    // New activities: the same identity updates in place, so glyphs keep their state.
    void set(const Activity &activity, const std::optional<Activity> &second);

    // Whether these activities and measures keep this view (same identity and frame).
    bool sameFrame(const Activity &activity, const std::optional<Activity> &second, double notchWidth,
                   double earWidth, double rightExtra, bool showsHoverCard) const;

    const EarsPlan &plan() const { return m_plan; }
    QString identity() const { return m_plan.identity; }
    QWidget *leftEar() const { return m_left; }
    QWidget *rightEar() const { return m_right; }
    EarContentView *leftContent() const { return m_leftContent; }
    EarContentView *rightContent() const { return m_rightContent; }
    bool hasHoverCard() const { return m_hasCard; }

    // The resting-ear menu of one ear (none when menus are off).
    QMenu *buildMenu(bool right, QWidget *parent = nullptr) const;

private:
    void apply();

    Activity m_activity;
    std::optional<Activity> m_second;
    double m_notchWidth;
    double m_earWidth;
    double m_rightExtra;
    bool m_showsHoverCard;
    SettingsStore *m_settings;
    EarsPlan m_plan;
    QWidget *m_left;
    QWidget *m_right;
    EarContentView *m_leftContent;
    EarContentView *m_rightContent;
    bool m_hasCard = false;
};

} // namespace quendle
