#pragma once

#include <QWidget>
#include <functional>

namespace quendle {

// Something drawn past a widget's edge (a corner badge, a status dot) without
// changing the widget's layout size: it lives beside the host in the host's parent
// and follows the host's position and visibility. It takes no clicks.
class Overhang : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    // `rect` is in the host's coordinates and may reach outside it.
    Overhang(QWidget *host, const QRectF &rect, Painter painter);

    QRectF rectInHost() const { return m_rect; }
    void setRectInHost(const QRectF &rect)
    {
        m_rect = rect;
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    void follow();

    QWidget *m_host;
    QRectF m_rect;
    Painter m_painter;
};

} // namespace quendle
