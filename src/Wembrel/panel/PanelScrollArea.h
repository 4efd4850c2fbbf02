#pragma once

#include "Wembrel/notch/NotchScheduler.h"
#include "WembrelCore/panel/PanelScroll.h"

#include <QPointer>
#include <QScrollArea>
#include <QUuid>

#include <optional>

class QPropertyAnimation;

namespace quendle {

class NotchModel;

// The panel's one vertical scroll container: fades an edge while more content
// lies beyond it, shows a thin knob while scrolling, scrolls by keys and to the
// focused row, and keeps its offset in the notch model under its key.
class PanelScrollArea : public QWidget {
    Q_OBJECT
public:
    PanelScrollArea(const QString &key, NotchModel &model, bool managed, double bleed, QWidget *content,
                    NotchScheduler &scheduler, QWidget *parent = nullptr);
    ~PanelScrollArea() override;

    const QString &key() const { return m_key; }
    // Key, "#" and the instance id: the area's name in the model's scrollable set.
    QString identity() const;
    QWidget *content() const;
    QScrollArea *scrollArea() const { return m_area; }

    bool scrolls() const;
    const PanelScrollGeometry &geometry() const { return m_geometry; }
    const PanelScrollFade::Edges &edges() const { return m_edges; }
    bool indicatorShown() const { return m_indicatorShown; }
    // The knob as drawn now; none when not drawn.
    std::optional<PanelScrollIndicator::Knob> knob() const;

    // Measures the geometry again and handles a change.
    void measure();
    void scrollTo(double offset, bool animated);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void geometryChanged(const PanelScrollGeometry &next);
    void flashKnob();
    void applyMask();
    void placeKnob();
    void scrollCommand(PanelScrollKeys::Key key);
    void focusMoved(const std::optional<QString> &id);

    QString m_key;
    NotchModel &m_model;
    // A view torn down after its model (a snapshot's, at exit) must not reach into it.
    QPointer<NotchModel> m_modelAlive;
    bool m_managed;
    double m_bleed;
    NotchScheduler &m_scheduler;
    QScrollArea *m_area;
    QWidget *m_knob;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    PanelScrollGeometry m_geometry;
    PanelScrollFade::Edges m_edges;
    bool m_indicatorShown = false;
    NotchTaskHandle m_hideTask;
    QUuid m_instance = QUuid::createUuid();
    std::optional<double> m_pendingRestore;
};

// The entrance fade-and-rise of a view: armed, it starts transparent and
// `rise` points lower and springs into place after `delay`; unarmed, it shows at once.
namespace StaggerIn {
void apply(QWidget *widget, double delay, double duration, double rise, bool armed);
}

// The fade-and-drop that follows a shown flag: 4 points lower while hidden
// (no drop when reduced).
namespace RowReveal {
struct Look {
    double opacity = 1;
    double offsetY = 0;
    friend bool operator==(const Look &, const Look &) = default;
};
Look look(bool shown, bool reduce);
double response(bool reduce);
void apply(QWidget *widget, bool shown, bool animated, double delay, bool reduce);
} // namespace RowReveal

} // namespace quendle
