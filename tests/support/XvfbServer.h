#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

namespace {

// Starts Xvfb on a free display number and stops it (and helpers) at the end.
class XServer {
public:
    bool start(const QString &screen = QStringLiteral("3200x1080x24"))
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return false;
        // The server picks a free display itself and writes its number to stdout.
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
        if (!server.waitForStarted(5000))
            return false;
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return false;
        display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        return true;
    }
    int run(const QString &program, const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(program, args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            return -1;
        }
        if (output)
            *output = p.readAllStandardOutput();
        return p.exitCode();
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("WAYLAND_DISPLAY");
        return env;
    }
    // The app's environment on this server with its own home (and a 0700
    // runtime folder in it), away from the session bus.
    QProcessEnvironment appEnvironment(const QString &home) const
    {
        QDir(home).mkpath("runtime");
        QFile::setPermissions(home + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = environment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("XDG_RUNTIME_DIR", home + "/runtime");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        return env;
    }
    // The whole screen as the user sees it (import, since xwd garbles translucent windows).
    QImage screenshot()
    {
        QByteArray png;
        if (run(QStringLiteral("import"), {"-window", "root", "-screen", "png:-"}, &png) != 0)
            return {};
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }
    // The first of the screen tools the tests drive that is not installed; empty when all are.
    static QString missingTool()
    {
        for (const char *tool : {"import", "xdotool", "xsetroot"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QString::fromLatin1(tool);
        }
        return {};
    }
    // A plain backdrop, and the pointer in a corner: a window appearing under
    // it would open the notch on hover before the closed notch is seen.
    bool prepareScreen(const QString &colour, int screenHeight)
    {
        return run("xsetroot", {"-solid", colour}) == 0
            && run("xdotool", {"mousemove", "20", QString::number(screenHeight - 20)}) == 0;
    }
    bool startCompositor()
    {
        compositor.setProcessEnvironment(environment());
        compositor.start("xcompmgr", {});
        if (!compositor.waitForStarted(5000))
            return false;
        QThread::msleep(500);
        return true;
    }
    // Screenshots until `ready` holds for one; the last one taken. The limit
    // only ends the wait for an app that never gets there: a busy machine may
    // take long to start one, so no step is bounded by a count of tries.
    template<typename Ready>
    QImage waitForScreen(Ready ready, int limitMs = 120000)
    {
        QImage shot;
        const QDeadlineTimer deadline(limitMs);
        do {
            QThread::msleep(100);
            shot = screenshot();
            if (!shot.isNull() && ready(shot))
                break;
        } while (!deadline.hasExpired());
        return shot;
    }
    // Screenshots until two in a row agree inside `rect` and the second one
    // satisfies `ready`: what moves there has come to rest.
    template<typename Ready>
    QImage waitForStill(const QRect &rect, Ready ready, int limitMs = 120000)
    {
        QImage last;
        return waitForScreen(
            [&](const QImage &shot) {
                const bool still = !last.isNull() && last.copy(rect) == shot.copy(rect);
                last = shot;
                return still && ready(shot);
            },
            limitMs);
    }
    ~XServer()
    {
        for (QProcess *helper : {&compositor, &server}) {
            if (helper->state() != QProcess::NotRunning) {
                helper->terminate();
                if (!helper->waitForFinished(3000))
                    helper->kill();
                helper->waitForFinished(3000);
            }
        }
    }

    QString display;
    QProcess server;
    QProcess compositor;
};

} // namespace

// Bright pixels inside a rectangle of a screenshot: white text on a dark fill.
inline int screenBrightPixels(const QImage &shot, const QRect &rect)
{
    int bright = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200)
                ++bright;
        }
    }
    return bright;
}

inline bool screenDark(QRgb p)
{
    return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}
