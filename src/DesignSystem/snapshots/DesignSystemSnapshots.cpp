#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/DSLabel.h"
#include "controls/DSPaint.h"
#include "controls/DSSymbol.h"
#include "controls/GroupCard.h"
#include "controls/ProgressRing.h"
#include "controls/SectionHeader.h"
#include "controls/StatusChip.h"
#include "snapshots/PointerSimulation.h"
#include "snapshots/SnapshotCatalogue.h"
#include "tokens/DSColor.h"
#include "tokens/DSEnvironment.h"
#include "tokens/DSFont.h"

namespace quendle {

namespace {
// A padded column on the panel's black, holding the views of one entry.
QWidget *column(std::initializer_list<QWidget *> children, int spacing = 12)
{
    auto *root = new QWidget;
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return root;
}

QWidget *row(std::initializer_list<QWidget *> children, int spacing = 8)
{
    auto *root = new QWidget;
    auto *layout = new QHBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *child : children)
        layout->addWidget(child, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    return root;
}

QWidget *text(const QString &t, const QFont &font, const QColor &color = DS::Color::primary)
{
    auto *label = new DSLabel(t);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

QWidget *groupCard(bool hoverSecond, bool glass)
{
    auto *card = new GroupCard;
    card->setFixedWidth(320);
    card->addRow(new GroupRow(44, text(QStringLiteral("Vite dev server"), DS::Font::rowTitle)));
    card->addRow(new RowSeparator(12));
    card->addRow(new GroupRow(44, text(QStringLiteral("Postgres 16"), DS::Font::rowTitle)));
    card->addRow(new RowSeparator(0));
    card->addRow(new GroupRow(44, text(QStringLiteral("Redis"), DS::Font::rowTitle)));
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

void add(const QString &name, QSize size, std::function<QWidget *()> make,
         std::function<void(QWidget *)> prepare = {})
{
    SnapshotEntry e;
    e.name = name;
    e.size = size;
    e.make = std::move(make);
    e.prepare = std::move(prepare);
    SnapshotCatalogue::add(e);
}
} // namespace

void registerDesignSystemSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    add(QStringLiteral("ds/type-scale"), QSize(420, 300), [] {
        return column({text(QStringLiteral("Hero 1234"), DS::Font::hero),
                       text(QStringLiteral("Title S headline"), DS::Font::titleS),
                       text(QStringLiteral("Body text in Inter"), DS::Font::body),
                       text(QStringLiteral("Caption, secondary"), DS::Font::caption, DS::Color::secondary),
                       text(QStringLiteral("code: let x = 42;"), DS::Font::code, DS::Color::Syntax::key),
                       text(QStringLiteral("EYEBROW"), DS::tracked(DS::Font::eyebrow, DS::Font::eyebrowTracking),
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
        return column({new SectionHeader(QStringLiteral("Servers"), QStringLiteral("3 running on this machine"),
                                         SectionHeader::Action{QStringLiteral("Show all"), {}}),
                       new SectionHeader(QStringLiteral("Title only"), std::nullopt, std::nullopt)});
    });

    add(QStringLiteral("ds/progress-rings"), QSize(300, 130), [] {
        auto *center = text(QStringLiteral("43%"), DS::Font::valueS);
        return column({row({new ProgressRing(0, DS::Color::ok, 28), new ProgressRing(0.426, DS::Color::info, 44),
                            new ProgressRing(0.75, DS::Color::warn, 96, center)},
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
