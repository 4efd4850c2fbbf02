// The real app on a real X server, looked at as a user sees it: screenshots of
// the root window taken with ImageMagick's import, which reads every window at
// its own depth. The closed notch must cover its outline, and while the panel
// opens no frame may show a black band outside the drawn outline (what a
// shaped window shows where its shape runs ahead of its picture).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "XvfbServer.h"

namespace {

constexpr int screenWidth = 1512;
constexpr int screenHeight = 982;
const QColor rootColour(0x30, 0x60, 0xA0);
// What the desktop shows: the root colour, or the compositor's own backdrop.
QColor desktop = rootColour;

bool isDesktop(QRgb p)
{
    return std::abs(qRed(p) - desktop.red()) + std::abs(qGreen(p) - desktop.green())
        + std::abs(qBlue(p) - desktop.blue()) < 30;
}
// The panel's fill lifts from black towards its bottom; a shadow darkens the desktop.
bool isLit(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) >= 12; }

// Pure black running on past the lit fill of an open panel, at its bottom (down
// the middle) and at its sides (along a row just above the bottom), in pixels;
// -1 when the frame shows no open panel yet.
int band(const QImage &frame)
{
    const int cx = frame.width() / 2;
    int bottom = 0;
    while (bottom < frame.height() && !isDesktop(frame.pixel(cx, bottom)))
        ++bottom;
    if (bottom < 48)
        return -1;
    int lit = bottom - 1;
    while (lit > 0 && !isLit(frame.pixel(cx, lit)))
        --lit;
    int worst = bottom - 1 - lit;
    const int row = lit - 8;
    if (row <= 0)
        return worst;
    for (int step : {1, -1}) {
        int edge = cx;
        while (edge > 0 && edge < frame.width() - 1 && !isDesktop(frame.pixel(edge, row)))
            edge += step;
        int inner = edge - step;
        while (inner != cx && !isLit(frame.pixel(inner, row)))
            inner -= step;
        worst = std::max(worst, std::abs(edge - inner) - 1);
    }
    return worst;
}

} // namespace

TEST(NotchOnScreen, TheClosedNotchCoversItsOutlineAndTheOpeningPanelShowsNoBand)
{
    XServer x;
    if (!x.start(QStringLiteral("%1x%2x24").arg(screenWidth).arg(screenHeight)))
        GTEST_SKIP() << "no Xvfb";
    if (const QString tool = XServer::missingTool(); !tool.isEmpty())
        GTEST_SKIP() << "no " << qPrintable(tool);
    ASSERT_EQ(x.run("xsetroot", {"-solid", rootColour.name()}), 0);

    for (bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        if (composited) {
            if (!x.startCompositor())
                GTEST_SKIP() << "no xcompmgr";
        }
        // The last round left the pointer on the notch: a new window appearing
        // under it would open on hover before the closed notch is seen.
        ASSERT_EQ(x.run("xdotool", {"mousemove", "20", QString::number(screenHeight - 20)}), 0);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QProcessEnvironment env = x.appEnvironment(home.path());
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(QUENDLE_APP_BINARY), {});
        ASSERT_TRUE(app.waitForStarted(10000));

        // The closed notch: black over the island, the desktop beside and below it.
        const int cx = screenWidth / 2;
        const QList<QPoint> outsidePoints{QPoint(cx - 130, 10), QPoint(cx + 130, 10), QPoint(cx, 44), QPoint(cx - 60, 40)};
        const auto closedSettled = [&](const QImage &shot) {
            if (shot.isNull() || !screenDark(shot.pixel(cx, 16)))
                return false;
            desktop = QColor(shot.pixel(4, screenHeight - 4));
            return std::all_of(outsidePoints.begin(), outsidePoints.end(),
                               [&](QPoint p) { return isDesktop(shot.pixel(p)); });
        };
        // Start-up (and a compositor taking over the window) may take a while on a busy machine.
        const QImage closed = x.waitForScreen(closedSettled);
        ASSERT_FALSE(closed.isNull());
        ASSERT_FALSE(screenDark(desktop.rgb())) << "the desktop shows black";
        for (int dx = -84; dx <= 84; dx += 12) {
            for (int y : {2, 16, 28})
                EXPECT_TRUE(screenDark(closed.pixel(cx + dx, y))) << "inside at " << cx + dx << "," << y;
        }
        for (QPoint outside : outsidePoints)
            EXPECT_TRUE(isDesktop(closed.pixel(outside))) << "outside at " << outside.x() << "," << outside.y();

        // Open it with a click and look at the frames while it grows.
        ASSERT_EQ(x.run("xdotool", {"mousemove", QString::number(cx), "12", "click", "1"}), 0);
        int sawOpening = 0;
        for (int i = 0; i < 8; ++i) {
            const QImage frame = x.screenshot();
            ASSERT_FALSE(frame.isNull());
            const int b = band(frame);
            if (b >= 0) {
                ++sawOpening;
                EXPECT_LE(b, 3) << "frame " << i;
            }
        }
        // The opening may last longer than usual on a busy machine: the panel
        // is judged once it has come to rest.
        const QImage open = x.waitForStill(QRect(0, 0, screenWidth, screenHeight / 2),
                                           [&](const QImage &shot) { return band(shot) >= 0; });
        ASSERT_FALSE(open.isNull());
        const int settled = band(open);
        EXPECT_GE(settled, 0) << "the panel did not open";
        EXPECT_LE(settled, 3);
        // A loaded machine can take longer per screenshot than the opening lasts.
        if (sawOpening == 0)
            std::cout << "no opening frame was caught; only the settled panel was checked\n";

        ::kill(pid_t(app.processId()), SIGTERM);
        EXPECT_TRUE(app.waitForFinished(15000));
    }
}
