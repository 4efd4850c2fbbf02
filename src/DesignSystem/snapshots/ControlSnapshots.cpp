#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "DesignSystem/controls/AlertCard.h"
#include "DesignSystem/controls/AppIcon.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/BrandStatusMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSResultChip.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/controls/DSTruncatingText.h"
#include "DesignSystem/controls/GroupCard.h"
#include "DesignSystem/controls/StatusChip.h"
#include "DesignSystem/controls/ToolTile.h"
#include "WembrelCore/notch/AlertCardSize.h"
#include "WembrelCore/notch/NotchTheme.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/snapshots/SnapshotKit.h"
#include "DesignSystem/surfaces/DSGlass.h"
#include "DesignSystem/surfaces/DSThemedSurface.h"
#include "DesignSystem/surfaces/LinkedHoverCenter.h"
#include "DesignSystem/surfaces/NotchSurfaceBackground.h"
#include "DesignSystem/tokens/AnimationClock.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"

namespace quendle {

namespace {
using snapshot::add;

QWidget *stack(const QList<QWidget *> &children, bool horizontal, int spacing, int margin = 0)
{
    // Horizontal rows leave room below for dots that overhang a corner.
    return snapshot::box(children, horizontal ? Qt::Horizontal : Qt::Vertical, spacing,
                         QMargins(margin, margin, margin, horizontal ? std::max(margin, 4) : margin),
                         horizontal ? Qt::AlignVCenter : Qt::AlignLeft);
}

QWidget *caption(const QString &text)
{
    return snapshot::label(text, DS::Font::footnote, DS::Color::tertiaryText);
}

// A rounded card of glass with a caption, as a panel view would draw it.
class GlassSample : public QWidget {
public:
    explicit GlassSample(const QString &text) : m_text(text) { setFixedSize(120, 72); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DSGlass::paint(p, DS::roundedRect(QRectF(rect()), 14), this);
        p.setPen(DS::Color::primary);
        p.setFont(DS::Font::captionStrong);
        p.drawText(QRectF(rect()).adjusted(10, 8, -10, -8), Qt::AlignLeft | Qt::AlignBottom, m_text);
    }

private:
    QString m_text;
};

// Something colourful behind the glass, so its translucency shows.
class GlassBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
        g.setColorAt(0, DS::hex(QStringLiteral("#1E3A8A")));
        g.setColorAt(0.5, DS::hex(QStringLiteral("#9D174D")));
        g.setColorAt(1, DS::hex(QStringLiteral("#F59E0B")));
        p.fillRect(rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::withOpacity(Qt::white, 0.8));
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(40 + i * 95, 30 + (i % 2) * 70), 18, 18);
    }
};

// The settings window's chrome in one appearance: page title, a group of rows with
// icon tiles, brand marks in the chrome style, status texts and an accent button.
class ChromeSheet : public QWidget {
public:
    explicit ChromeSheet(bool dark) : m_dark(dark) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        namespace C = DS::Chrome;
        const C::AppearanceScope scope(m_dark);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), C::window());
        p.setPen(C::label());
        p.setFont(C::Font::pageTitle());
        p.drawText(QPointF(20, 34), QStringLiteral("General"));
        const QRectF group(20, 48, width() - 40, 92);
        p.setPen(Qt::NoPen);
        p.setBrush(C::group());
        p.drawPath(DS::roundedRect(group, C::Metric::groupRadius));
        const struct {
            const char *title, *help, *symbol;
            Brand brand;
        } rows[] = {{"Launch at login", "Starts with your session", "gearshape.fill", Brand::github},
                    {"Dev servers", "Watches ports on this machine", "server.rack", Brand::vite}};
        for (int i = 0; i < 2; ++i) {
            const double top = group.top() + 46 * i;
            const QRectF tile(group.left() + 12, top + 12, C::Metric::sidebarTile, C::Metric::sidebarTile);
            p.setPen(Qt::NoPen);
            p.setBrush(C::accent());
            p.drawPath(DS::roundedRect(tile, C::Metric::tileRadius(tile.width())));
            const double glyph = DSSymbols::side(C::Font::tileGlyphSize(tile.width()));
            DSSymbols::paint(p, QRectF(tile.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)),
                             QString::fromLatin1(rows[i].symbol), C::tileGlyph);
            p.setPen(C::label());
            p.setFont(C::Font::row());
            p.drawText(QPointF(tile.right() + 10, top + 21), QString::fromLatin1(rows[i].title));
            p.setPen(C::secondaryLabel());
            p.setFont(C::Font::footnote());
            p.drawText(QPointF(tile.right() + 10, top + 35), QString::fromLatin1(rows[i].help));
            BrandMark::paint(p, QRectF(group.right() - 34, top + 12, 22, 22), rows[i].brand, BrandMark::Style::chrome);
            if (i == 0)
                p.fillRect(QRectF(tile.right() + 10, top + 45.5, group.right() - tile.right() - 10, 1), C::separator());
        }
        p.setFont(C::Font::rowStrong());
        p.setPen(C::okText());
        p.drawText(QPointF(20, 166), QStringLiteral("Helper installed"));
        p.setPen(C::warnText());
        p.drawText(QPointF(150, 166), QStringLiteral("Needs approval"));
        p.setPen(C::error());
        p.drawText(QPointF(280, 166), QStringLiteral("Failed"));
        const QRectF button(width() - 110, 150, 90, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(C::accent());
        p.drawPath(DS::capsule(button));
        p.setPen(C::onAccent());
        p.drawText(button, Qt::AlignCenter, QStringLiteral("Install"));
    }

