#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/window/NotchSnapshots.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace quendle;

// The notch's states render as pictures for the gallery (build/snapshots/notch).
TEST(NotchSnapshots, RenderEveryNotchState)
{
    registerNotchWindowSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    ASSERT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("notch/")), 4);
    for (const char *name : {"closed", "ears", "expanded", "alert-card"}) {
        const QImage image(dir + QStringLiteral("/notch/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(image.isNull()) << name;
        // The silhouette is black where the notch hangs from the top centre.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 4).black(), 255) << name;
    }
}
