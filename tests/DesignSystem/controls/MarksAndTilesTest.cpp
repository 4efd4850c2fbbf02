#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QHBoxLayout>
#include <QSet>
#include <QTemporaryDir>

#include "DesignSystem/controls/AppIcon.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/BrandStatusMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/IconTile.h"
#include "DesignSystem/controls/Overhang.h"
#include "DesignSystem/controls/SectionHeader.h"
#include "DesignSystem/controls/ToolTile.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

using namespace quendle;

namespace {
// Installed applications by identifier; counts how often it is asked.
class FakeIconSource : public AppIconSource {
public:
    explicit FakeIconSource(QSet<QString> installed, int *queries) : m_installed(std::move(installed)), m_queries(queries) {}
    std::optional<QIcon> iconFor(const QString &bundleID) override
    {
        ++*m_queries;
        if (!m_installed.contains(bundleID))
            return std::nullopt;
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }

private:
    QSet<QString> m_installed;
    int *m_queries;
};
} // namespace

TEST(IconTile, RadiusFontAndBadge)
{
    struct Case {
        double size, radius;
        bool hero;
    };
    for (const Case &c : {Case{28, 7, false}, Case{30, 8, false}, Case{43.9, 11, false}, Case{44, 11, true}}) {
        IconTile tile(QStringLiteral("bolt.fill"), DS::Color::warn, std::nullopt, std::nullopt, c.size);
        EXPECT_EQ(tile.cornerRadius(), c.radius) << c.size;
        EXPECT_EQ(DS::designSize(tile.glyphFont()), c.hero ? 22 : 17) << c.size;
    }
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *plain = new IconTile(QStringLiteral("timer"), DS::Color::info, std::nullopt, std::nullopt, 44);
    auto *badged = new IconTile(QStringLiteral("timer"), DS::Color::info, QStringLiteral("checkmark"), Brand::claude, 44);
    layout->addWidget(plain);
    layout->addWidget(badged);
    // The badge overhangs by 4 points without growing the tile.
    EXPECT_EQ(badged->size(), QSize(44, 44));
    EXPECT_EQ(badged->badgeRect(), QRectF(30, 30, 18, 18));
    EXPECT_TRUE(plain->badgeRect().isEmpty());
    EXPECT_EQ(host.findChildren<Overhang *>().size(), 1);
    EXPECT_TRUE(DS::isDecorative(plain));
}

TEST(BrandMark, TintAndTileGeometry)
{
    const Brand mono = Brand::github;
    const Brand colour = Brand::claude;
    ASSERT_TRUE(isMonochrome(mono));
    ASSERT_FALSE(isMonochrome(colour));
    EXPECT_EQ(BrandMark::markTint(mono, BrandMark::Style::chrome), BrandMark::MarkTint::label);
    EXPECT_EQ(BrandMark::markTint(mono, BrandMark::Style::bare), BrandMark::MarkTint::brand);
    EXPECT_EQ(BrandMark::markTint(mono, BrandMark::Style::tile), BrandMark::MarkTint::brand);
    for (auto style : {BrandMark::Style::bare, BrandMark::Style::tile, BrandMark::Style::chrome})
        EXPECT_EQ(BrandMark::markTint(colour, style), BrandMark::MarkTint::original);

    BrandMark tile(colour, 40, BrandMark::Style::tile);
    EXPECT_TRUE(tile.hasTile());
    EXPECT_NEAR(tile.glyphRect().width(), 24.8, 1e-9);
    EXPECT_NEAR(tile.glyphRect().center().x(), 20, 1e-9);
    BrandMark bare(colour, 40, BrandMark::Style::bare);
    EXPECT_FALSE(bare.hasTile());
    EXPECT_EQ(bare.glyphRect(), QRectF(0, 0, 40, 40));
    EXPECT_EQ(bare.accessibleName(), title(colour));
}

TEST(AppIcon, PrefersInstalledIconThenBrandThenSymbol)
{
    int queries = 0;
    AppIconLookup::setSource(std::make_unique<FakeIconSource>(QSet<QString>{QStringLiteral("com.spotify.client")}, &queries));

    AppIcon none(std::nullopt, 40, QStringLiteral("app"));
    EXPECT_EQ(none.shows(), AppIcon::Shows::symbol);
    EXPECT_EQ(queries, 0);
    EXPECT_EQ(none.symbolRect(), QRectF(6, 6, 28, 28));
    EXPECT_TRUE(DS::isDecorative(&none));

    // Installed: the system's icon even though the identifier names a brand.
    AppIcon installed(QStringLiteral("com.spotify.client"), 40, QStringLiteral("app"));
    EXPECT_EQ(installed.shows(), AppIcon::Shows::icon);
    // Not installed but known: the brand's tile.
    AppIcon known(QStringLiteral("com.docker.docker"), 40, QStringLiteral("app"));
    EXPECT_EQ(known.shows(), AppIcon::Shows::brand);
    ASSERT_NE(known.findChild<BrandMark *>(), nullptr);
    EXPECT_TRUE(known.findChild<BrandMark *>()->hasTile());
    AppIcon unknown(QStringLiteral("org.example.Nothing"), 40, QStringLiteral("app"));
    EXPECT_EQ(unknown.shows(), AppIcon::Shows::symbol);
    EXPECT_EQ(queries, 3);

    // Icons and misses are remembered: asking again reaches the source no more.
    AppIcon again(QStringLiteral("org.example.Nothing"), 40, QStringLiteral("app"));
    AppIcon againInstalled(QStringLiteral("com.spotify.client"), 40, QStringLiteral("app"));
    EXPECT_EQ(queries, 3);
    AppIconLookup::setSource(nullptr);
}

