#pragma once

#include "Wembrel/window/NotchWindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

struct xcb_connection_t;

namespace quendle {

// The notch window on an X11 server: sticky on every desktop, kept above, out of
// taskbars and pagers, asking compositors for no shadow; the input shape (X
// Shape extension) lets clicks outside the notch fall through; the bounding
// shape cuts the window to what it draws; visibility notifications report occlusion.
class X11NotchWindowSystem : public NotchWindowSystem, public QAbstractNativeEventFilter {
public:
    // None when Qt does not run on xcb or the server lacks the Shape extension.
    static std::unique_ptr<X11NotchWindowSystem> create();
    ~X11NotchWindowSystem() override;

    void prepare(QWidget *window) override;
    bool compositing() const override;
    void setInputRegion(QWidget *window, const QRegion &region) override;
    void setVisibleRegion(QWidget *window, const std::optional<QRegion> &region) override;
    void setAcceptsFocus(QWidget *window, bool accepts) override;
    void activate(QWidget *window) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    explicit X11NotchWindowSystem(xcb_connection_t *connection);
    unsigned atom(const char *name) const;
    void applyWindowType(QWidget *window);
    void remapOnce(unsigned window);

    xcb_connection_t *m_connection;
    QByteArray m_compositorSelection;
    mutable QElapsedTimer m_compositingAge;
    mutable bool m_compositing = false;
    QHash<unsigned, QPointer<QWidget>> m_windows;
    // Windows mapped a second time for the compositor's sake.
    QSet<unsigned> m_remapped;
    // Context of the connections to the windows.
    QObject m_context;
};

} // namespace quendle
