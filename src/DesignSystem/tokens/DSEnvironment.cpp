#include "DesignSystem/tokens/DSEnvironment.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

#include "DesignSystem/tokens/DSThemed.h"

namespace quendle {

namespace {
QHash<QByteArray, QVariant> &systemDefaults()
{
    static QHash<QByteArray, QVariant> defaults;
    return defaults;
}

void notifySubtree(QWidget *root)
{
    const QEvent::Type type = DSEnvironment::changedEvent();
    QEvent self(type);
    QCoreApplication::sendEvent(root, &self);
    root->update();
    const auto children = root->findChildren<QWidget *>();
    for (QWidget *child : children) {
        QEvent e(type);
        QCoreApplication::sendEvent(child, &e);
        child->update();
    }
}
} // namespace

QEvent::Type DSEnvironment::changedEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void DSEnvironment::set(QWidget *container, const char *key, const QVariant &value)
{
    if (!container)
        return;
    const QVariant old = container->property(key);
    if (old.isValid() && old == value)
        return;
    container->setProperty(key, value);
    notifySubtree(container);
}

void DSEnvironment::unset(QWidget *container, const char *key)
{
    if (!container || !container->property(key).isValid())
        return;
    container->setProperty(key, QVariant());
    notifySubtree(container);
}

QVariant DSEnvironment::value(const QWidget *widget, const char *key)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(key);
        if (v.isValid())
            return v;
    }
    return systemDefaults().value(QByteArray(key));
}

QVariant DSEnvironment::valueAbove(const QWidget *widget, const char *key)
{
    return value(widget ? widget->parentWidget() : nullptr, key);
}

bool DSEnvironment::flag(const QWidget *widget, const char *key)
{
    return value(widget, key).toBool();
}

void DSEnvironment::setSystemDefault(const char *key, const QVariant &value)
{
    systemDefaults().insert(QByteArray(key), value);
}

QColor DS::resolve(const DSThemed &themed, const QWidget *widget)
{
    return themed.color(DSEnvironment::flag(widget, DSEnvironment::notchGlass),
                        DSEnvironment::flag(widget, DSEnvironment::increasedContrast));
}

} // namespace quendle
