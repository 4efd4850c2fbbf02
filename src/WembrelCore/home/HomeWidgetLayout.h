#pragma once

#include "WembrelCore/home/HomeWidgetKind.h"
#include "WembrelCore/home/MediaSize.h"
#include "WembrelCore/home/WidgetSize.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quendle {

// The module that feeds a widget kind; the widget shows only while it runs.
QString moduleID(HomeWidgetKind kind);
WidgetSize defaultSize(HomeWidgetKind kind);
// The nearest size the kind offers.
WidgetSize clamped(HomeWidgetKind kind, WidgetSize requested);

// The media detail's width for a compact player; none keeps the panel's own width.
std::optional<double> panelWidth(MediaSize size, double minimum);

// One placed widget of the Home canvas.
struct HomeWidgetLayout {
    HomeWidgetKind kind = HomeWidgetKind::nowPlaying;
    WidgetSize size = WidgetSize::small;

    // The stored kinds and sizes as placed widgets in canvas order: unknown
    // names skipped, repeats dropped, unreadable sizes at the kind's default.
    static QList<HomeWidgetLayout> decode(const QStringList &kinds, const QMap<QString, QString> &sizes);

    friend bool operator==(const HomeWidgetLayout &, const HomeWidgetLayout &) = default;
};

// Edits of the stored Home arrangement, as new stored values.
namespace HomeEdit {
QStringList remove(HomeWidgetKind kind, const QStringList &from);
QStringList move(HomeWidgetKind kind, HomeWidgetKind onto, const QStringList &in);
QMap<QString, QString> resize(HomeWidgetKind kind, WidgetSize to, const QMap<QString, QString> &sizes);
// Kinds not on Home that are available, in declaration order.
QList<HomeWidgetKind> gallery(const QStringList &onHome, const std::function<bool(HomeWidgetKind)> &available);
} // namespace HomeEdit

namespace HomeGalleryMetrics {
inline constexpr double previewScale = 0.5;
inline constexpr double title = 20;
double row(HomeWidgetKind kind);
double height(const QList<HomeWidgetKind> &kinds);
} // namespace HomeGalleryMetrics

} // namespace quendle
