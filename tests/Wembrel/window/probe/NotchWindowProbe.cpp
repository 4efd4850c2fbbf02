// Puts the notch windows on the X display it is started on and prints, one JSON
// line per window, where they are and how the server shapes them.
#include "Wembrel/notch/NotchModel.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "Wembrel/window/NotchPanel.h"
#include "Wembrel/window/NotchScreens.h"
#include "Wembrel/window/NotchWindowController.h"
#include "Wembrel/window/NotchWindowSystem.h"
#include "Wembrel/window/NotchWindows.h"
#include "Wembrel/platform/linux/LinuxPlatform.h"
#include "Wembrel/platform/linux/X11NotchWindowSystem.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace quendle;

namespace {

QJsonArray shapeRects(xcb_connection_t *c, xcb_window_t w, xcb_shape_kind_t kind)
{
    QJsonArray out;
    auto cookie = xcb_shape_get_rectangles(c, w, kind);
    xcb_shape_get_rectangles_reply_t *reply = xcb_shape_get_rectangles_reply(c, cookie, nullptr);
    if (!reply)
        return out;
    const xcb_rectangle_t *r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        out.append(QJsonArray{r[i].x, r[i].y, r[i].width, r[i].height});
    free(reply);
    return out;
}

QString atomName(xcb_connection_t *c, xcb_atom_t atom)
{
    auto reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    if (!reply)
        return {};
    const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    free(reply);
    return name;
}

xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    auto reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// A window that tells how many connections its `destroyed` signal has.
class CountedWindow : public QWidget
{
public:
    int destroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject *))); }
};

QJsonArray cardinals(xcb_connection_t *c, xcb_window_t w, const char *property, bool atoms)
{
    QJsonArray out;
    auto reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, intern(c, property), atoms ? XCB_ATOM_ATOM : XCB_ATOM_CARDINAL, 0, 64), nullptr);
    if (!reply)
        return out;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply));
    for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
        out.append(atoms ? QJsonValue(atomName(c, values[i])) : QJsonValue(double(values[i])));
    free(reply);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    {
        // Start with the pointer far from any notch, whatever an earlier run left.
        auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11->connection();
        xcb_warp_pointer(c, XCB_NONE, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 0, 0, 5, 1070);
        xcb_flush(c);
    }
    // With --outlive: a window that outlives its window system keeps no
    // connection into it, and ends without touching freed memory.
    if (app.arguments().contains(QStringLiteral("--outlive"))) {
        auto window = std::make_unique<CountedWindow>();
        const int before = window->destroyedReceivers();
        {
            auto system = X11NotchWindowSystem::create();
            if (!system)
                return 2;
            system->prepare(window.get());
        }
        QTextStream(stdout) << QJsonDocument(QJsonObject{{"left", window->destroyedReceivers() - before}})
                                   .toJson(QJsonDocument::Compact)
                            << '\n';
        window.reset();
        return 0;
    }
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    NotchModel model(settings);
    const auto platform = LinuxPlatform::build();
    NotchWindows windows(model, platform->screens(), platform->windowSystem());

    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    QTextStream out(stdout);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto warp = [&](int x, int y) {
        xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, int16_t(x), int16_t(y));
        xcb_flush(c);
    };
    // With --hover: the pointer inside the window but off the notch, then on it.
    if (app.arguments().contains(QStringLiteral("--hover"))) {
        QTimer::singleShot(500, &app, [&] { warp(960, 300); });
        QTimer::singleShot(900, &app, [&] {
            out << QJsonDocument(QJsonObject{{"at", "off"}, {"hovering", model.machine().hovering()}})
                       .toJson(QJsonDocument::Compact)
                << '\n';
            warp(960, 10);
        });
        QTimer::singleShot(1300, &app, [&] {
            out << QJsonDocument(QJsonObject{{"at", "on"}, {"hovering", model.machine().hovering()}})
                       .toJson(QJsonDocument::Compact)
                << '\n';
            out.flush();
            app.quit();
        });
        return app.exec();
    }

    // With --pixels: what the screen shows on the notch, in the window below
    // it, and beside the window, once the notch is on screen.
    if (app.arguments().contains(QStringLiteral("--pixels"))) {
        auto pixel = [&](int x, int y) {
            auto reply = xcb_get_image_reply(
                c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
            uint32_t rgb = 0;
            if (reply && xcb_get_image_data_length(reply) >= 4)
                memcpy(&rgb, xcb_get_image_data(reply), 4);
            free(reply);
            return double(rgb & 0xFFFFFF);
        };
        auto *poll = new QTimer(&app);
        int left = 100;
        QObject::connect(poll, &QTimer::timeout, &app, [&] {
            const auto controllers = windows.controllers();
            bool drawn = !controllers.isEmpty();
            for (NotchWindowController *controller : controllers) {
                const QRect g = controller->panel()->geometry();
                drawn = drawn && pixel(g.center().x(), 4) == 0;
            }
            if (!drawn && --left > 0)
                return;
            for (NotchWindowController *controller : controllers) {
                const QRect g = controller->panel()->geometry();
                out << QJsonDocument(QJsonObject{{"notch", pixel(g.center().x(), 4)},
                                                 {"below", pixel(g.center().x(), g.top() + g.height() * 2 / 3)},
                                                 {"beside", pixel(g.left() - 40, g.top() + g.height() * 2 / 3)}})
                           .toJson(QJsonDocument::Compact)
                    << '\n';
            }
            out.flush();
            app.quit();
        });
        poll->start(50);
        return app.exec();
    }

    QTimer::singleShot(700, &app, [&] {
        for (NotchWindowController *controller : windows.controllers()) {
            NotchPanel *panel = controller->panel();
            const auto w = xcb_window_t(panel->winId());
            const QRect screen = controller->screen().geometry;
            // Where the server has the window, in root coordinates.
            QRect frame;
            auto geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            if (geometry) {
                auto root = xcb_translate_coordinates_reply(
                    c, xcb_translate_coordinates(c, w, geometry->root, 0, 0), nullptr);
                if (root)
                    frame = QRect(root->dst_x, root->dst_y, geometry->width, geometry->height);
                free(root);
                free(geometry);
            }
            QJsonObject line{
                {"screen", controller->screen().name},
                {"screenRect", QJsonArray{screen.x(), screen.y(), screen.width(), screen.height()}},
                {"window", QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()}},
                {"visible", panel->isVisible()},
                {"compositing", windows.system().compositing()},
                {"input", shapeRects(c, w, XCB_SHAPE_SK_INPUT)},
                {"bounding", shapeRects(c, w, XCB_SHAPE_SK_BOUNDING)},
                {"states", cardinals(c, w, "_NET_WM_STATE", true)},
                {"types", cardinals(c, w, "_NET_WM_WINDOW_TYPE", true)},
                {"desktop", cardinals(c, w, "_NET_WM_DESKTOP", false)},
                { "shadow", cardinals(c, w, "_COMPTON_SHADOW", false) },
                {"id", double(w)},
            };
            out << QJsonDocument(line).toJson(QJsonDocument::Compact) << '\n';
        }
        out.flush();
        app.quit();
    });
    return app.exec();
}
