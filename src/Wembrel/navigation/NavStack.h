#pragma once

#include "Wembrel/navigation/NavRegistry.h"
#include "Wembrel/navigation/NavSource.h"
#include "WembrelCore/navigation/NavMotion.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace quendle {

class NavScreen;

// Shows the screen for its key; while a navigation is in flight it shows the
// outer and the inner screen together, each with the look the motion rules give
// it, and behind the outer one the card that grows from the tapped container.
// Every screen's frame goes into the panel's registry.
class NavStack : public QWidget {
    Q_OBJECT
public:
    using Content = std::function<QWidget *(const QString &key)>;
    using Extent = std::function<double(const QString &key)>;

    explicit NavStack(NavSource *source, QWidget *parent = nullptr);
    ~NavStack() override;

    void setContent(Content content);
    void setWidthFor(Extent width);
    void setHeightFor(Extent height);
    void setKey(const QString &key);
    const QString &key() const { return m_key; }

    int stackID() const { return m_memo.id(); }
    // The keys shown now, outer first.
    QStringList shownKeys() const;
    NavScreen *screen(const QString &key) const;

    struct ScreenLook {
        NavLook look;
        QPointF anchor{0.5, 0.5};
    };
    ScreenLook lookOf(const QString &key) const;

    struct Fill {
        QRectF rect; // stack coordinates
        double radius = 0;
        double opacity = 0;
    };
    // The container card drawn behind the outer screen, when it is drawn.
    std::optional<Fill> fill() const { return m_fill; }

    // Re-reads the navigation and rebuilds the screens.
    void evaluate();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown {
        QString key;
        NavScreen *screen = nullptr;
        std::optional<NavFlight> flight;
        ScreenLook look;
    };

    void layoutScreens();
    void applyLooks();
    NavScreenRef refOf(const QString &key) const { return NavScreenRef{m_memo.id(), key}; }

    QPointer<NavSource> m_source;
    NavMemo m_memo;
    Content m_content;
    Extent m_width;
    Extent m_height;
    QString m_key;
    bool m_hasKey = false;
    QList<Shown> m_shown;
    std::weak_ptr<NavRegistry> m_registry;
    std::optional<Fill> m_fill;
    std::optional<NavPair> m_shownPair;
    bool m_evaluating = false;
};

} // namespace quendle
