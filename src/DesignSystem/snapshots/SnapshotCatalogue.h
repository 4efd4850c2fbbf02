#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace quendle {

// One interface state to render as a picture: a named view, built fresh in that
// state, drawn at a size and scale on a backdrop.
struct SnapshotEntry {
    QString name;  // file name without extension, e.g. "ds/alert-card-regular"
    QSize size;    // logical size; an empty size takes the view's size hint
    std::function<QWidget *()> make;
    // Runs after the view is laid out and shown offscreen (hover, focus, ...).
    std::function<void(QWidget *)> prepare;
    QColor backdrop = QColor(0x0B, 0x0B, 0x0D);
    double scale = 2.0;
};

// The catalogue of snapshot entries. Each library adds its views once; tests and
// the app's snapshot mode render them to PNG files.
class SnapshotCatalogue {
public:
    static QList<SnapshotEntry> &entries();
    static void add(SnapshotEntry entry);

    // Lays the widget out at the size, shows it offscreen and draws it.
    static QImage render(QWidget *widget, QSize size, double scale, const QColor &backdrop,
                         const std::function<void(QWidget *)> &prepare = {});
    static QImage render(const SnapshotEntry &entry);
    // Writes every entry whose name contains `filter` (all when empty) as
    // DIR/name.png; returns the number written, or -1 when a file failed.
    static int writeAll(const QString &dir, const QString &filter = {});
};

// Adds the design system's own views to the catalogue (once).
void registerDesignSystemSnapshots();
// The settings-form, onboarding and small-control views (called by the above).
void registerFormsSnapshots();

} // namespace quendle
