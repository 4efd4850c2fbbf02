#include "Wembrel/ears/EarsSnapshots.h"

#include "DesignSystem/hovercards/HoverCardContent.h"
#include "DesignSystem/hovercards/HoverCardView.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "Wembrel/ears/EarContentView.h"
#include "Wembrel/ears/EarGlyphs.h"
#include "Wembrel/ears/EarsView.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QDateTime>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace quendle {

namespace {

// The notch's black strip, so the ears show as they do beside the notch.
class EarsSnapshotStrip : public QWidget {
public:
    explicit EarsSnapshotStrip(QWidget *content) : QWidget()
    {
        DSEnvironment::set(this, EarSnapshot::environmentKey, true);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        content->setParent(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(rect()).adjusted(0, -12, 0, 0), 12, 12);
    }
};

QImage earsSnapshotCover()
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 64, 48);
    g.setColorAt(0, QColor(0xFA, 0x2D, 0x48));
    g.setColorAt(1, QColor(0x5E, 0x5C, 0xE6));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor(255, 255, 255, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(32, 24), 10, 10);
    return image;
}

Activity earsSnapshotActivity(const QString &id, const EarContent &left, const EarContent &right,
                              const std::optional<QString> &tint = std::nullopt)
{
    Activity a;
    a.id = id;
    a.moduleID = id.section(u'.', 0, 0);
    a.kind = id;
    a.priority = 40;
    a.left = left;
    a.right = right;
    a.tintHex = tint;
    a.createdAt = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    a.detail = QStringLiteral("Build finished in 2 min 14 s\n");
    return a;
}

struct EarsSnapshotDesk : QObject {
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
};

QWidget *earsSnapshotStrip(const Activity &main, const std::optional<Activity> &second, double earWidth,
                           double rightExtra = 0)
{
    auto *view = new EarsView(main, second, 185, earWidth, rightExtra, true, nullptr);
    view->setFixedHeight(32);
    return new EarsSnapshotStrip(view);
}

void addEarsSnapshot(const QString &name, QSize size, std::function<QWidget *()> make,
                     std::function<void(QWidget *)> prepare = {})
{
    SnapshotEntry entry;
    entry.name = QStringLiteral("ears/") + name;
    entry.size = size;
    entry.make = std::move(make);
    entry.prepare = std::move(prepare);
    entry.backdrop = QColor(0x4A, 0x4E, 0x5A);
    SnapshotCatalogue::add(entry);
}

} // namespace

void registerEarsSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ArtworkCache::shared().store(earsSnapshotCover(), QStringLiteral("snapshot.cover"));

    using E = EarContent;
    struct Sample {
        const char *name;
        EarContent left;
        EarContent right;
        std::optional<QString> tint;
    };
    const QList<Sample> samples{
        {"none-text", E::none(), E::text(QStringLiteral("14:59")), {}},
        {"symbol-secondary", E::symbol(QStringLiteral("moon.fill")), E::secondaryText(QStringLiteral("Quiet")), {}},
        {"brand-symboltext", E::symbolText(QStringLiteral("sparkles"), QStringLiteral("Claude")), E::text(QStringLiteral("Done")), QStringLiteral("#D97757")},
        {"artwork-lyric", E::artwork(QStringLiteral("snapshot.cover")), E::lyric(QStringLiteral("Under the neon lights we run"), 5), QStringLiteral("#FA2D48")},
        {"artwork-missing-bars", E::artwork(QStringLiteral("not.cached")), E::bars(), {}},
        {"progress-level", E::progress(0.62), E::level(0.45, false), QStringLiteral("#0A84FF")},
        {"dot-battery", E::dot(QStringLiteral("#30D158")), E::battery(57), {}},
        {"progresspercent-holdring", E::progressPercent(0.285), E::holdRing(PlatformWords::shortcut(QStringLiteral("Q")), 1.5), QStringLiteral("#FF9F0A")},
        {"tinted", E::tintedSymbolText(QStringLiteral("mic.slash.fill"), QStringLiteral("Muted"), QStringLiteral("#FF453A")),
         E::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#FF9F0A"), true), {}},
        {"pair-charge", E::pair(E::tintedSymbolText(QStringLiteral("bolt.fill"), QStringLiteral("Power"), QStringLiteral("#30D158")), E::text(QStringLiteral("AC"))),
         E::charge(84, ChargeState::charging), {}},
        {"charge-low-buds", E::charge(18, ChargeState::onBattery),
         E::buds(AccessoryBatteryReading{80, 15, 40, std::nullopt}, QStringLiteral("airpodspro")), {}},
        {"level-muted-buds-max", E::level(0.3, true), E::buds(AccessoryBatteryReading{std::nullopt, std::nullopt, std::nullopt, 55}, QStringLiteral("airpodsmax")), {}},
    };
    for (const Sample &s : samples) {
        const Activity a = earsSnapshotActivity(QStringLiteral("sample.") + QLatin1StringView(s.name), s.left, s.right, s.tint);
        addEarsSnapshot(QString::fromLatin1(s.name), QSize(500, 32), [a] { return earsSnapshotStrip(a, std::nullopt, 128, 40); });
    }
    // Both preset widths of one activity.
    const Activity timer = earsSnapshotActivity(QStringLiteral("timers.running"),
                                                E::tintedLabel(QStringLiteral("timer"), QStringLiteral("Tea"), QStringLiteral("#FF9F0A"), false),
                                                E::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#FF9F0A"), true));
    addEarsSnapshot(QStringLiteral("width-80"), QSize(380, 32), [timer] { return earsSnapshotStrip(timer, std::nullopt, 80); });
    addEarsSnapshot(QStringLiteral("width-128"), QSize(460, 32), [timer] { return earsSnapshotStrip(timer, std::nullopt, 128); });
    // Two activities share the ears.
    const Activity music = earsSnapshotActivity(QStringLiteral("media.nowplaying"), E::artwork(QStringLiteral("snapshot.cover")),
                                                E::lyric(QStringLiteral("la la"), 3), QStringLiteral("#FA2D48"));
    addEarsSnapshot(QStringLiteral("dual"), QSize(460, 32), [music, timer] { return earsSnapshotStrip(music, timer, 128); });

    // The ear card and the ear menu.
    addEarsSnapshot(QStringLiteral("card"), QSize(300, 110), [timer] {
        const auto look = EarCardLook::make(timer);
        const HoverCardContent content(look ? look->title : QString(), {}, look ? look->footnote : std::nullopt);
        auto *desk = new QWidget;
        auto *layout = new QVBoxLayout(desk);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->addWidget(new DSHoverCard(content), 0, Qt::AlignCenter);
        return desk;
    });
    addEarsSnapshot(QStringLiteral("menu"), QSize(260, 150), [timer] {
        auto *desk = new QWidget;
        auto *store = new EarsSnapshotDesk;
        store->setParent(desk);
        auto *ears = new EarsView(timer, std::nullopt, 185, 80, 0, true, &store->settings, desk);
        QMenu *menu = ears->buildMenu(false, desk);
        ears->hide();
        auto *layout = new QVBoxLayout(desk);
        layout->setContentsMargins(0, 0, 0, 0);
        menu->setWindowFlags(Qt::Widget);
        layout->addWidget(menu);
        return desk;
    });
}

} // namespace quendle
