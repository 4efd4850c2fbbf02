#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/AdaptivePill.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/surfaces/DSHoverSurface.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"
#include "WembrelCore/panel/PanelRim.h"
#include "DesignSystem/controls/IconTile.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/EmptyState.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/Heatmap.h"
#include "DesignSystem/controls/Sparkline.h"
#include "DesignSystem/controls/ProgressRing.h"
#include "DesignSystem/controls/SectionHeader.h"
#include "DesignSystem/controls/StatusChip.h"
#include "DesignSystem/snapshots/GaugesSnapshots.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/snapshots/SnapshotKit.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"

namespace quendle {

namespace {
using snapshot::add;
using snapshot::column;
using snapshot::label;

QWidget *row(std::initializer_list<QWidget *> children, int spacing = 8)
{
    // Room below for badges and dots that overhang a corner.
    return snapshot::box(children, Qt::Horizontal, spacing, QMargins(0, 0, 0, 4), Qt::AlignVCenter);
}

QWidget *groupCard(bool hoverSecond, bool glass)
{
    auto *card = new GroupCard;
    card->setFixedWidth(320);
    card->addRow(new GroupRow(44, label(QStringLiteral("Vite dev server"), DS::Font::rowTitle)));
    card->addRow(new RowSeparator(12));
    card->addRow(new GroupRow(44, label(QStringLiteral("Postgres 16"), DS::Font::rowTitle)));
    card->addRow(new RowSeparator(0));
    card->addRow(new GroupRow(44, label(QStringLiteral("Redis"), DS::Font::rowTitle)));
    auto *root = column({card});
    if (glass)
        DSEnvironment::set(root, DSEnvironment::notchGlass, true);
    root->setProperty("hoverSecond", hoverSecond);
    return root;
}

void hoverSecondRow(QWidget *root)
{
    if (!root->property("hoverSecond").toBool())
        return;
    const auto rows = root->findChildren<GroupRow *>();
    if (rows.size() > 1)
        PointerSimulation::enter(rows.at(1));
}

AlertCardModel sampleCard(bool detail, bool chip, bool actions)
{
    AlertCardModel m(QStringLiteral("agent.done"), AlertCardPlan{ QStringLiteral("checkmark.circle.fill"), std::nullopt, std::nullopt,
                     QStringLiteral("#30D158"), QStringLiteral("Claude Code"), QStringLiteral("quendle"),
                     QStringLiteral("Finished refactoring the notch window"), {}},
                     AlertCardModel::Action{QStringLiteral("Open"), QStringLiteral("arrow.up.forward.app")},
                     actions ? QList<AlertCardModel::Action>{{QStringLiteral("Snooze"), QStringLiteral("moon.zzz")},
                                                            {QStringLiteral("Copy"), QStringLiteral("doc.on.doc")}}
                             : QList<AlertCardModel::Action>{},
                     3, 6, 0,
                     detail ? std::optional<QString>(QStringLiteral("~/Projects/quendle/src/Wembrel/notch/NotchWindow.cpp"))
                            : std::nullopt);
    if (detail)
        m.detailMono = true;
    if (chip)
        m.detailChip = ResultChip{QStringLiteral("12 files"), ResultChip::Tone::ok};
    if (detail && chip)
        m.detailSwatchHex = QStringLiteral("#0A84FF");
    return m;
}

// An alert card on a black notch surface with the owner's padding around it.
QWidget *cardOnSurface(const AlertCardModel &model, AlertCardSize size)
{
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 14, 16, 14);
    AlertCountdown countdown{6, std::nullopt, 4.0};
    layout->addWidget(new AlertCard(model, countdown, size, {}, {}, {}, {}));
    layout->addStretch(1);
    return root;
}

void hoverCard(QWidget *root)
{
    if (auto *card = root->findChild<AlertCard *>())
        PointerSimulation::enter(card);
}
} // namespace

void registerDesignSystemSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerGaugesSnapshots();
    registerControlSnapshots();
    registerFormsSnapshots();

    add(QStringLiteral("ds/type-scale"), QSize(420, 300), [] {
        return column({label(QStringLiteral("Hero 1234"), DS::Font::hero),
                       label(QStringLiteral("Title S headline"), DS::Font::titleS),
                       label(QStringLiteral("Body text in Inter"), DS::Font::body),
                       label(QStringLiteral("Caption, secondary"), DS::Font::caption, DS::Color::secondary),
                       label(QStringLiteral("code: let x = 42;"), DS::Font::code, DS::Color::Syntax::key),
                       label(QStringLiteral("EYEBROW"), DS::tracked(DS::Font::eyebrow, DS::Font::eyebrowTracking),
                            DS::Color::tertiaryText)},
                      6);
    });

    add(QStringLiteral("ds/symbols"), QSize(360, 80), [] {
        QList<QWidget *> symbols;
        auto *r = row({});
        for (const char *name : {"xmark", "bolt.fill", "checkmark.circle.fill", "magnifyingglass", "chevron.down",
                                 "exclamationmark.triangle.fill", "tray.and.arrow.down", "no.such.symbol"}) {
            auto *s = new DSSymbol(QString::fromLatin1(name));
            s->setDSFont(DS::Font::symbolLarge);
            s->setColor(DS::Color::primary);
            static_cast<QHBoxLayout *>(r->layout())->insertWidget(r->layout()->count() - 1, s);
        }
        return column({r});
    });

    add(QStringLiteral("ds/status-marks"), QSize(360, 120), [] {
        return column({row({new StatusChip(QStringLiteral("3 running"), DS::Color::ok),
                            new StatusChip(QStringLiteral("Idle"), std::nullopt),
                            new LivePill(QStringLiteral("live"), DS::Color::error), new StatusDot(DS::Color::warn)})});
    });

    add(QStringLiteral("ds/section-header"), QSize(360, 90), [] {
        auto *full = new SectionHeader(QStringLiteral("Servers"), QStringLiteral("3 running on this machine"),
                                       SectionHeader::Action{QStringLiteral("Show all"), {}});
        auto *root = column({full, new SectionHeader(QStringLiteral("Title only"), std::nullopt, std::nullopt)});
        // The full width, so the action sits at the trailing edge.
        root->layout()->setAlignment(full, Qt::Alignment());
        return root;
    });

    add(QStringLiteral("ds/progress-rings"), QSize(300, 130), [] {
        auto *center = label(QStringLiteral("43%"), DS::Font::valueS);
        return column({row({new ProgressRing(0, DS::Color::ok, 28), new ProgressRing(0.426, DS::Color::info, 44),
                            new ProgressRing(0.75, DS::Color::warn, 96, center)},
                           16)});
    });

    for (bool hover : {false, true}) {
        const QString suffix = hover ? QStringLiteral("-hover") : QString();
        const auto prepare = hover ? std::function<void(QWidget *)>(hoverCard) : std::function<void(QWidget *)>();
        add(QStringLiteral("ds/alert-card-regular-detail") + suffix, QSize(592, 116),
            [] { return cardOnSurface(sampleCard(true, true, true), AlertCardSize::regular); }, prepare);
        add(QStringLiteral("ds/alert-card-regular-plain") + suffix, QSize(592, 116),
            [] { return cardOnSurface(sampleCard(false, false, false), AlertCardSize::regular); }, prepare);
        add(QStringLiteral("ds/alert-card-compact") + suffix, QSize(432, 60),
            [] { return cardOnSurface(sampleCard(true, true, true), AlertCardSize::compact); }, prepare);
    }
    add(QStringLiteral("ds/alert-card-regular-chip"), QSize(592, 116), [] {
        AlertCardModel m = sampleCard(false, true, false);
        m.primary.reset();
        return cardOnSurface(m, AlertCardSize::regular);
    });

    add(QStringLiteral("ds/buttons"), QSize(520, 170), [] {
        using K = DSPressStyle::Kind;
        return column({row({new DSButton(QStringLiteral("Allow"), QStringLiteral("checkmark"),
                                         DSPressStyle::primary(DS::Color::ok, 28, false), {}),
                            new DSButton(QStringLiteral("Details"), std::nullopt, DSPressStyle::of(K::secondary, 28, false), {}),
                            new DSButton(QStringLiteral("Delete"), QStringLiteral("trash"), DSPressStyle::of(K::destructive, 28, false), {}),
                            new DSButton(QStringLiteral("Skip"), std::nullopt, DSPressStyle::of(K::plain, 28, false), {})}),
                       row({new DSButton(QStringLiteral("Chip"), std::nullopt, DSPressStyle::of(K::chip, 24, false), {}),
                            new DSButton(QStringLiteral("Small"), QStringLiteral("plus"), DSPressStyle::of(K::secondary, 24, false), {}),
                            new DSButton(QStringLiteral("Large"), std::nullopt, DSPressStyle::of(K::secondary, 32, false), {}),
                            new DSButton(QStringLiteral("White"), std::nullopt, DSPressStyle::primary(Qt::white, 32, false), {})}),
                       row({new DSIconButton(QStringLiteral("xmark"), QStringLiteral("Close"), false, 24, {}),
                            new DSIconButton(QStringLiteral("pause.fill"), QStringLiteral("Pause"), false, 28, {}),
                            new DSIconButton(QStringLiteral("trash"), QStringLiteral("Delete"), true, 32, {})})});
    });

    add(QStringLiteral("ds/icon-tiles-and-brands"), QSize(460, 150), [] {
        return column({row({new IconTile(QStringLiteral("bolt.fill"), DS::Color::warn, std::nullopt, std::nullopt, 28),
                            new IconTile(QStringLiteral("timer"), DS::Color::info, QStringLiteral("checkmark"), std::nullopt, 44),
                            new IconTile(QStringLiteral("xmark"), DS::Color::error, QStringLiteral("exclamationmark"), Brand::claude, 44),
                            new BrandMark(Brand::docker, 40, BrandMark::Style::tile),
                            new BrandMark(Brand::github, 40, BrandMark::Style::tile),
                            new BrandMark(Brand::gemini, 40, BrandMark::Style::bare),
                            new BrandMark(Brand::vite, 40, BrandMark::Style::chrome)},
                           14)});
    });

    add(QStringLiteral("ds/empty-states"), QSize(460, 420), [] {
        auto *surface = new EmptyState(QStringLiteral("tray"), QStringLiteral("No alerts yet"),
                                       QStringLiteral("Alerts from your modules collect here so you can catch up later."),
                                       EmptyState::Action{QStringLiteral("Open settings"), {}},
                                       EmptyState::Action{QStringLiteral("Later"), {}}, std::nullopt,
                                       EmptyState::Level::surface);
        auto *section = new EmptyState(QStringLiteral("server.rack"), QStringLiteral("No servers running"),
                                       QStringLiteral("Start a dev server and it shows up here."),
                                       EmptyState::Action{QStringLiteral("Scan"), {}}, std::nullopt, std::nullopt,
                                       EmptyState::Level::section);
        auto *inl = new EmptyState(QStringLiteral("tray"), QStringLiteral("Nothing here"), std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt, EmptyState::Level::inline_);
        auto *root = column({surface, section, inl});
        for (QWidget *w : {static_cast<QWidget *>(surface), static_cast<QWidget *>(section)})
            root->layout()->setAlignment(w, Qt::Alignment());
        return root;
    });

    add(QStringLiteral("ds/empty-state-done"), QSize(460, 200), [] {
        auto *surface = new EmptyState(QStringLiteral("checkmark.seal"), QStringLiteral("All clean"),
                                       QStringLiteral("Nothing left to remove."),
                                       EmptyState::Action{QStringLiteral("Scan again"), {}},
                                       EmptyState::Action{QStringLiteral("Later"), {}}, QStringLiteral("Freed 2.1 GB"),
                                       EmptyState::Level::surface);
        auto *root = column({surface});
        root->layout()->setAlignment(surface, Qt::Alignment());
        return root;
    });

    for (bool focused : {false, true}) {
        add(focused ? QStringLiteral("ds/search-field-focused") : QStringLiteral("ds/search-field"), QSize(360, 64),
            [focused] {
                auto *field = new DSSearchField(QStringLiteral("Search sessions"),
                                                focused ? QStringLiteral("notch window") : QString(), 32, focused);
                auto *root = column({field});
                root->layout()->setAlignment(field, Qt::Alignment());
                return root;
            },
            [](QWidget *root) {
                root->activateWindow();
                if (auto *field = root->findChild<DSSearchField *>(); field && !field->text().isEmpty())
                    field->lineEdit()->setFocus();
            });
    }

    add(QStringLiteral("ds/sparklines"), QSize(360, 200), [] {
        auto *cursor = new ChartCursor;
        auto *a = new Sparkline({2, 3, 3, 9, 3, 3, 4, 6, 5, 7, 6, 8}, DS::Color::ok, std::nullopt, cursor, std::nullopt, {});
        auto *b = new Sparkline({-2, 1, 3, -1, -4, 2, 5, 3, 1, -1, 2, 4}, DS::Color::info, std::nullopt, cursor,
                                std::nullopt, {});
        a->setFixedSize(320, 60);
        b->setFixedSize(320, 60);
        auto *root = column({a, b}, 16);
        cursor->setParent(root);
        cursor->setIndex(3);
        return root;
    });

    add(QStringLiteral("ds/heatmap"), QSize(360, 140), [] {
        QList<Heatmap::Cell> cells;
        for (int d = 0; d < 7; ++d)
            for (int h = 0; h < 24; ++h)
                if ((d * 7 + h * 3) % 5 != 0)
                    cells << Heatmap::Cell{d, h, (d + h) % 6};
        const QList<QColor> ramp{DS::Color::ok, DS::withOpacity(DS::Color::ok, 0.3), DS::withOpacity(DS::Color::ok, 0.5),
                                 DS::withOpacity(DS::Color::ok, 0.7), DS::withOpacity(DS::Color::ok, 0.85), DS::Color::ok};
        auto *map = new Heatmap(cells, ramp, {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}, Heatmap::Cell{2, 13, 3},
                                QStringLiteral("heat"));
        return column({map});
    });

    struct Panel {
        const char *name;
        bool raised;
        std::optional<PanelRim::Style> rim;
        bool contrast;
    };
    for (const Panel &panel : {Panel{"ds/notch-surface-closed", false, std::nullopt, false},
                               Panel{"ds/notch-surface-raised", true, std::nullopt, false},
                               Panel{"ds/notch-surface-raised-contrast", true, std::nullopt, true},
                               Panel{"ds/notch-surface-raised-rim-off", true, PanelRim::Style::off, false}}) {
        add(QString::fromLatin1(panel.name), panel.raised ? QSize(620, 300) : QSize(300, 80), [panel] {
            auto *root = new QWidget;
            auto *layout = new QVBoxLayout(root);
            layout->setContentsMargins(30, 0, 30, 30);
            auto *surface = new NotchSurfaceBackground(panel.raised ? 12 : 6, panel.raised ? 32 : 10, true, panel.raised,
                                                       QSizeF(184, 32));
            layout->addWidget(surface);
            if (panel.rim)
                DSEnvironment::set(root, DSEnvironment::panelRim, int(*panel.rim));
            if (panel.contrast)
                DSEnvironment::set(root, DSEnvironment::increasedContrast, true);
            return root;
        }, {}, QColor(0x4A, 0x4E, 0x5A));
    }

    for (bool hover : {false, true}) {
        add(hover ? QStringLiteral("ds/widget-cards-hover") : QStringLiteral("ds/widget-cards"), QSize(380, 260),
            [] {
                auto *small = widgetCard(label(QStringLiteral("Small"), DS::Font::headline), WidgetSize::small);
                auto *medium = widgetCard(label(QStringLiteral("Medium"), DS::Font::headline), WidgetSize::medium);
                auto *revealed = new RevealOnHover(label(QStringLiteral("Shown on hover"), DS::Font::caption,
                                                        DS::Color::secondary),
                                                   0, 8);
                revealed->setFixedSize(140, 18);
                auto *inner = column({label(QStringLiteral("Small"), DS::Font::headline), revealed}, 6);
                inner->layout()->setContentsMargins(0, 0, 0, 0);
                auto *withReveal = widgetCard(inner, WidgetSize::small);
                return column({row({small, withReveal}, 12), medium}, 12);
            },
            hover ? std::function<void(QWidget *)>([](QWidget *root) {
                const auto cards = root->findChildren<DSHoverSurface *>();
                if (cards.size() > 1) {
                    PointerSimulation::enter(cards[1], QPointF(40, 30));
                    AnimationClock::shared().advance(1);
                }
            })
                  : std::function<void(QWidget *)>());
    }

    add(QStringLiteral("ds/adaptive-pills"), QSize(360, 120), [] {
        return column({row({new AdaptivePill(AdaptiveFlatLayout::Pill::more(3), std::nullopt, {}),
                            new AdaptivePill(AdaptiveFlatLayout::Pill::less(), std::nullopt, {}),
                            new AdaptivePillNote(QStringLiteral("+5 more"))}),
                       row({new AdaptiveGroupToggle(QStringLiteral("Servers"), 4, true, TextOverflowMode::prose, {}),
                            new AdaptiveGroupToggle(QStringLiteral("Stopped"), 2, false, TextOverflowMode::prose, {})},
                           16)});
    });

    for (bool glass : {false, true}) {
        for (bool hover : {false, true}) {
            SnapshotEntry e;
            e.name = QStringLiteral("ds/group-card%1%2").arg(glass ? QStringLiteral("-glass") : QString(),
                                                             hover ? QStringLiteral("-hover") : QString());
            e.size = QSize(352, 180);
            e.make = [hover, glass] { return groupCard(hover, glass); };
            e.prepare = hoverSecondRow;
            SnapshotCatalogue::add(e);
        }
    }
}

} // namespace quendle
