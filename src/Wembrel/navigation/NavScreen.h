#pragma once

#include "Wembrel/navigation/NavRegistry.h"

#include <QWidget>

namespace quendle {

// One screen of a navigation stack: hosts the content built for its key and
// names the coordinate space its elements report in.
class NavScreen : public QWidget {
    Q_OBJECT
public:
    NavScreen(const NavScreenRef &ref, QWidget *parent = nullptr);

    const NavScreenRef &ref() const { return m_ref; }
    QWidget *content() const { return m_content; }
    void setContent(QWidget *content);

    // A screen that is not the stack's current one is drawn but skipped by
    // screen readers, its whole content with it.
    void setAccessibilityHidden(bool hidden);
    bool isAccessibilityHidden() const;

    // The nearest enclosing screen (the widget itself included) with that ref.
    static NavScreen *find(const QWidget *widget, const NavScreenRef &ref);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    NavScreenRef m_ref;
    QWidget *m_content = nullptr;
};

} // namespace quendle
