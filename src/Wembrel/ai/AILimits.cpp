#include "Wembrel/ai/AILimits.h"

#include "Wembrel/app/EventDelivery.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/ClaudeAccounts.h"
#include "WembrelCore/agents/LimitEventText.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/process/SafeFile.h"
#include "WembrelCore/settings/PrivateFile.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

namespace quendle {

namespace {

constexpr int aiLimitsMaxStatusFiles = 9;
const QString aiLimitsEarID = QStringLiteral("ai.limit");

} // namespace

AILimits::AILimits(Environment environment, QObject *parent)
    : QObject(parent), m_env(std::move(environment)),
      m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.quendle.ai.limits")))
{
    if (!m_env.now)
        m_env.now = [] { return QDateTime::currentDateTimeUtc(); };
}

AILimits::~AILimits()
{
    *m_alive = false;
}

QString AILimits::statusFolder() const { return m_env.dataFolder + QStringLiteral("/status"); }
QString AILimits::ledgerFile() const { return m_env.dataFolder + QStringLiteral("/ai-limit-alerts.json"); }

double AILimits::staleSeconds() const
{
    if (!m_ctx)
        return 900;
    return double(std::clamp<qint64>(m_ctx->settings().value(Keys::aiLimitStaleMinutes), 0, qint64(1) << 40)) * 60.0;
}

bool AILimits::hasSeveralClaudeAccounts() const
{
    return LimitEventText::hasSeveralClaudeAccounts(m_usages);
}

std::optional<QString> AILimits::accountTitle(const ProviderUsage &reading) const
{
    return LimitEventText::accountTitle(reading, m_usages, m_claudes);
}

bool AILimits::isProviderEnabled(AIProviderID provider) const
{
    if (!m_ctx)
        return true;
    if (provider == AIProviderID::claudeCode)
        return m_ctx->settings().value(Keys::aiLimitsClaude);
    if (provider == AIProviderID::codex)
        return m_ctx->settings().value(Keys::aiLimitsCodex);
    return false;
}

void AILimits::start(ModuleContext *context)
{
    m_ctx = context;
    loadLedger();
    m_settingsDebounce = new QTimer(this);
    m_settingsDebounce->setSingleShot(true);
    m_settingsDebounce->setInterval(300);
    connect(m_settingsDebounce, &QTimer::timeout, this, [this] {
        applyPollSetting();
        recompute();
    });
    m_settingsSub = connect(&context->settings(), &SettingsStore::changed, m_settingsDebounce,
                            qOverload<>(&QTimer::start));
    applyPollSetting();

    PrivateFile::ensureFolder(statusFolder());
    m_watcher = new QFileSystemWatcher(this);
    m_watcher->addPath(statusFolder());
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { queueStatusRead(); });
    queueStatusRead();
}

void AILimits::stop()
{
    delete m_oauthTimer;
    m_oauthTimer = nullptr;
    m_oauthRunning = false;
    m_oauthGeneration.advance();
    delete m_watcher;
    m_watcher = nullptr;
    delete m_wake;
    m_wake = nullptr;
    disconnect(m_settingsSub);
    delete m_settingsDebounce;
    m_settingsDebounce = nullptr;
    if (m_ctx && m_ctx->notch()) {
        m_ctx->notch()->removeActivity(aiLimitsEarID);
        m_ctx->notch()->refreshLineup();
    }
    m_ctx = nullptr;
}

void AILimits::queueStatusRead()
{
    m_queue->run(
        this, [folder = statusFolder()] { return readStatusFiles(folder); },
        [this](const QMap<QString, QByteArray> &files) { applyStatusFiles(files); });
}

QMap<QString, QByteArray> AILimits::readStatusFiles(const QString &statusFolder)
{
    QStringList names = QDir(statusFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                         QDir::NoDotAndDotDot,
                                                     QDir::NoSort);
    std::sort(names.begin(), names.end());
    QMap<QString, QByteArray> files;
    int taken = 0;
    for (const QString &name : std::as_const(names)) {
        if (name != ClaudeAccounts::legacyFile && !ClaudeAccounts::key(name))
            continue;
        if (++taken > aiLimitsMaxStatusFiles)
            break;
        if (auto bytes = SafeFile::read(statusFolder + QLatin1Char('/') + name, 4096))
            files.insert(name, *bytes);
    }
    return files;
}

void AILimits::applyStatusFiles(const QMap<QString, QByteArray> &files)
{
    const QDateTime now = m_env.now();
    const QList<ProviderUsage> readings = ClaudeAccounts::usages(files, now);
    if (readings.isEmpty())
        return;
    QDateTime latest = readings.first().observedAt;
    for (const ProviderUsage &r : readings)
        latest = std::max(latest, r.observedAt);
    m_claudeLastUpdate = latest;
    emit claudeLastUpdateChanged();
    if (readings == m_claudes)
        return;
    QList<ProviderUsage> fresh;
    for (const ProviderUsage &r : readings) {
        if (!m_claudes.contains(r))
            fresh.append(r);
    }
    m_claudes = readings;
    if (fresh.isEmpty()) {
        recompute();
        return;
    }
    for (const ProviderUsage &r : std::as_const(fresh))
        ingest(r);
}

