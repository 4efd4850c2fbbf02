#include "Wembrel/ears/EarsView.h"

#include "DesignSystem/hovercards/HoverCardTrigger.h"
#include "Wembrel/ears/EarContentView.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>

#include <cmath>

namespace quendle {

namespace {

// One ear's frame: the whole rectangle answers the pointer once it has a menu.
class EarFrame : public QWidget {
public:
    EarFrame(const EarsView *ears, bool right, QWidget *parent) : QWidget(parent), m_ears(ears), m_right(right) {}

protected:
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (QMenu *menu = m_ears->buildMenu(m_right, this)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(event->globalPos());
            event->accept();
            return;
        }
        event->ignore();
    }

private:
    const EarsView *m_ears;
    bool m_right;
};

} // namespace

EarsView::EarsView(const Activity &activity, const std::optional<Activity> &second, double notchWidth,
                   double earWidth, double rightExtra, bool showsHoverCard, SettingsStore *settings, QWidget *parent)
    : QWidget(parent), m_activity(activity), m_second(second), m_notchWidth(notchWidth), m_earWidth(earWidth),
      m_rightExtra(rightExtra), m_showsHoverCard(showsHoverCard), m_settings(settings)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_plan = EarsPlan::make(activity, second, notchWidth, earWidth, rightExtra, showsHoverCard);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);

    m_left = new EarFrame(this, false, this);
    auto *leftRow = new QHBoxLayout(m_left);
    leftRow->setContentsMargins(12, 0, 0, 0);
    m_leftContent = new EarContentView(m_plan.left, m_plan.leftTint, true);
    leftRow->addWidget(m_leftContent, 0, Qt::AlignLeft | Qt::AlignVCenter);
    leftRow->addStretch(1);
    row->addWidget(m_left);

    row->addSpacing(0);
    auto *gap = new QWidget(this);
    gap->setAttribute(Qt::WA_TransparentForMouseEvents);
    gap->setObjectName(QStringLiteral("earsGap"));
    row->addWidget(gap);

    m_right = new EarFrame(this, true, this);
    auto *rightRow = new QHBoxLayout(m_right);
    rightRow->setContentsMargins(0, 0, 12, 0);
    rightRow->addStretch(1);
    m_rightContent = new EarContentView(m_plan.right, m_plan.rightTint, m_plan.rightLyricBars);
    rightRow->addWidget(m_rightContent, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_right);
    row->addStretch(1);

    m_left->setFixedWidth(int(std::round(m_plan.leftWidth)));
    gap->setFixedWidth(int(std::round(m_plan.gap)));
    m_right->setFixedWidth(int(std::round(m_plan.rightWidth)));

    // The card shows the main activity's detail, read when it opens.
    if (m_plan.hoverCard && EarCardLook::make(activity)) {
        m_hasCard = true;
        hoverCard(this, QStringLiteral("ear"), [this] {
            const auto look = EarCardLook::make(m_activity);
            return look ? HoverCardContent(look->title, {}, look->footnote) : HoverCardContent(QString());
        });
    }
    if (!m_plan.menus) {
        // Without menus the ears let the pointer through to the notch.
        m_left->setContextMenuPolicy(Qt::NoContextMenu);
        m_right->setContextMenuPolicy(Qt::NoContextMenu);
        if (!m_hasCard)
            setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void EarsView::set(const Activity &activity, const std::optional<Activity> &second)
{
    m_activity = activity;
    m_second = second;
    apply();
}

bool EarsView::sameFrame(const Activity &activity, const std::optional<Activity> &second, double notchWidth,
                         double earWidth, double rightExtra, bool showsHoverCard) const
{
    const QString identity = second ? activity.id + u'|' + second->id : activity.id;
    return identity == m_plan.identity && notchWidth == m_notchWidth && earWidth == m_earWidth &&
           rightExtra == m_rightExtra && showsHoverCard == m_showsHoverCard;
}

void EarsView::apply()
{
    m_plan = EarsPlan::make(m_activity, m_second, m_notchWidth, m_earWidth, m_rightExtra, m_showsHoverCard);
    m_leftContent->set(m_plan.left, m_plan.leftTint, true);
    m_rightContent->set(m_plan.right, m_plan.rightTint, m_plan.rightLyricBars);
}

QMenu *EarsView::buildMenu(bool right, QWidget *parent) const
{
    if (!m_plan.menus || !m_settings)
        return nullptr;
    SettingsStore *settings = m_settings;
    const SettingKey<RestingEarContent> *key = right ? &Keys::restingRight : &Keys::restingLeft;
    const QString title = right ? EarMenuLook::rightTitle : EarMenuLook::leftTitle;
    auto *menu = new QMenu(parent);
    QMenu *picker = menu->addMenu(title);
    auto *group = new QActionGroup(picker);
    const RestingEarContent current = settings->value(*key);
    for (const RestingEarContent option : RestingEarContents::pickerOptions(current)) {
        QAction *action = picker->addAction(quendle::title(option));
        action->setCheckable(true);
        action->setChecked(option == current);
        action->setData(enumName(option));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [settings, key, option] { settings->setValue(*key, option); });
    }
    QAction *resting = menu->addAction(EarMenuLook::showResting);
    resting->setCheckable(true);
    resting->setChecked(settings->value(Keys::showRestingEars));
    QObject::connect(resting, &QAction::toggled, menu,
                     [settings](bool on) { settings->setValue(Keys::showRestingEars, on); });
    menu->addSeparator();
    QAction *reset = menu->addAction(EarMenuLook::resetTitle(title));
    QObject::connect(reset, &QAction::triggered, menu, [settings, key] { settings->reset(*key); });
    return menu;
}

} // namespace quendle
