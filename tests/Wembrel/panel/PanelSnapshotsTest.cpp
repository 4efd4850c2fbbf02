#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/panel/PanelSnapshots.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace quendle;

// The open panel on each surface renders for the gallery (build/snapshots/panel).
TEST(PanelSnapshots, RenderThePanelOnEverySurfaceAndPage)
{
    registerPanelSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    const char *names[] = {"home", "home-editing", "dev", "stash", "focus-off", "system-stopped", "detail-module",
                           "detail-turn-on"};
    // Other views (the dock) also file their snapshots under "panel/".
    ASSERT_GE(SnapshotCatalogue::writeAll(dir, QStringLiteral("panel/")), int(std::size(names)));
    for (const char *name : names) {
        const QImage image(dir + QStringLiteral("/panel/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(image.isNull()) << name;
        // The open panel hangs from the top centre, well below the notch's own height.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 4).black(), 255) << name;
        EXPECT_GT(image.pixelColor(image.width() / 2, image.height() / 2).black(), 200) << name;
    }
}
