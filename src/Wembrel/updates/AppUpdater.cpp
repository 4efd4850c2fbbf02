#include "Wembrel/updates/AppUpdater.h"

#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/settings/UserDefaults.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace quendle {

AppUpdater::AppUpdater(UserDefaults &defaults, UpdaterHost host, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_host(std::move(host))
{
}

AppUpdater::~AppUpdater()
{
    QObject::disconnect(m_windowWatch);
}

AppUpdater::Setup AppUpdater::systemSetup()
{
    Setup setup;
    const QString version = QString::fromLatin1(BuildInfo::version);
    setup.userAgent = QStringLiteral("Quendle/%1 (%1)").arg(version);
    setup.runningBuild = version;
    return setup;
}

bool AppUpdater::start(const Setup &setup)
{
    if (m_framework)
        return true;
    if (!setup.makeFramework) {
        FeatureHealth::shared().set(FeatureIssue(
            feature, QStringLiteral("Updates"), QStringLiteral("Settings › About"),
            FeatureUnavailable{FeatureReason::notOnThisMac},
            QStringLiteral("Quendle cannot update itself here; updates come with your system's packages."),
            std::nullopt, QDateTime::currentDateTimeUtc()));
        return false;
    }
    if (!UpdateFeed::url(setup.info) || !setup.makeFramework)
        return false;
    std::unique_ptr<UpdateFramework> framework = setup.makeFramework(*this);
    if (!framework)
        return false;
    framework->setUserAgent(setup.userAgent);
    // A failed start stays quiet: no retry in this run.
    if (framework->start())
        return false;
    m_framework = std::move(framework);

    if (m_automaticChecks != m_framework->automaticChecks()) {
        m_automaticChecks = m_framework->automaticChecks();
        emit automaticChecksChanged();
    }
    // A missing or damaged stored cue reads as an empty one.
    UpdateCue stored = UpdateCue::fromJson(m_defaults.data(UpdateCue::storageKey).value_or(QByteArray()));
    stored.launched(setup.runningBuild);
    setCue(stored);

    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_windowWatch = connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now)
                keepClearOfNotch(now->window());
        });
    }
    return true;
}

void AppUpdater::setAutomaticChecks(bool on)
{
    if (m_automaticChecks != on) {
        m_automaticChecks = on;
        emit automaticChecksChanged();
    }
    if (m_framework && m_framework->automaticChecks() != on)
        m_framework->setAutomaticChecks(on);
}

void AppUpdater::setCue(const UpdateCue &cue)
{
    if (cue == m_cue)
        return;
    m_cue = cue;
    emit cueChanged();
    if (m_framework)
        m_defaults.setData(UpdateCue::storageKey, m_cue.toJson());
}

void AppUpdater::checkForUpdates()
{
    removeUpdateEar();
    m_host.closePanel();
    m_host.activate();
    if (m_framework)
        m_framework->checkForUpdates();
}

void AppUpdater::willShowUpdate(bool frameworkShows, const QString &version, const QString &build)
{
    UpdateCue next = m_cue;
    const bool showEar = next.found(version, build, frameworkShows);
    setCue(next);
    if (showEar && postUpdateEar(version)) {
        next = m_cue;
        next.earDidShow();
        setCue(next);
    }
}

void AppUpdater::updateGotAttention() { removeUpdateEar(); }

void AppUpdater::userMadeChoice(Choice choice)
{
    if (choice != Choice::skip)
        return;
    UpdateCue next = m_cue;
    next.skipped();
    setCue(next);
}

bool AppUpdater::postUpdateEar(const QString &version)
{
    return m_host.postEar(UpdateEarEvent::make(version, m_host.earWidth()));
}

void AppUpdater::removeUpdateEar() { m_host.removeEar(UpdateEarEvent::earID()); }

void AppUpdater::keepClearOfNotch(QWidget *window)
{
    if (!window || !m_framework || !m_framework->ownsWindow(window))
        return;
    QScreen *screen = window->screen();
    if (!screen || !window->isVisible())
        return;
    const auto corner = UpdateWindowPlacement::clearOfNotch(QRectF(window->frameGeometry()),
                                                            QRectF(screen->availableGeometry()),
                                                            m_host.maxPanelHeight());
    if (corner)
        window->move(corner->toPoint());
}

} // namespace quendle