void AILimits::updateCodex(const std::optional<ProviderUsage> &reading)
{
    if (!reading || reading == m_codex)
        return;
    m_codex = reading;
    ingest(*reading);
}

void AILimits::ingest(const ProviderUsage &reading)
{
    if (!m_ctx || !isProviderEnabled(reading.provider)) {
        recompute();
        return;
    }
    const QDateTime now = m_env.now();
    const LimitAlertTracker before = m_tracker;
    SettingsStore &settings = m_ctx->settings();
    const LimitIngest::Plan plan =
        LimitIngest::plan(reading, now, staleSeconds(), m_tracker, settings.value(Keys::aiLimitThresholds),
                          settings.value(Keys::aiLimitResetAlert));
    for (const LimitIngest::Sample &s : plan.samples)
        m_burn.record(s.key, s.percent, s.at, s.resetsAt);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const bool h24 = ClockFormat::systemUses24Hour();
    for (const LimitIngest::Fired &fired : plan.alerts) {
        const QString key = LimitIngest::key(reading, fired.window);
        LimitEventText::Event e;
        if (std::holds_alternative<LimitAlertTracker::Reset>(fired.alert)) {
            e = LimitEventText::reset(reading.provider, fired.window.label, key);
        } else {
            const auto &c = std::get<LimitAlertTracker::Crossed>(fired.alert);
            e = LimitEventText::crossed(reading.provider, fired.window, c.level, c.percent, accountTitle(reading), key,
                                        zone, h24);
        }
        EventRequest request;
        request.kind = e.kind;
        request.moduleID = QStringLiteral("ai");
        request.left = e.left;
        request.right = e.right;
        request.priority = 70;
        request.title = e.title;
        request.body = e.body;
        request.brand = e.brand;
        request.key = e.key;
        deliver(request);
    }
    if (!(m_tracker == before))
        m_trackerDirty = true;
    recompute();
}

void AILimits::recompute()
{
    if (!m_ctx)
        return;
    const QDateTime now = m_env.now();
    const LimitAlertTracker before = m_tracker;
    const bool resetAlerts = m_ctx->settings().value(Keys::aiLimitResetAlert);
    for (const LimitAlertTracker::Expired &expired : m_tracker.expire(now, resetAlerts)) {
        const QString providerName = expired.key.section(QLatin1Char('.'), 0, 0);
        if (const auto provider = enumFromName<AIProviderID>(providerName)) {
            const auto e = LimitEventText::reset(*provider, LimitIngest::label(expired.key, m_usages), expired.key);
            EventRequest request;
            request.kind = e.kind;
            request.moduleID = QStringLiteral("ai");
            request.left = e.left;
            request.right = e.right;
            request.priority = 70;
            request.title = e.title;
            request.brand = e.brand;
            request.key = e.key;
            deliver(request);
        }
        m_burn.remove(expired.key);
    }

    QList<ProviderUsage> claude = m_claudeOAuth ? ClaudeAccounts::merge(*m_claudeOAuth, m_claudes, now) : m_claudes;
    if (m_codex)
        claude.append(*m_codex);
    QList<ProviderUsage> shown;
    for (const ProviderUsage &r : std::as_const(claude)) {
        if (isProviderEnabled(r.provider))
            shown.append(r);
    }
    if (shown != m_usages) {
        m_usages = shown;
        emit usagesChanged();
    }
    if (!(m_tracker == before) || m_trackerDirty)
        saveLedger();
    updateEar(shown, now);
    scheduleWake(now);
}

void AILimits::updateEar(const QList<ProviderUsage> &readings, const QDateTime &now)
{
    if (!m_ctx)
        return;
    const double earAt = double(m_ctx->settings().value(Keys::aiLimitEarAt));
    m_earPick = NearLimit::pick(readings, earAt, now, staleSeconds(), m_earPick);
    const ProviderUsage *reading = nullptr;
    if (m_earPick) {
        for (const ProviderUsage &r : readings) {
            if (r.provider == m_earPick->provider && r.account == m_earPick->account) {
                reading = &r;
                break;
            }
        }
    }
    if (!reading) {
        m_earPick.reset();
        if (NotchAccess *notch = m_ctx->notch()) {
            notch->removeActivity(aiLimitsEarID);
            notch->refreshLineup();
        }
        return;
    }
    const auto estimate = m_burn.estimate(LimitIngest::key(*reading, m_earPick->window), now);
    const auto ear = LimitEventText::ear(*m_earPick, estimate, accountTitle(*reading), QTimeZone::systemTimeZone(),
                                         ClockFormat::systemUses24Hour());
    Activity activity;
    activity.id = aiLimitsEarID;
    activity.moduleID = QStringLiteral("ai");
    activity.kind = QStringLiteral("ai.limit");
    activity.priority = 36;
    activity.left = EarContent::symbolText(ear.symbol, ear.text);
    activity.right = ear.right;
    activity.createdAt = now;
    activity.detail = ear.detail;
    m_ctx->post(activity);
}

