#include "Wembrel/app/AppDelegate.h"

#include "Wembrel/alerts/AlertCenter.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/AppEnvironment.h"
#include "Wembrel/platform/PlatformServices.h"
#include "WembrelCore/app/LoginItemService.h"
#include "WembrelCore/events/EventKeys.h"
#include "WembrelCore/permissions/PermissionKeys.h"
#include "WembrelCore/onboarding/OnboardingKeys.h"
#include "WembrelCore/process/ProcessRegistry.h"
#include "WembrelCore/settings/GeneralKeys.h"
#include "WembrelCore/settings/ModuleCatalog.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

namespace quendle {

Q_LOGGING_CATEGORY(lcApp, "com.quendle.app.notch")

namespace {

const QString reopenSettingsKey = QStringLiteral("wembrel.internal.reopenSettings");

void call(const std::function<void()> &fn)
{
    if (fn)
        fn();
}

// A whole number with an optional sign and decimal digits only.
std::optional<qint64> wholeNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

AppDelegate::AppDelegate(AppEnvironment &env, LaunchServices services, QObject *parent)
    : QObject(parent), m_env(env), m_services(std::move(services))
{
    m_settingsDebounce.setSingleShot(true);
    m_settingsDebounce.setInterval(100);
    connect(&m_settingsDebounce, &QTimer::timeout, this, &AppDelegate::settingsChanged);
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::step(const char *name, const std::function<void()> &run)
{
    m_trace.append(QString::fromLatin1(name));
    if (run)
        run();
}

void AppDelegate::applicationDidFinishLaunching()
{
    step("installMainMenu", m_services.installMainMenu);
    step("startMemoryWatch", m_services.startMemoryWatch);
    step("handleSigterm", [this] {
        m_signals = new SignalRelay(this);
        connect(m_signals, &SignalRelay::terminateRequested, this, &AppDelegate::terminate);
    });
    step("refreshIntegrations", m_services.refreshIntegrations);
    step("loadLoginShell", m_services.loadLoginShell);
    step("normaliseDisplay", [this] { normaliseDisplay(); });
    step("reconcileModules", [this] { m_env.registry().reconcile(); });
    step("applyIntegrationHub", m_services.applyIntegrationHub);
    step("timerFixture", [this] { timerFixture(); });
    step("rebuildNotchWindows", m_services.rebuildNotchWindows);
    step("applyEarFit", m_services.applyEarFit);
    step("subscribePermissions", m_services.subscribePermissions);
    step("refreshPermissions", m_services.refreshPermissions);
    step("observeScreens", m_services.observeScreens);
    step("createMenuBar", [this] {
        if (m_services.createTray)
            m_tray = m_services.createTray();
    });
    step("applyQuiet", m_services.applyQuiet);
    step("registerHotkeys", m_services.registerHotkeys);
    step("applyHotkeys", m_services.applyHotkeys);
    step("applyDockIcon", m_services.applyDockIcon);
    step("observeSettings", [this] { observeSettings(); });
    step("startUpdater", m_services.startUpdater);
    step("checkForCrash", m_services.checkForCrash);
    step("connectWindows", m_services.connectWindows);
    step("warnIfSleepDisabled", m_services.warnIfSleepDisabled);
    step("restoreAwaySilenced", m_services.restoreAwaySilenced);
    step("decideOpening", [this] { decideOpening(); });
}

void AppDelegate::normaliseDisplay()
{
    SettingsStore &settings = m_env.settings();
    const DisplayChoice display = settings.value(Keys::display);
    if (display == DisplayChoice::all || display == DisplayChoice::followMouse)
        settings.setValue(Keys::display, DisplayChoice::main);
}

void AppDelegate::timerFixture()
{
    const QByteArray raw = qgetenv("WEMBREL_TIMER_FIXTURE");
    if (raw.isNull() || !AppBundle::isDevelopment() || !m_services.startTimerFixture)
        return;
    const auto minutes = wholeNumber(QString::fromUtf8(raw));
    if (!minutes)
        return;
    m_env.settings().setValue(Keys::onboardingCompletedVersion, std::optional<QString>(QStringLiteral("timer-fixture")));
    if (*minutes > 0)
        m_services.startTimerFixture(int(qMin<qint64>(*minutes, 24 * 60)));
}

QString AppDelegate::displayConfig() const
{
    SettingsStore &settings = m_env.settings();
    return enumName(settings.value(Keys::display)) + u'|'
        + (settings.value(Keys::islandOnExternal) ? QStringLiteral("true") : QStringLiteral("false"));
}

void AppDelegate::observeSettings()
{
    m_lastDisplayConfig = displayConfig();
    // Every change restarts the 100 ms wait; a burst ends in one call.
    connect(&m_env.settings(), &SettingsStore::changed, this, [this] { m_settingsDebounce.start(); });
}

void AppDelegate::settingsChanged()
{
    m_env.registry().reconcile();
    call(m_services.applyIntegrationHub);
    call(m_services.refreshLayout);
    call(m_services.applyEarFit);
    call(m_services.applyHotkeys);
    call(m_services.applyQuiet);
    const QString config = displayConfig();
    if (m_lastDisplayConfig != config) {
        m_lastDisplayConfig = config;
        call(m_services.rebuildNotchWindows);
    }
    call(m_services.applyDockIcon);
}

void AppDelegate::decideOpening()
{
    if (qEnvironmentVariableIsSet("WEMBREL_SETTINGS_BENCH"))
        return;
    if (qgetenv("WEMBREL_SWITCH_BENCH") == "1")
        return;
    const bool development = AppBundle::isDevelopment();
    if (qgetenv("WEMBREL_MOTION_BENCH") == "1" && development)
        return;

    QPointer<AppDelegate> self(this);
    if (development) {
        const QString module = qEnvironmentVariable("WEMBREL_OPEN_MODULE");
        if (module == u"inbox" || (!module.isEmpty() && ModuleCatalog::descriptor(module))) {
            QTimer::singleShot(2000, this, [self, module] {
                if (self)
                    self->openModule(module == u"inbox" ? QStringLiteral("home") : module);
            });
        }
        if (const auto page = SettingsPages::stored(qEnvironmentVariable("WEMBREL_OPEN_SETTINGS"))) {
            QTimer::singleShot(2000, this, [self, page] {
                if (self)
                    self->openSettings(page);
            });
        }
    }

    SettingsStore &settings = m_env.settings();
    UserDefaults &defaults = settings.defaults();
    const QVariant reopenValue = defaults.value(reopenSettingsKey);
    if (reopenValue.typeId() == QMetaType::QString) {
        if (const auto page = SettingsPages::stored(reopenValue.toString())) {
            defaults.remove(reopenSettingsKey);
            openSettings(page);
            return;
        }
    }
    if (settings.value(Keys::onboardingResumeOnLaunch)) {
        settings.setValue(Keys::onboardingResumeOnLaunch, false);
        if (m_services.openOnboarding)
            m_services.openOnboarding(true);
    } else if (!settings.value(Keys::onboardingCompletedVersion)) {
        if (m_services.openOnboarding)
            m_services.openOnboarding(false);
    } else if (!launchedAsLoginItem()) {
        if (qgetenv("WEMBREL_BENCH") != "1")
            openSettings(SettingsPage::general);
    }
}

bool AppDelegate::launchedAsLoginItem() const
{
    // Our own login item marks the launch; some desktops also mark it themselves.
    return m_env.platform().loginItem().launchedByItem() || qEnvironmentVariableIsSet("DESKTOP_AUTOSTART_ID");
}

void AppDelegate::handleURLs(const QList<QUrl> &urls) { UrlScheme::handle(urls, m_env.settings(), *this); }

void AppDelegate::reopen() { openSettings(std::nullopt); }

void AppDelegate::setPaused(bool paused)
{
    m_paused = paused;
    m_env.setPaused(paused);
    if (m_services.setPaused)
        m_services.setPaused(paused);
}

void AppDelegate::terminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    qCInfo(lcApp, "app: terminating");
    Termination termination;
    termination.settings = &m_env.settings();
    termination.restoreAway = m_services.restoreAwayForQuit;
    termination.stopIntegrations = m_services.stopIntegrations;
    termination.registry = &m_env.registry();
    termination.saveData = &AlertCenter::saveSharedNow;
    termination.processes = &ProcessRegistry::shared();
    termination.run();
    call(m_services.exitLoop);
}

void AppDelegate::openSettings(std::optional<SettingsPage> page)
{
    if (m_services.openSettings)
        m_services.openSettings(page);
}

void AppDelegate::togglePalette() { call(m_services.togglePalette); }

void AppDelegate::handleEar(const QUrl &url)
{
    if (m_services.handleEar)
        m_services.handleEar(url);
}

void AppDelegate::applyQuiet() { call(m_services.applyQuiet); }

void AppDelegate::openModule(const QString &moduleID)
{
    if (m_services.openModule)
        m_services.openModule(moduleID);
}

void AppDelegate::openStash(const StashRoute &route)
{
    if (m_services.openStash)
        m_services.openStash(route);
}

} // namespace quendle
