#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <optional>

class QWidget;

namespace quendle {

// Keeps a list's hovered row right when rows move under a pointer that stands
// still (scrolling, rows added or removed): whenever a row's frame changes, it asks
// where the pointer really is and sets the hovered id to the row under it.
namespace DSHoverRows {
using Frames = QList<QPair<QString, QRectF>>;
// The id of a row whose frame contains the point.
std::optional<QString> row(QPointF at, const Frames &frames);
} // namespace DSHoverRows

class HoverRowsTracker : public QObject {
    Q_OBJECT
public:
    using Binding = std::function<std::optional<QString>()>;
    using Setter = std::function<void(const std::optional<QString> &)>;

    HoverRowsTracker(QWidget *list, Binding hovered, Setter setHovered);

    // A row publishes its frame under its id; a later row with the same id wins.
    void addRow(const QString &id, QWidget *row);
    void removeRow(QWidget *row);
    DSHoverRows::Frames frames() const;
    // Where the pointer is in the list's coordinates; none when the list has no
    // visible window or the pointer is outside it. Tests replace it.
    std::function<std::optional<QPointF>()> pointerLocation;
    // Re-reads the pointer after the frames changed.
    void framesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_list;
    Binding m_hovered;
    Setter m_setHovered;
    QList<QPair<QString, QPointer<QWidget>>> m_rows;
    DSHoverRows::Frames m_lastFrames;
};

} // namespace quendle
