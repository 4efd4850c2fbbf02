#pragma once

#include "WembrelCore/health/FeatureIssue.h"
#include "WembrelCore/reports/CrashReport.h"
#include "WembrelCore/reports/ReportKind.h"
#include "WembrelCore/reports/ReportPayload.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace quendle {

class ReportClient;
class SettingsStore;

// The one state behind every report the user can send: the feedback form, a
// crash of the previous run and reports of feature issues. Main thread only;
// nothing is sent unless the user presses Send.
class FeedbackModel : public QObject {
    Q_OBJECT
public:
    struct Sent {
        QString id;
        friend bool operator==(const Sent &, const Sent &) = default;
    };
    struct Failed {
        QString text;
        friend bool operator==(const Failed &, const Failed &) = default;
    };
    struct Editing {
        friend bool operator==(const Editing &, const Editing &) = default;
    };
    struct Sending {
        friend bool operator==(const Sending &, const Sending &) = default;
    };
    using Phase = std::variant<Sent, Failed, Editing, Sending>;

    static constexpr qsizetype messageLimit = 4000;

    // `server` may be null: a build without a report endpoint sends nothing.
    explicit FeedbackModel(ReportClient *server, QObject *parent = nullptr);

    // Replaceable sources (tests, platform).
    std::function<std::optional<QString>()> machineHash;
    // Blocking; runs on a background thread.
    std::function<QString(const std::optional<CrashReport> &)> gatherDiagnostics;
    std::function<QString()> macModel;
    QString osVersion;
    bool intel = false;
    QString versionText;

    ReportKind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    const QString &email() const { return m_email; }
    bool includeDiagnostics() const { return m_includeDiagnostics; }
    bool showPayload() const { return m_showPayload; }
    const std::optional<CrashReport> &crash() const { return m_crash; }
    const std::optional<FeatureIssue> &issue() const { return m_issue; }
    const Phase &phase() const { return m_phase; }
    const std::optional<QString> &diagnostics() const { return m_diagnostics; }
    bool gathering() const { return m_gathering; }
    bool hasServer() const { return m_server != nullptr; }

    void setKind(ReportKind kind);
    void setMessage(const QString &message);
    void setEmail(const QString &email);
    // Switching it on gathers diagnostics when none are held.
    void setIncludeDiagnostics(bool on);
    void setShowPayload(bool on);

    void reset();
    std::optional<QString> messageProblem() const;
    std::optional<QString> emailProblem() const;
    bool sendsDiagnostics() const;
    bool canSend() const;
    ReportPayload payload();
    // `done` gets whether the report was taken, on the main thread.
    void send(std::function<void(bool)> done = {});
    void prepare(const FeatureIssue &issue);
    void prepare(const CrashReport &crash);
    void gatherIfNeeded();

    // The standard diagnostics sources of this machine.
    static QString hardwareModel();
    static QString standardDiagnostics(const QString &app, const QString &env, const QString &os, const QString &model,
                                       const QStringList &tools, const std::optional<CrashReport> &crash,
                                       const QStringList &log);

    // Once per launch: finds a crash of the previous run newer than the last one
    // offered and hands it to `offer` on the main thread. The first run only
    // records the date; "never" or a build without a report endpoint looks for nothing.
    void checkForCrash(SettingsStore &settings, const QString &folder, const QString &process, double delay,
                       std::function<void(const CrashReport &)> offer);
    // Marks the crash as seen; whether it is then shown is the caller's business.
    static void markOffered(SettingsStore &settings, const CrashReport &crash);

signals:
    void kindChanged();
    void messageChanged();
    void emailChanged();
    void includeDiagnosticsChanged();
    void showPayloadChanged();
    void crashChanged();
    void issueChanged();
    void phaseChanged();
    void diagnosticsChanged();
    void gatheringChanged();

private:
    void setPhase(Phase phase);
    void setCrash(std::optional<CrashReport> crash);
    void setIssue(std::optional<FeatureIssue> issue);
    void setDiagnostics(std::optional<QString> diagnostics);
    void setGathering(bool on);
    void finishSend(const ReportPayload &payload, std::function<void(bool)> done);

    ReportClient *m_server;
    ReportKind m_kind = ReportKind::bug;
    QString m_message;
    QString m_email;
    bool m_includeDiagnostics = false;
    bool m_showPayload = false;
    std::optional<CrashReport> m_crash;
    std::optional<FeatureIssue> m_issue;
    Phase m_phase = Editing{};
    std::optional<QString> m_diagnostics;
    bool m_gathering = false;
    std::optional<QString> m_mh;
};

} // namespace quendle