private:
    bool m_dark;
};

QWidget *segmentedPair(bool glass)
{
    const QList<DSSegmented::Item> items{{QStringLiteral("day"), QStringLiteral("Day")},
                                         {QStringLiteral("week"), QStringLiteral("Week")},
                                         {QStringLiteral("month"), QStringLiteral("Month")}};
    auto *prominent = new DSSegmented(items, QStringLiteral("week"), DSSegmented::Style::prominent);
    auto *subtle = new DSSegmented(items, QStringLiteral("day"), DSSegmented::Style::subtle);
    auto *none = new DSSegmented(items, QStringLiteral("year"), DSSegmented::Style::subtle);
    auto *root = stack({caption(QStringLiteral("prominent")), prominent, caption(QStringLiteral("subtle")), subtle,
                        caption(QStringLiteral("subtle, no match")), none},
                       false, 6, 16);
    if (glass)
        DSEnvironment::set(root, DSEnvironment::notchGlass, true);
    return root;
}
} // namespace

void registerControlSnapshots()
{
    for (bool hover : {false, true}) {
        add(hover ? QStringLiteral("ds/segmented-hover") : QStringLiteral("ds/segmented"), QSize(300, 190),
            [] { return segmentedPair(false); },
            hover ? std::function<void(QWidget *)>([](QWidget *root) {
                // Hover an unselected segment of each control, and the selected one of the first.
                const auto controls = root->findChildren<DSSegmented *>();
                for (DSSegmented *control : controls)
                    PointerSimulation::enter(control->segments().last(), QPointF(6, 6));
                PointerSimulation::enter(controls.first()->segments().at(1), QPointF(6, 6));
            })
                  : std::function<void(QWidget *)>());
    }
    add(QStringLiteral("ds/segmented-glass"), QSize(300, 190), [] { return segmentedPair(true); });

    add(QStringLiteral("ds/tool-tiles-and-result-chips"), QSize(460, 150), [] {
        QList<QWidget *> tiles;
        for (ToolID tool : {ToolID::json, ToolID::jwt, ToolID::timestamp, ToolID::uuid, ToolID::regex})
            tiles << new ToolTile(tool, 32);
        tiles << new ToolTile(ToolID::color, 20) << new ToolTile(ToolID::lines, 50);
        QList<QWidget *> chips;
        const QList<std::pair<QString, ResultChip::Tone>> tones{{QStringLiteral("Valid"), ResultChip::Tone::ok},
                                                               {QStringLiteral("Expires in 2 h"), ResultChip::Tone::warn},
                                                               {QStringLiteral("Expired"), ResultChip::Tone::critical},
                                                               {QStringLiteral("HS256"), ResultChip::Tone::info},
                                                               {QStringLiteral("12 keys"), ResultChip::Tone::neutral}};
        for (const auto &[text, tone] : tones)
            chips << new DSResultChip(ResultChip{text, tone});
        return stack({stack(tiles, true, 10), stack(chips, true, 8)}, false, 16, 16);
    });

    add(QStringLiteral("ds/truncating-text"), QSize(340, 230), [] {
        const QString home = QStringLiteral("/home/ada");
        const auto line = [&](const QString &text, TextOverflowMode mode, int width,
                              const std::optional<QString> &help = std::nullopt) {
            auto *t = new DSTruncatingText(text, mode, DS::Font::caption, help,
                                           mode == TextOverflowMode::path ? std::optional<QString>(home) : std::nullopt);
            t->setColor(DS::Color::primary);
            t->setFixedWidth(width);
            return t;
        };
        return stack({caption(QStringLiteral("path, fits (home as ~)")),
                      line(QStringLiteral("/home/ada/Projects/quendle"), TextOverflowMode::path, 300),
                      caption(QStringLiteral("path, 180 wide")),
                      line(QStringLiteral("/home/ada/Projects/quendle/src/Wembrel/notch/NotchWindow.cpp"),
                           TextOverflowMode::path, 180),
                      caption(QStringLiteral("file name, 150 wide")),
                      line(QStringLiteral("quarterly-report-final-version-3.pdf"), TextOverflowMode::fileName, 150),
                      caption(QStringLiteral("prose, 200 wide")),
                      line(QStringLiteral("The build finished with two warnings in the notch window"),
                           TextOverflowMode::prose, 200)},
                     false, 3, 14);
    });

    add(QStringLiteral("ds/app-icons-and-status-marks"), QSize(420, 150), [] {
        auto *fallback = new AppIcon(std::nullopt, 32, QStringLiteral("app"));
        auto *known = new AppIcon(QStringLiteral("com.spotify.client"), 32, QStringLiteral("app"));
        auto *unknown = new AppIcon(QStringLiteral("org.example.NotInstalled"), 32, QStringLiteral("music.note"));
        auto *plain = new BrandStatusMark(std::nullopt, QStringLiteral("terminal"), std::nullopt);
        auto *ok = new BrandStatusMark(Brand::claude, QStringLiteral("sparkle"), DS::Color::ok);
        auto *warn = new BrandStatusMark(Brand::codex, QStringLiteral("sparkle"), DS::Color::warn);
        auto *busy = new BrandStatusMark(std::nullopt, QStringLiteral("hammer"), DS::Color::info);
        QList<QWidget *> joins;
        for (MeetingLink::Service s :
             {MeetingLink::Service::zoom, MeetingLink::Service::meet, MeetingLink::Service::teams, MeetingLink::Service::webex}) {
            auto *join = new JoinLabel(s);
            join->setFont(DS::Font::captionStrong);
            QPalette palette = join->palette();
            palette.setColor(QPalette::WindowText, DS::Color::primary);
            join->setPalette(palette);
            joins << join;
        }
        return stack({stack({fallback, known, unknown}, true, 12), stack({plain, ok, warn, busy}, true, 14),
                      stack(joins, true, 16)},
                     false, 14, 16);
    });

    // Pointer resting on "Web app": its server is linked, the database it reaches is
    // cross-linked, the other row of the group is dimmed.
    add(QStringLiteral("ds/linked-hover"), QSize(520, 90), [] {
        auto *root = new QWidget;
        auto *layout = new QHBoxLayout(root);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(10);
        // The centre's clock, moved by hand in prepare.
        auto *clock = new QObject(root);
        clock->setObjectName(QStringLiteral("clock"));
        clock->setProperty("now", 0.0);
        auto *center = new LinkedHoverCenter({QStringLiteral("rows")}, [clock] { return clock->property("now").toDouble(); },
                                             false, root);
        DSEnvironment::set(root, DSEnvironment::linkedHover, QVariant::fromValue<QObject *>(center));
        struct Element {
            const char *key, *title, *links;
        };
        for (const Element &e : {Element{"web", "Web app", "server xdb"}, Element{"server", "Vite :5173", ""},
                                 Element{"db", "Postgres", ""}, Element{"other", "Redis", ""}}) {
            auto *card = new GroupCard;
            auto *label = new DSLabel(QString::fromUtf8(e.title));
            label->setDSFont(DS::Font::rowTitle);
            card->addRow(new GroupRow(44, label));
            const QString key = QString::fromLatin1(e.key);
            const QSet<QString> entities{key == QLatin1String("db") ? QStringLiteral("db") : key};
            layout->addWidget(new LinkedHoverHost(card, key, entities, QString::fromLatin1(e.links), QStringLiteral("rows"),
                                                  std::nullopt, DS::Radius::card));
        }
        layout->addStretch(1);
        return root;
    }, [](QWidget *root) {
        auto *center = root->findChild<LinkedHoverCenter *>();
        const auto hosts = root->findChildren<LinkedHoverHost *>();
        if (!center || hosts.isEmpty())
            return;
        PointerSimulation::enter(hosts.first());
        root->findChild<QObject *>(QStringLiteral("clock"))->setProperty("now", 0.2);
        center->tick();
        AnimationClock::shared().advance(2);
    });

    for (bool dark : {false, true}) {
        add(dark ? QStringLiteral("ds/chrome-dark") : QStringLiteral("ds/chrome-light"), QSize(460, 190),
            [dark] { return new ChromeSheet(dark); });
    }

    add(QStringLiteral("ds/status-marks-squeezed"), QSize(300, 70), [] {
        auto *chip = new StatusChip(QStringLiteral("12 running on this machine right now"), DS::Color::ok);
        chip->setFixedWidth(150);
        return stack({chip, new StatusChip(QStringLiteral("1111"), std::nullopt), new StatusChip(QStringLiteral("8888"), std::nullopt)},
                     true, 8, 16);
    });

    add(QStringLiteral("ds/glass-surfaces"), QSize(560, 130), [] {
        auto *root = new GlassBackdrop;
        auto *layout = new QHBoxLayout(root);
        layout->setContentsMargins(16, 24, 16, 24);
        layout->setSpacing(12);
        DSEnvironment::set(root, DSEnvironment::glassAvailable, true);
        auto *reduced = new GlassSample(QStringLiteral("Reduced"));
        DSEnvironment::set(reduced, DSEnvironment::reduceTransparency, true);
        auto *fallback = new GlassSample(QStringLiteral("Fallback"));
        DSEnvironment::set(fallback, DSEnvironment::forceFallback, true);
        auto *regular = new GlassSample(QStringLiteral("Glass"));
        auto *clear = new GlassSample(QStringLiteral("Clear glass"));
        DSEnvironment::set(clear, DSEnvironment::notchGlass, true);
        DSEnvironment::set(clear, DSEnvironment::glassLevel, int(NotchGlass::clear));
        for (QWidget *w : {static_cast<QWidget *>(reduced), static_cast<QWidget *>(fallback),
                           static_cast<QWidget *>(regular), static_cast<QWidget *>(clear)})
            layout->addWidget(w);
        layout->addStretch(1);
        return root;
    });

    // The raised panel in the glass theme where the desktop composites: tinted and clear.
    for (bool clear : {false, true}) {
        add(clear ? QStringLiteral("ds/notch-surface-glass-clear") : QStringLiteral("ds/notch-surface-glass"), QSize(620, 300),
            [clear] {
                auto *root = new GlassBackdrop;
                auto *layout = new QVBoxLayout(root);
                layout->setContentsMargins(30, 0, 30, 30);
                layout->addWidget(new NotchSurfaceBackground(12, 32, true, true, QSizeF(184, 32)));
                DSEnvironment::set(root, DSEnvironment::glassAvailable, true);
                NotchThemeModifier::apply(root, NotchTheme::glass, clear ? NotchGlass::clear : NotchGlass::tinted);
                return root;
            });
    }

    // A compact card whose headline leaves room for the eyebrow, at rest and hovered.
    for (bool hover : {false, true}) {
        add(hover ? QStringLiteral("ds/alert-card-compact-short-hover") : QStringLiteral("ds/alert-card-compact-short"),
            QSize(432, 60),
            [] {
                AlertCardModel m(QStringLiteral("build.done"), AlertCardPlan{ QStringLiteral("hammer.fill"), std::nullopt, std::nullopt,
                                 QStringLiteral("#0A84FF"), QStringLiteral("Build"), std::nullopt,
                                 QStringLiteral("Tests passed"), {}},
                                 AlertCardModel::Action{QStringLiteral("Open"), QStringLiteral("arrow.up.forward.app")}, {},
                                 2, 6, 0, std::nullopt);
                auto *root = new QWidget;
                auto *layout = new QVBoxLayout(root);
                layout->setContentsMargins(16, 14, 16, 14);
                layout->addWidget(new AlertCard(m, AlertCountdown{6, std::nullopt, 2.0}, AlertCardSize::compact, {}, {}, {}, {}));
                layout->addStretch(1);
                return root;
            },
            hover ? std::function<void(QWidget *)>([](QWidget *root) {
                if (auto *card = root->findChild<AlertCard *>())
                    PointerSimulation::enter(card);
            })
                  : std::function<void(QWidget *)>());
    }

    // Every symbol of the table, so a wrong or missing icon shows in review.
    add(QStringLiteral("ds/symbol-table"), QSize(1200, 0), [] {
        auto *root = new QWidget;
        auto *grid = new QGridLayout(root);
        grid->setContentsMargins(12, 12, 12, 12);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(4);
        const QStringList names = DSSymbols::names() << QStringLiteral("no.such.symbol");
        const int columns = 6;
        for (int i = 0; i < names.size(); ++i) {
            auto *symbol = new DSSymbol(names[i]);
            symbol->setDSFont(DS::Font::symbol);
            symbol->setColor(DS::Color::primary);
            auto *label = new DSLabel(names[i]);
            label->setDSFont(DS::Font::footnote);
            label->setColor(DS::Color::secondary);
            label->setElide(Qt::ElideMiddle);
            grid->addWidget(symbol, i / columns, 2 * (i % columns));
            grid->addWidget(label, i / columns, 2 * (i % columns) + 1);
        }
        return root;
    });
}

} // namespace quendle
