#include "Wembrel/platform/linux/XTestKeySynth.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quendle {

namespace {
// The V key of the evdev layout, when the layout has no "v".
constexpr unsigned fallbackV = 55;
} // namespace

XTestKeySynth::XTestKeySynth()
{
    m_display = XOpenDisplay(nullptr);
    if (m_display) {
        int event = 0, error = 0, major = 0, minor = 0;
        m_extension = XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
}

XTestKeySynth::~XTestKeySynth()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool XTestKeySynth::available() { return m_display && m_extension; }

void XTestKeySynth::pasteChord()
{
    if (!available())
        return;
    KeyCode v = XKeysymToKeycode(m_display, XK_v);
    if (v == 0)
        v = KeyCode(fallbackV);
    const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
    XTestFakeKeyEvent(m_display, control, True, CurrentTime);
    XTestFakeKeyEvent(m_display, v, True, CurrentTime);
    XTestFakeKeyEvent(m_display, v, False, CurrentTime);
    XTestFakeKeyEvent(m_display, control, False, CurrentTime);
    XFlush(m_display);
}

void XTestKeySynth::pressLeft(int count)
{
    if (!available())
        return;
    const KeyCode left = XKeysymToKeycode(m_display, XK_Left);
    for (int i = 0; i < count; ++i) {
        XTestFakeKeyEvent(m_display, left, True, CurrentTime);
        XTestFakeKeyEvent(m_display, left, False, CurrentTime);
    }
    XFlush(m_display);
}

} // namespace quendle