TEST(AppIcon, DesktopEntriesGiveTheIconKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString icon = dir.filePath(QStringLiteral("editor.png"));
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    ASSERT_TRUE(pixmap.save(icon));
    QFile entry(dir.filePath(QStringLiteral("org.example.Editor.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(QStringLiteral("[Desktop Action new]\nIcon=wrong\n[Desktop Entry]\nName=Editor\nIcon=%1\n").arg(icon).toUtf8());
    entry.close();

    DesktopEntryIconSource source({dir.path()});
    const std::optional<QIcon> found = source.iconFor(QStringLiteral("org.example.Editor"));
    ASSERT_TRUE(found.has_value());
    EXPECT_FALSE(found->isNull());
    EXPECT_FALSE(source.iconFor(QStringLiteral("org.example.Missing")).has_value());
    // An identifier never walks out of the application folders.
    EXPECT_FALSE(source.iconFor(QStringLiteral("../org.example.Editor")).has_value());
}

TEST(BrandStatusMark, DotOverhangsTheCorner)
{
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *plain = new BrandStatusMark(std::nullopt, QStringLiteral("terminal"), std::nullopt);
    auto *status = new BrandStatusMark(Brand::claude, QStringLiteral("terminal"), DS::Color::ok);
    layout->addWidget(plain);
    layout->addWidget(status);
    EXPECT_EQ(plain->size(), QSize(30, 30));
    EXPECT_TRUE(plain->dotRect().isEmpty());
    EXPECT_EQ(status->size(), QSize(30, 30));
    // 2 points of offset plus the outer half of the 2-point ring.
    const QRectF dot = status->dotRect();
    EXPECT_EQ(dot.size(), QSizeF(9, 9));
    EXPECT_EQ(dot.right() + BrandStatusMark::ring / 2 - 30, 3);
    EXPECT_EQ(dot.bottom() + BrandStatusMark::ring / 2 - 30, 3);
    EXPECT_EQ(host.findChildren<Overhang *>().size(), 1);
    EXPECT_TRUE(DS::isDecorative(status));
}

TEST(JoinLabel, ServiceMarkAndSpokenName)
{
    struct Case {
        MeetingLink::Service service;
        const char *spoken;
        bool brand;
    };
    for (const Case &c : {Case{MeetingLink::Service::zoom, "Join on Zoom", true},
                          Case{MeetingLink::Service::meet, "Join on Google Meet", true},
                          Case{MeetingLink::Service::teams, "Join on Teams", true},
                          Case{MeetingLink::Service::webex, "Join on Webex", false}}) {
        JoinLabel label(c.service);
        EXPECT_EQ(label.accessibleName(), QString::fromUtf8(c.spoken));
        EXPECT_EQ(label.title()->text(), QStringLiteral("Join"));
        if (c.brand) {
            auto *mark = qobject_cast<BrandMark *>(label.icon());
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->size(), QSize(14, 14));
            EXPECT_FALSE(mark->hasTile());
        } else {
            auto *symbol = qobject_cast<DSSymbol *>(label.icon());
            ASSERT_NE(symbol, nullptr);
            EXPECT_EQ(symbol->name(), QStringLiteral("video.fill"));
        }
    }
    // The label takes the font and colour of the button around it.
    JoinLabel label(MeetingLink::Service::webex);
    label.setFont(DS::Font::headline);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, DS::Color::ok);
    label.setPalette(palette);
    EXPECT_EQ(label.title()->font(), QFont(DS::Font::headline));
    EXPECT_EQ(label.title()->color(), DS::Color::ok);
    EXPECT_EQ(qobject_cast<DSSymbol *>(label.icon())->color(), DS::Color::ok);
}

TEST(ToolTile, TintRadiusAndGlyph)
{
    struct Case {
        ToolID tool;
        QColor tint;
    };
    for (const Case &c : {Case{ToolID::json, DS::Color::ToolCategory::format}, Case{ToolID::lines, DS::Color::ToolCategory::format},
                          Case{ToolID::jwt, DS::Color::ToolCategory::encode}, Case{ToolID::query, DS::Color::ToolCategory::encode},
                          Case{ToolID::numberBase, DS::Color::ToolCategory::convert},
                          Case{ToolID::lorem, DS::Color::ToolCategory::generate},
                          Case{ToolID::regex, DS::Color::ToolCategory::test}}) {
        EXPECT_EQ(ToolTile(c.tool, 32).tint(), c.tint) << enumName(c.tool).toStdString();
    }
    EXPECT_EQ(ToolTile(ToolID::json, 32).cornerRadius(), 8);
    EXPECT_EQ(ToolTile(ToolID::json, 50).cornerRadius(), 14);
    EXPECT_EQ(DS::designSize(ToolTile(ToolID::json, 20).glyphFont()), 11);
    EXPECT_EQ(DS::designSize(ToolTile(ToolID::json, 21).glyphFont()), 13);
    ToolTile tile(ToolID::hash, 20);
    EXPECT_TRUE(DS::isDecorative(&tile));
}

TEST(Accessibility, DecorativeMarksAreInvisibleAndHeadersAreHeadings)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *tile = new IconTile(QStringLiteral("bolt.fill"), DS::Color::warn, std::nullopt, std::nullopt, 28);
    auto *header = new SectionHeader(QStringLiteral("Servers"), std::nullopt, std::nullopt);
    auto *plain = new QWidget;
    layout->addWidget(tile);
    layout->addWidget(header);
    layout->addWidget(plain);
    window.show();
    QAccessibleInterface *mark = QAccessible::queryAccessibleInterface(tile);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->state().invisible);
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(header);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_FALSE(heading->state().invisible);
    // Plain widgets are left alone.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(plain)->state().invisible);
}
