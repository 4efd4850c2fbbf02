// A real X server (Xvfb) with two monitors: the notch windows must sit centred
// on the top edge of each, take the pointer only on the notch, and be cut to
// the notch's outline unless a compositing manager blends them.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegion>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include "XvfbServer.h"

namespace {

QList<QJsonObject> probe(XServer &x, const QStringList &args = {})
{
    QByteArray out;
    EXPECT_EQ(x.run(QStringLiteral(QUENDLE_NOTCH_PROBE), args, &out), 0);
    QList<QJsonObject> windows;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.trimmed().isEmpty())
            windows.append(QJsonDocument::fromJson(line).object());
    }
    return windows;
}

QRect rectOf(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

QRegion regionOf(const QJsonValue &v)
{
    QRegion r;
    for (const QJsonValue &rect : v.toArray())
        r += rectOf(rect);
    return r;
}

} // namespace

TEST(NotchWindowOnX11, SitsCentredOnTheTopEdgeOfEveryScreenWithAndWithoutACompositor)
{
    XServer x;
    if (!x.start())
        GTEST_SKIP() << "no Xvfb";
    // Two monitors side by side on one X screen, of different sizes; the first
    // takes over the server's only output.
    if (QStandardPaths::findExecutable("xrandr").isEmpty())
        GTEST_SKIP() << "no xrandr";
    ASSERT_EQ(x.run("xrandr", {"--setmonitor", "left", "1920/508x1080/286+0+0", "screen"}), 0);
    ASSERT_EQ(x.run("xrandr", {"--setmonitor", "right", "1280/338x800/211+1920+0", "none"}), 0);

    for (bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        if (composited) {
            x.compositor.setProcessEnvironment(x.environment());
            // With shadows, and running before the app: the usual desktop.
            x.compositor.start("xcompmgr", {"-c"});
            ASSERT_TRUE(x.compositor.waitForStarted(5000));
        }
        QList<QJsonObject> windows;
        // The compositor takes its selection shortly after it starts.
        for (int attempt = 0; attempt < 20; ++attempt) {
            windows = probe(x);
            if (!composited || (!windows.isEmpty() && windows.first()["compositing"].toBool()))
                break;
            QThread::msleep(100);
        }
        ASSERT_EQ(windows.size(), 2);
        QStringList names;
        for (const QJsonObject &w : windows) {
            names << w["screen"].toString();
            const QRect screen = rectOf(w["screenRect"]);
            const QRect window = rectOf(w["window"]);
            SCOPED_TRACE(w["screen"].toString().toStdString());
            EXPECT_EQ(w["compositing"].toBool(), composited);
            EXPECT_TRUE(w["visible"].toBool());
            // Hanging from the top edge, centred.
            EXPECT_EQ(window.top(), screen.top());
            EXPECT_EQ(window.x() * 2 + window.width(), screen.x() * 2 + screen.width());
            EXPECT_EQ(window.width(), 768);

            // Only the closed island's hover area takes the pointer: 10 points
            // beside it, 6 below and 2 above the screen edge.
            const QRect input = regionOf(w["input"]).boundingRect();
            EXPECT_EQ(input.width(), 184 + 20);
            EXPECT_EQ(input.top(), -2);
            EXPECT_EQ(input.height(), 2 + 32 + 6);
            EXPECT_EQ(input.x() * 2 + input.width(), window.width());

            // Shaped to what it draws, with a compositor too (one that shadows
            // windows shadows their shape), and asking compositors for no shadow.
            const QRect bounding = regionOf(w["bounding"]).boundingRect();
            EXPECT_EQ(bounding.width(), 184 + 2 * 8);
            EXPECT_EQ(bounding.height(), 32);
            EXPECT_EQ(w["shadow"].toArray(), QJsonArray { 0.0 });

            EXPECT_TRUE(w["states"].toArray().contains("_NET_WM_STATE_STICKY"));
            EXPECT_TRUE(w["states"].toArray().contains("_NET_WM_STATE_ABOVE"));
            EXPECT_EQ(w["desktop"].toArray(), QJsonArray{double(0xFFFFFFFFu)});
        }
        EXPECT_EQ(names, (QStringList{"left", "right"}));

        // Nothing shows in the window's rectangle away from the notch: no
        // shadow or box from a compositor.
        const QList<QJsonObject> pixels = probe(x, {"--pixels"});
        ASSERT_EQ(pixels.size(), 2);
        for (const QJsonObject &p : pixels) {
            EXPECT_EQ(p["notch"].toInt(), 0);
            EXPECT_EQ(p["below"].toInt(), p["beside"].toInt());
        }

        // The server hands the pointer to the window only over the notch.
        const QList<QJsonObject> hover = probe(x, {"--hover"});
        ASSERT_EQ(hover.size(), 2);
        EXPECT_FALSE(hover[0]["hovering"].toBool());
        EXPECT_TRUE(hover[1]["hovering"].toBool());
    }
}

TEST(NotchWindowOnX11, AWindowThatOutlivesItsWindowSystemKeepsNoConnectionIntoIt)
{
    XServer x;
    if (!x.start())
        GTEST_SKIP() << "no Xvfb";
    const QList<QJsonObject> lines = probe(x, {"--outlive"});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().value("left").toInt(-1), 0);
}
