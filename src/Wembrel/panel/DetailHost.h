#pragma once

#include "Wembrel/panel/PanelHooks.h"

#include <QPointer>
#include <QWidget>

namespace quendle {

class HeroBackdrop;
class SettingObserver;

// Turns a detail route id into its page: a special page of another feature,
// the module's own view, or the card that turns the module on. Keeps the page
// at the model's height for the route over the hero backdrop of its owner.
class DetailHost : public QWidget {
    Q_OBJECT
public:
    DetailHost(const QString &id, const QString &owner, const PanelContext &context, QWidget *parent = nullptr);

    const QString &id() const { return m_id; }
    DetailRoutes::Page page() const { return m_page; }
    QWidget *pageWidget() const { return m_pageWidget; }
    HeroBackdrop *backdrop() const { return m_backdrop; }

    // The page title of a route id, from the pages' own title sources.
    static QString title(const QString &id, const PanelContext &context);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *makePage();

    QString m_id;
    QString m_owner;
    PanelContext m_context;
    DetailRoutes::Page m_page = DetailRoutes::Page::turnOn;
    HeroBackdrop *m_backdrop;
    QPointer<QWidget> m_pageWidget;
    SettingObserver *m_switch;
};

} // namespace quendle
