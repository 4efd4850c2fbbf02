#include <gtest/gtest.h>

#include <QDir>

#include "DesignSystem/snapshots/SnapshotCatalogue.h"

using namespace quendle;

// Renders every view of the catalogue to build/snapshots/, where they can be looked at.
TEST(SnapshotGallery, RendersEveryEntryToPng)
{
    registerDesignSystemSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    ASSERT_FALSE(SnapshotCatalogue::entries().isEmpty());
    for (const SnapshotEntry &entry : SnapshotCatalogue::entries()) {
        const QImage image = SnapshotCatalogue::render(entry);
        ASSERT_FALSE(image.isNull()) << entry.name.toStdString();
        // Something besides the backdrop was drawn.
        const QRgb backdrop = entry.backdrop.rgba();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 2)
            for (int x = 0; x < image.width() && !drawn; x += 2)
                drawn = image.pixel(x, y) != backdrop;
        EXPECT_TRUE(drawn) << entry.name.toStdString();
    }
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir), SnapshotCatalogue::entries().size());
}
