#include "WembrelCore/reports/FeedbackModel.h"

#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/foundation/GlobalQueue.h"
#include "WembrelCore/foundation/GraphemeText.h"
#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/health/FeatureHealth.h"
#include "WembrelCore/reports/AnonymousMachineId.h"
#include "WembrelCore/reports/CrashLog.h"
#include "WembrelCore/reports/Diagnostics.h"
#include "WembrelCore/reports/RecentErrorLog.h"
#include "WembrelCore/reports/Redact.h"
#include "WembrelCore/reports/ReportClient.h"
#include "WembrelCore/reports/ReportKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// Spaces and tabs only (not line breaks), as the e-mail field is checked.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text.at(start) == u' ' || text.at(start) == u'\t'))
        ++start;
    while (end > start && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    return text.mid(start, end - start);
}

} // namespace

FeedbackModel::FeedbackModel(ReportClient *server, QObject *parent)
    : QObject(parent), m_server(server)
{
    machineHash = [] { return AnonymousMachineId::current(); };
    macModel = &FeedbackModel::hardwareModel;
    osVersion = QSysInfo::prettyProductName();
    intel = QSysInfo::currentCpuArchitecture().startsWith(u"x86"_s) || QSysInfo::currentCpuArchitecture() == u"i386"_s;
    versionText = QString::fromLatin1(BuildInfo::version) + u" ("_s + QString::fromLatin1(BuildInfo::buildKind) + u')';
    gatherDiagnostics = [os = osVersion, version = versionText](const std::optional<CrashReport> &crash) {
        return standardDiagnostics(u"Quendle "_s + version, QString::fromLatin1(BuildInfo::buildKind), os,
                                   hardwareModel(), {}, crash, RecentErrorLog::lines(QDateTime::currentDateTime()));
    };
}

void FeedbackModel::setKind(ReportKind kind)
{
    if (kind != m_kind) {
        m_kind = kind;
        emit kindChanged();
    }
}

void FeedbackModel::setMessage(const QString &message)
{
    if (message != m_message) {
        m_message = message;
        emit messageChanged();
    }
}

void FeedbackModel::setEmail(const QString &email)
{
    if (email != m_email) {
        m_email = email;
        emit emailChanged();
    }
}

void FeedbackModel::setIncludeDiagnostics(bool on)
{
    if (on != m_includeDiagnostics) {
        m_includeDiagnostics = on;
        emit includeDiagnosticsChanged();
    }
    if (on)
        gatherIfNeeded();
}

void FeedbackModel::setShowPayload(bool on)
{
    if (on != m_showPayload) {
        m_showPayload = on;
        emit showPayloadChanged();
    }
}

void FeedbackModel::setPhase(Phase phase)
{
    if (phase != m_phase) {
        m_phase = std::move(phase);
        emit phaseChanged();
    }
}

void FeedbackModel::setCrash(std::optional<CrashReport> crash)
{
    if (crash != m_crash) {
        m_crash = std::move(crash);
        emit crashChanged();
    }
}

void FeedbackModel::setIssue(std::optional<FeatureIssue> issue)
{
    if (issue != m_issue) {
        m_issue = std::move(issue);
        emit issueChanged();
    }
}

void FeedbackModel::setDiagnostics(std::optional<QString> diagnostics)
{
    if (diagnostics != m_diagnostics) {
        m_diagnostics = std::move(diagnostics);
        emit diagnosticsChanged();
    }
}

void FeedbackModel::setGathering(bool on)
{
    if (on != m_gathering) {
        m_gathering = on;
        emit gatheringChanged();
    }
}

void FeedbackModel::reset()
{
    setKind(ReportKind::bug);
    setMessage({});
    setEmail({});
    setIncludeDiagnostics(false);
    setShowPayload(false);
    setCrash(std::nullopt);
    setIssue(std::nullopt);
    setDiagnostics(std::nullopt);
    setPhase(Editing{});
}

std::optional<QString> FeedbackModel::messageProblem() const
{
    const qsizetype n = GraphemeText::count(m_message.trimmed());
    if (n <= messageLimit)
        return std::nullopt;
    return u"Keep it under 4,000 characters (now "_s + QLocale().toString(n) + u")."_s;
}

std::optional<QString> FeedbackModel::emailProblem() const
{
    const QString address = trimBlanks(m_email);
    if (address.isEmpty() || Redact::looksLikeEmail(address))
        return std::nullopt;
    return u"That doesn't look like an email address."_s;
}

bool FeedbackModel::sendsDiagnostics() const { return m_includeDiagnostics || m_crash.has_value(); }

bool FeedbackModel::canSend() const
{
    if (std::holds_alternative<Sending>(m_phase) || emailProblem() || messageProblem())
        return false;
    if (sendsDiagnostics() && !m_diagnostics)
        return false;
    if (m_crash || m_issue)
        return true;
    return !m_message.trimmed().isEmpty();
}

