#include "DesignSystem/snapshots/GaugesSnapshots.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "DesignSystem/gauges/DataDisplay.h"
#include "DesignSystem/gauges/EventToast.h"
#include "DesignSystem/gauges/FlowLayout.h"
#include "DesignSystem/gauges/HUDBarView.h"
#include "DesignSystem/gauges/LevelBars.h"
#include "DesignSystem/gauges/MetaChip.h"
#include "DesignSystem/controls/HoverCardCenter.h"
#include "DesignSystem/hovercards/HoverCardLayer.h"
#include "DesignSystem/hovercards/HoverCardTrigger.h"
#include "DesignSystem/hovercards/HoverCardContent.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/snapshots/SnapshotKit.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

namespace {
using snapshot::add;
using snapshot::column;

QWidget *gaugeRow(std::initializer_list<QWidget *> children, int spacing = 12)
{
    return snapshot::box(children, Qt::Horizontal, spacing, QMargins(), Qt::AlignBottom);
}

QList<QColor> heatRamp()
{
    return {DS::withOpacity(DS::Color::ok, 0.25), DS::withOpacity(DS::Color::ok, 0.45), DS::withOpacity(DS::Color::ok, 0.65),
            DS::withOpacity(DS::Color::ok, 0.85), DS::Color::ok};
}

// A fixed-width meter: it takes the width it is offered.
QWidget *meter(const QString &label, double value, const std::optional<QString> &note, const QColor &tint)
{
    auto *m = new LinearMeter(label, value, note, tint);
    m->setFixedWidth(260);
    return m;
}
HoverCardContent serverCard()
{
    return HoverCardContent(QStringLiteral("Vite dev server"),
                            {{QStringLiteral("Port"), QStringLiteral("5173")},
                             {QStringLiteral("Uptime"), QStringLiteral("2 h 14 min")},
                             {QStringLiteral("Memory"), QStringLiteral("412 MB")}},
                            QStringLiteral("Started by npm run dev in ~/Projects/quendle"));
}

// A strip of chips under a hover-card layer with its own centre; the preparation
// rests the pointer on the chip named in "hoverAnchor".
QWidget *hoverScene(bool atBottom)
{
    auto *root = new QWidget;
    root->resize(420, 260);
    auto *center = new HoverCardCenter(root);
    center->delaySeconds = [] { return 0.0; };
    const QStringList names{QStringLiteral("media"), QStringLiteral("files"), QStringLiteral("servers"),
                            QStringLiteral("notes")};
    int x = 24;
    for (const QString &name : names) {
        auto *chip = new DSMetaChip(name, QStringLiteral("clock"), DS::Color::secondary, DS::Color::control, root);
        chip->move(x, atBottom ? 220 : 24);
        x += chip->width() + 12;
        const QString id = QStringLiteral("dock.") + name;
        hoverCard(chip, id, [] { return serverCard(); }, center);
        if (name == QStringLiteral("servers"))
            root->setProperty("hoverAnchor", QVariant::fromValue<QObject *>(chip));
    }
    hoverCardLayer(root, {}, {QStringLiteral("dock.")}, center);
    return root;
}

void restOnAnchor(QWidget *root)
{
    if (auto *chip = qobject_cast<QWidget *>(root->property("hoverAnchor").value<QObject *>()))
        PointerSimulation::enter(chip);
}
} // namespace

void registerGaugesSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    add(QStringLiteral("gauges/data-display"), QSize(320, 420), [] {
        auto *list = new KeyValueList({{QStringLiteral("Port"), QStringLiteral("5173")},
                                       {QStringLiteral("Uptime"), QStringLiteral("2 h 14 min")},
                                       {QStringLiteral("Memory"), QStringLiteral("412 MB")}});
        list->setFixedWidth(260);
        return column({new CardLabel(QStringLiteral("Usage today"), QStringLiteral("bolt.fill"), DS::Color::warn),
                       new CardLabel(QStringLiteral("Servers"), std::nullopt, DS::Color::ok), list,
                       gaugeRow({new RingGauge(0.42, QStringLiteral("cpu"), DS::Color::ok, 44),
                            new RingGauge(0.875, QStringLiteral("mem"), DS::Color::warn, 44),
                            new RingGauge(1.7, QStringLiteral("disk"), DS::Color::error, 44),
                            new RingGauge(-0.2, QStringLiteral("gpu"), DS::Color::info, 32)}),
                       meter(QStringLiteral("Memory"), 0.5, QStringLiteral("8 of 16 GB"), DS::Color::info),
                       meter(QStringLiteral("Swap"), 0, std::nullopt, DS::Color::warn),
                       new HeatLegend(heatRamp())});
    });

    add(QStringLiteral("gauges/event-toast"), QSize(320, 200), [] {
        return column({new DSEventToastEar(Brand::spotify, QStringLiteral("music.note"), QStringLiteral("Now playing"),
                                           std::nullopt),
                       new DSEventToastEar(std::nullopt, QStringLiteral("headphones"),
                                           QStringLiteral("AirPods connected"), 35),
                       new DSEventToastEar(std::nullopt, QStringLiteral("bolt.fill"), QStringLiteral("Charging"), 120),
                       gaugeRow({new DSBatteryRing(80, 32), new DSBatteryRing(35, 32), new DSBatteryRing(10, 32),
                            new DSBatteryRing(0, 20), new DSBatteryRing(100, 10)})});
    });

    add(QStringLiteral("gauges/flow-layout"), QSize(260, 140), [] {
        auto *root = new QWidget;
        auto *flow = new FlowLayout(6, root);
        flow->setContentsMargins(16, 16, 16, 16);
        const char *words[] = {"main", "3 files", "2 h ago", "vite", "node 20", "port 5173", "feature/hover-cards",
                               "clean"};
        for (const char *w : words)
            flow->addWidget(new DSMetaChip(QString::fromUtf8(w), QStringLiteral("clock"), DS::Color::secondary,
                                           DS::Color::control));
        return root;
    });

    add(QStringLiteral("gauges/hud-bar"), QSize(140, 120), [] {
        return column({new HUDBarView(0.5, false, false), new HUDBarView(0.5, true, false),
                       new HUDBarView(1, false, false), new HUDBarView(0, false, false),
                       new HUDBarView(0.3, false, true)},
                      18);
    });

    add(QStringLiteral("gauges/level-bars"), QSize(120, 100), [] {
        auto *resting = new LevelBars(DS::Color::primary, false, false);
        auto *bobbing = new LevelBars(DS::Color::ok, true, false);
        auto *live = new LevelBars(DS::Color::warn, false, true);
        live->setObjectName(QStringLiteral("live"));
        return column({resting, bobbing, live}, 12);
    }, [](QWidget *) { LevelBarsLayerView::push({0.2, 0.6, 1, 0.45, 0.8, 0.1}); });

    add(QStringLiteral("gauges/meta-chip"), QSize(300, 140), [] {
        return column({new DSMetaChip(QStringLiteral("main"), QStringLiteral("arrow.triangle.branch"),
                                      DS::Color::secondary, std::nullopt),
                       new DSMetaChip(QStringLiteral("3 changed"), QStringLiteral("pencil"), DS::Color::info,
                                      DS::Color::infoFill),
                       new DSMetaChip(QStringLiteral("feature/a-very-long-branch-name"), QStringLiteral("clock"),
                                      DS::Color::warn, DS::Color::warnFill),
                       new DSDonePill(QStringLiteral("Saved"))},
                      8);
    });

    add(QStringLiteral("hovercards/card-variants"), QSize(330, 420), [] {
        auto *longer = new DSHoverCard(
            QStringLiteral("A hover card title far too long to fit on one line"),
            {{QStringLiteral("Requests"), QStringLiteral("1,204")}, {QStringLiteral("Errors"), QStringLiteral("3")}},
            QStringLiteral("A footnote long enough to wrap onto several lines within the card's width, and then some "
                           "more text so that it has to be shortened at the end of its fourth line, which it is."));
        longer->setFixedWidth(280);
        return column({new DSHoverCard(QStringLiteral("Home"), {}, std::nullopt), new DSHoverCard(serverCard()),
                       longer});
    });

    add(QStringLiteral("hovercards/layer-below"), QSize(420, 260), [] { return hoverScene(false); }, restOnAnchor);
    add(QStringLiteral("hovercards/layer-above"), QSize(420, 260), [] { return hoverScene(true); }, restOnAnchor);
}

} // namespace quendle