void AILimits::scheduleWake(const QDateTime &now)
{
    delete m_wake;
    m_wake = nullptr;
    QList<UsageWindow> windows;
    for (const ProviderUsage &r : std::as_const(m_usages))
        windows += r.windows;
    const auto due = LimitIngest::nextWake(windows, m_tracker.nextReset(), now, staleSeconds());
    if (!due)
        return;
    m_wake = new QTimer(this);
    m_wake->setSingleShot(true);
    m_wake->setTimerType(Qt::VeryCoarseTimer);
    // A second late, so the due moment has surely passed; capped to what a timer holds.
    const qint64 ms = std::min<qint64>(now.msecsTo(*due) + 1000, qint64(24) * 3600 * 1000);
    connect(m_wake, &QTimer::timeout, this, &AILimits::recompute);
    m_wake->start(int(ms));
}

void AILimits::deliver(const EventRequest &request)
{
    if (m_env.deliver)
        m_env.deliver(request);
    else if (m_ctx)
        m_ctx->deliverEvent(request);
}

void AILimits::loadLedger()
{
    // Copies a killed save left behind.
    PrivateFile::removeStaleTemporaries(ledgerFile());
    if (const auto bytes = SafeFile::read(ledgerFile(), 4 * 1024 * 1024)) {
        if (auto tracker = LimitAlertTracker::fromJson(*bytes))
            m_tracker = *tracker;
    }
}

void AILimits::saveLedger()
{
    m_trackerDirty = false;
    PrivateFile::write(ledgerFile(), m_tracker.toJson());
}

// ---- Account poll ----

void AILimits::applyPollSetting()
{
    if (m_ctx && m_ctx->settings().value(Keys::aiLimitsClaudeOAuth)) {
        if (m_oauthTimer)
            return;
        m_oauthTimer = new QTimer(this);
        m_oauthTimer->setTimerType(Qt::CoarseTimer);
        connect(m_oauthTimer, &QTimer::timeout, this, [this] {
            m_oauthTimer->setInterval(60000);
            accountPollTick();
        });
        m_oauthTimer->start(2000);
        return;
    }
    delete m_oauthTimer;
    m_oauthTimer = nullptr;
    m_oauthRunning = false;
    m_oauthGeneration.advance();
    if (m_oauthStatus || m_claudeOAuth) {
        m_oauthStatus.reset();
        m_claudeOAuth.reset();
        m_oauthLastPoll.reset();
        emit oauthStatusChanged();
        emit oauthLastPollChanged();
        recompute();
    }
}

void AILimits::accountPollTick()
{
    if (!m_ctx || !m_ctx->settings().value(Keys::aiLimitsClaudeOAuth) || !m_ctx->settings().value(Keys::aiLimitsClaude))
        return;
    if (m_oauthRunning || (m_oauthStatus && m_oauthStatus->kind == ClaudeOAuth::Status::Kind::declined))
        return;
    const QDateTime now = m_env.now();
    if (!ClaudeOAuth::shouldPoll(now, m_claudeLastUpdate, m_oauthLastPoll))
        return;
    m_oauthLastPoll = now;
    emit oauthLastPollChanged();
    m_oauthRunning = true;
    const ClaudeOAuth::Reader read = m_env.readCredential;
    const ClaudeOAuth::Transport transport = m_env.transport;
    const auto clock = m_env.now;
    SerialQueue::named(QStringLiteral("com.quendle.ai.limits.poll"))
        .run(
            this, &m_oauthGeneration,
            [read, transport, clock] {
                return read && transport ? ClaudeOAuth::fetch(read, clock(), transport) : ClaudeOAuth::Status {};
            },
            [this, generation = m_oauthGeneration.current()](
                const ClaudeOAuth::Status &status) { applyPollResult(status, generation); });
}

void AILimits::applyPollResult(const ClaudeOAuth::Status &status, qint64 generation)
{
    if (generation != m_oauthGeneration.current())
        return;
    m_oauthRunning = false;
    if (!m_ctx || !m_ctx->settings().value(Keys::aiLimitsClaudeOAuth))
        return;
    m_oauthStatus = status;
    emit oauthStatusChanged();
    if (status.kind != ClaudeOAuth::Status::Kind::ok || !status.usage)
        return;
    m_claudeOAuth = status.usage;
    const QList<ProviderUsage> merged = ClaudeAccounts::merge(*status.usage, m_claudes, m_env.now());
    for (const ProviderUsage &r : merged) {
        if (r.windows == status.usage->windows) {
            ingest(r);
            return;
        }
    }
    recompute();
}

} // namespace quendle
