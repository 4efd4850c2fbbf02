#pragma once

#include "WembrelCore/agents/ClaudeOAuth.h"
#include "WembrelCore/agents/UsageLimits.h"
#include "WembrelCore/foundation/SerialQueue.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace quendle {

class ModuleContext;
class SerialQueue;
struct EventRequest;

// The app's one owner of the coding agents' usage limits: the Claude readings of
// the status folder, the newest Codex reading and the optional account poll,
// published as one list; it feeds the burn estimator, raises limit alerts with
// their ledger ("ai-limit-alerts.json") and shows the limit ear. Main thread.
class AILimits : public QObject {
    Q_OBJECT
public:
    struct Environment {
        // The data folder holding "status/" and the ledger file.
        QString dataFolder;
        std::function<QDateTime()> now;
        // The account poll's credential reader and transport; both run off the main thread.
        ClaudeOAuth::Reader readCredential;
        ClaudeOAuth::Transport transport;
        // Where limit events go; the module context's delivery when unset.
        std::function<void(const EventRequest &)> deliver;
    };

    explicit AILimits(Environment environment, QObject *parent = nullptr);
    ~AILimits() override;

    void start(ModuleContext *context);
    void stop();
    void updateCodex(const std::optional<ProviderUsage> &reading);
    // Re-evaluates after the system woke (nothing is re-read or polled).
    void systemDidWake() { recompute(); }

    const QList<ProviderUsage> &usages() const { return m_usages; }
    std::optional<QDateTime> claudeLastUpdate() const { return m_claudeLastUpdate; }
    std::optional<ClaudeOAuth::Status> oauthStatus() const { return m_oauthStatus; }
    std::optional<QDateTime> oauthLastPoll() const { return m_oauthLastPoll; }
    const BurnEstimator &burn() const { return m_burn; }
    const LimitAlertTracker &tracker() const { return m_tracker; }
    std::optional<NearLimit::Pick> earPick() const { return m_earPick; }
    double staleSeconds() const;
    bool hasSeveralClaudeAccounts() const;
    std::optional<QString> accountTitle(const ProviderUsage &reading) const;

    // The status folder's readable files by name: "claude.json" and account files, first 9 by name, 4096 bytes each.
    static QMap<QString, QByteArray> readStatusFiles(const QString &statusFolder);
    void applyStatusFiles(const QMap<QString, QByteArray> &files);
    // One tick of the account-poll timer.
    void accountPollTick();
    void applyPollResult(const ClaudeOAuth::Status &status, qint64 generation);
    void applyPollSetting();
    bool pollRunning() const { return m_oauthRunning; }
    qint64 oauthGeneration() const { return m_oauthGeneration.current(); }

    QString statusFolder() const;
    QString ledgerFile() const;

signals:
    void usagesChanged();
    void claudeLastUpdateChanged();
    void oauthStatusChanged();
    void oauthLastPollChanged();

private:
    void recompute();
    void ingest(const ProviderUsage &reading);
    bool isProviderEnabled(AIProviderID provider) const;
    void updateEar(const QList<ProviderUsage> &readings, const QDateTime &now);
    void scheduleWake(const QDateTime &now);
    void queueStatusRead();
    void loadLedger();
    void saveLedger();
    void deliver(const EventRequest &request);

    Environment m_env;
    QList<ProviderUsage> m_usages;
    std::optional<QDateTime> m_claudeLastUpdate;
    std::optional<ClaudeOAuth::Status> m_oauthStatus;
    std::optional<QDateTime> m_oauthLastPoll;
    std::optional<ProviderUsage> m_claudeOAuth;
    QTimer *m_oauthTimer = nullptr;
    bool m_oauthRunning = false;
    WorkGeneration m_oauthGeneration;
    ModuleContext *m_ctx = nullptr;
    QList<ProviderUsage> m_claudes;
    std::optional<NearLimit::Pick> m_earPick;
    std::optional<ProviderUsage> m_codex;
    BurnEstimator m_burn;
    LimitAlertTracker m_tracker;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_wake = nullptr;
    QTimer *m_settingsDebounce = nullptr;
    QMetaObject::Connection m_settingsSub;
    std::unique_ptr<SerialQueue> m_queue;
    bool m_trackerDirty = false;
    // Lets background results find out whether this object still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace quendle