ReportPayload FeedbackModel::payload()
{
    if (!m_mh)
        m_mh = machineHash ? machineHash().value_or(QString()) : QString();
    if (!m_issue) {
        return ReportPayload(*m_mh, m_crash ? ReportKind::crash : m_kind, m_message, m_email, versionText, osVersion,
                             m_crash ? std::optional<QString>(m_crash->signature) : std::nullopt,
                             sendsDiagnostics() ? m_diagnostics : std::nullopt);
    }
    QString diagnostics = m_issue->block(macModel ? macModel() : QString(), intel, osVersion);
    if (m_includeDiagnostics)
        diagnostics += u"\n\n"_s + m_diagnostics.value_or(QString());
    return ReportPayload(*m_mh, ReportKind::error, m_issue->reportMessage(m_message), m_email, versionText, osVersion,
                         m_issue->signature(), diagnostics);
}

void FeedbackModel::send(std::function<void(bool)> done)
{
    auto answer = [done](bool ok) {
        if (done)
            done(ok);
    };
    if (!m_server || std::holds_alternative<Sending>(m_phase)) {
        answer(false);
        return;
    }
    if (sendsDiagnostics() && !m_diagnostics) {
        // The form is locked while diagnostics are gathered for this send.
        setPhase(Sending{});
        auto gather = gatherDiagnostics;
        const auto crash = m_crash;
        GlobalQueue::async(GlobalQueue::Quality::utility,
            SerialQueue::delivering(
                this, nullptr, [gather, crash] { return gather ? gather(crash) : QString(); },
                [this, answer](const QString &text) {
                    setDiagnostics(text);
                    setPhase(Editing {});
                    send(answer);
                }));
        return;
    }
    if (!canSend()) {
        answer(false);
        return;
    }
    setPhase(Sending{});
    finishSend(payload(), answer);
}

void FeedbackModel::finishSend(const ReportPayload &payload, std::function<void(bool)> done)
{
    ReportClient *server = m_server;
    GlobalQueue::async(GlobalQueue::Quality::utility,
        SerialQueue::delivering(
            this, nullptr, [server, payload] { return server->report(payload); },
            [this, done](const ReportClient::Answer &result) {
                if (const QString *id = std::get_if<QString>(&result)) {
                    setPhase(Sent { *id });
                    if (m_issue)
                        FeatureHealth::shared().markReported(m_issue->signature());
                    done(true);
                } else {
                    setPhase(Failed { std::get<ReportServerError>(result).reportMessage() });
                    done(false);
                }
            }));
}

void FeedbackModel::prepare(const FeatureIssue &issue)
{
    if (!(m_issue && m_issue->signature() == issue.signature())) {
        reset();
        setIssue(issue);
    }
    setShowPayload(true);
}

void FeedbackModel::prepare(const CrashReport &crash)
{
    if (m_crash == crash) {
        setShowPayload(true);
        return;
    }
    reset();
    setCrash(crash);
    setShowPayload(true);
    gatherIfNeeded();
}

void FeedbackModel::gatherIfNeeded()
{
    if (m_diagnostics || m_gathering)
        return;
    setGathering(true);
    auto gather = gatherDiagnostics;
    const auto crash = m_crash;
    GlobalQueue::async(GlobalQueue::Quality::utility,
        SerialQueue::delivering(
            this, nullptr, [gather, crash] { return gather ? gather(crash) : QString(); },
            [this](const QString &text) {
                setDiagnostics(text);
                setGathering(false);
            }));
}

QString FeedbackModel::hardwareModel()
{
    QFile file(u"/sys/class/dmi/id/product_name"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

QString FeedbackModel::standardDiagnostics(const QString &app, const QString &env, const QString &os,
                                           const QString &model, const QStringList &tools,
                                           const std::optional<CrashReport> &crash, const QStringList &log)
{
    return Diagnostics(app, env, os, model, tools, log, crash).text();
}

void FeedbackModel::markOffered(SettingsStore &settings, const CrashReport &crash)
{
    settings.record(Keys::crashReportsSeen, std::optional<QDateTime>(crash.date));
}

void FeedbackModel::checkForCrash(SettingsStore &settings, const QString &folder, const QString &process,
                                  double delay, std::function<void(const CrashReport &)> offer)
{
    if (!m_server || settings.value(Keys::crashReports) == CrashReportChoice::never)
        return;
    const auto seen = settings.value(Keys::crashReportsSeen);
    if (!seen) {
        // Crashes from before the first run are never offered.
        settings.record(Keys::crashReportsSeen, std::optional<QDateTime>(QDateTime::currentDateTimeUtc()));
        return;
    }
    const QString bundleID = QString::fromLatin1(BuildInfo::bundleIdentifier);
    QPointer<SettingsStore> store(&settings);
    GlobalQueue::asyncAfter(GlobalQueue::Quality::utility, std::max(0.0, delay),
                            [this, store, folder, process, bundleID, after = *seen, offer] {
                                const auto found = CrashLog::newest(folder, process, bundleID, after);
                                if (!found)
                                    return;
                                QMetaObject::invokeMethod(
                                    this,
                                    [store, crash = *found, offer] {
                                        if (!store)
                                            return;
                                        markOffered(*store, crash);
                                        offer(crash);
                                    },
                                    Qt::QueuedConnection);
                            });
}

} // namespace quendle
