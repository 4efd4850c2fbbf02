#include "Wembrel/panel/HomeEditControls.h"

#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/PanelFocusTag.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/tokens/DSColor.h"
#include "WembrelCore/home/HomeKeys.h"

#include <QHBoxLayout>
#include <QPointer>

namespace quendle {

namespace {
constexpr double homeEditButtonHeight = 24;
}

HomeEditControls::HomeEditControls(const PanelContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    connect(&context.model, &NotchModel::homeEditingChanged, this, &HomeEditControls::editingChanged);
    connect(&context.model, &NotchModel::homeGalleryOpenChanged, this, &HomeEditControls::rebuild);
    rebuild();
}

HomeEditControls::~HomeEditControls()
{
    if (m_resetDisarm)
        m_resetDisarm->cancel();
}

void HomeEditControls::editingChanged()
{
    // Leaving edit mode withdraws a pending confirmation.
    if (!m_context.model.homeEditing()) {
        m_confirmReset = false;
        if (m_resetDisarm)
            m_resetDisarm->cancel();
        m_resetDisarm.reset();
    }
    rebuild();
}

void HomeEditControls::pressReset()
{
    NotchModel &model = m_context.model;
    if (!m_confirmReset) {
        m_confirmReset = true;
        if (m_resetDisarm)
            m_resetDisarm->cancel();
        QPointer<HomeEditControls> self(this);
        m_resetDisarm = m_context.scheduler().after(disarmAfter, [self] {
            if (!self)
                return;
            self->m_confirmReset = false;
            self->rebuild();
        });
    } else {
        m_confirmReset = false;
        model.withAnimation(model.animation(MotionPreset::navigate), [&model] {
            model.saveHomeLayout(Keys::homeWidgets.defaultValue, Keys::homeWidgetSizes.defaultValue);
        });
    }
    rebuild();
}

void HomeEditControls::rebuild()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    while (QLayoutItem *item = row->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_buttons.clear();
    NotchModel &model = m_context.model;
    m_items = HomeEditControlsPlan::items(model.homeEditing(), model.homeGalleryOpen(), m_confirmReset);
    using K = HomeEditControlsPlan::Kind;
    for (const HomeEditControlsPlan::Item &item : std::as_const(m_items)) {
        QAbstractButton *button = nullptr;
        std::function<void()> action;
        switch (item.kind) {
        case K::edit:
            action = [&model] { model.setHomeEditing(); };
            button = new DSIconButton(item.text, item.help, false, 28, action);
            break;
        case K::reset: {
            QPointer<HomeEditControls> self(this);
            action = [self] {
                if (self)
                    QMetaObject::invokeMethod(self, &HomeEditControls::pressReset, Qt::QueuedConnection);
            };
            const DSPressStyle style = DSPressStyle::of(
                item.destructive ? DSPressStyle::Kind::destructive : DSPressStyle::Kind::plain, homeEditButtonHeight, false);
            button = new DSButton(item.text, std::nullopt, style, action);
            break;
        }
        case K::gallery:
            action = [&model] { model.setHomeGalleryOpen(!model.homeGalleryOpen()); };
            button = new DSButton(QString(), item.text,
                                  DSPressStyle::of(DSPressStyle::Kind::secondary, homeEditButtonHeight, false), action);
            break;
        case K::done:
            action = [&model] { model.endHomeEditing(); };
            button = new DSButton(item.text, std::nullopt,
                                  DSPressStyle::primary(DS::Color::accentFill, homeEditButtonHeight, false), action);
            break;
        }
        button->setToolTip(item.help.isEmpty() ? item.text : item.help);
        button->setAccessibleName(item.kind == K::gallery ? item.help : item.text);
        if (!item.focusID.isEmpty()) {
            PanelFocusEntry entry;
            entry.item = {item.focusID, item.slot};
            entry.activate = action;
            PanelFocusTag::attach(button, entry);
        }
        m_buttons.append(button);
        row->addWidget(button);
    }
}

} // namespace quendle
