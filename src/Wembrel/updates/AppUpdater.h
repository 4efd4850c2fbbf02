#pragma once

#include "WembrelCore/updates/UpdateCue.h"
#include "WembrelCore/updates/UpdateEar.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>

class QWidget;

namespace quendle {

class UserDefaults;
class AppUpdater;

// An update framework that checks a signed feed and shows its own update
// window. It reports back through AppUpdater's callbacks on the main thread.
class UpdateFramework {
public:
    virtual ~UpdateFramework() = default;
    virtual void setUserAgent(const QString &userAgent) = 0;
    // Starts scheduled checks; answers the error when starting fails.
    virtual std::optional<QString> start() = 0;
    virtual bool automaticChecks() const = 0;
    virtual void setAutomaticChecks(bool on) = 0;
    // A check the user asked for: the framework shows its window.
    virtual void checkForUpdates() = 0;
    // True for the framework's own windows.
    virtual bool ownsWindow(const QWidget *window) const = 0;
};

// What the updater asks of the rest of the app. Every default is neutral.
struct UpdaterHost {
    // Delivers the ear event; false when modules have not started or delivery declined.
    std::function<bool(const UpdateEarEvent &)> postEar = [](const UpdateEarEvent &) { return false; };
    // Removes the ear activity with that id and refreshes the lineup.
    std::function<void(const QString &)> removeEar = [](const QString &) {};
    // Sends the notch model its escape event, which closes the panel.
    std::function<void()> closePanel = [] {};
    std::function<void()> activate = [] {};
    // The ear width in points of the current setting.
    std::function<double()> earWidth = [] { return 80.0; };
    std::function<double()> maxPanelHeight = [] { return 0.0; };
};

// Wraps the update framework: updates run only with a usable feed, the
// automatic-check switch is mirrored, and a scheduled find shows a gentle
// ear at most once per build instead of the framework's window. Main thread only.
class AppUpdater : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool automaticChecks READ automaticChecks WRITE setAutomaticChecks NOTIFY automaticChecksChanged)
    Q_PROPERTY(quendle::UpdateCue cue READ cue NOTIFY cueChanged)
public:
    enum class Choice { skip, install, dismiss };
    using FrameworkFactory = std::function<std::unique_ptr<UpdateFramework>(AppUpdater &)>;

    struct Setup {
        QVariantMap info;
        QString userAgent;
        QString runningBuild;
        // Makes the framework; none on systems without one.
        FrameworkFactory makeFramework;
    };

    AppUpdater(UserDefaults &defaults, UpdaterHost host, QObject *parent = nullptr);
    ~AppUpdater() override;

    // The feature name under which the updater reports itself unavailable
    // (set in FeatureHealth when the system has no update framework).
    static inline const QString feature = QStringLiteral("updater");

    // This system's setup: no update framework on Linux, so updates stay off.
    static Setup systemSetup();

    // Starts updates once when the build carries a feed and a framework
    // starts; true when updates run.
    bool start(const Setup &setup);
    bool running() const { return m_framework != nullptr; }

    bool automaticChecks() const { return m_automaticChecks; }
    void setAutomaticChecks(bool on);
    const UpdateCue &cue() const { return m_cue; }

    // The update ear's click, its card's "Install", the About page, a home chip.
    void checkForUpdates();

    // The framework's callbacks.
    void willShowUpdate(bool frameworkShows, const QString &version, const QString &build);
    void updateGotAttention();
    void userMadeChoice(Choice choice);

    // Moves a framework window that opened under the notch panel.
    void keepClearOfNotch(QWidget *window);

signals:
    void automaticChecksChanged();
    void cueChanged();

private:
    void setCue(const UpdateCue &cue);
    bool postUpdateEar(const QString &version);
    void removeUpdateEar();

    UserDefaults &m_defaults;
    UpdaterHost m_host;
    std::unique_ptr<UpdateFramework> m_framework;
    bool m_automaticChecks = false;
    UpdateCue m_cue;
    QMetaObject::Connection m_windowWatch;
};

} // namespace quendle

Q_DECLARE_METATYPE(quendle::UpdateCue)
