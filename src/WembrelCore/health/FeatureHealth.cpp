#include "WembrelCore/health/FeatureHealth.h"

#include "WembrelCore/foundation/BuildInfo.h"
#include "WembrelCore/reports/ReportKeys.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace quendle {

namespace {
void assertMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}
} // namespace

FeatureHealth::FeatureHealth(QObject *parent) : QObject(parent), m_version(buildVersion()) {}

FeatureHealth &FeatureHealth::shared()
{
    static FeatureHealth instance;
    return instance;
}

QString FeatureHealth::buildVersion()
{
    return QString::fromLatin1(BuildInfo::version) + QStringLiteral(" (") + QString::fromLatin1(BuildInfo::buildKind)
        + u')';
}

std::optional<FeatureIssue> FeatureHealth::operator[](const QString &feature) const
{
    const auto it = m_issues.constFind(feature);
    if (it == m_issues.constEnd())
        return std::nullopt;
    return *it;
}

void FeatureHealth::set(FeatureIssue issue)
{
    assertMainThread();
    const QString key = issue.feature;
    const auto shown = m_issues.constFind(key);
    const bool wasShown = shown != m_issues.constEnd();
    std::optional<FeatureIssue> previous;
    if (wasShown) {
        previous = *shown;
    } else if (m_retrying.contains(key)) {
        previous = m_retrying.take(key);
    }

    if (previous && previous->failed() && issue.failed()) {
        issue.since = previous->since;
        issue.retries = previous->retries + (wasShown ? 0 : 1);
    }

    if (wasShown) {
        FeatureIssue same = *shown;
        same.since = issue.since;
        same.retries = issue.retries;
        if (same == issue)
            return;
    }
    m_issues.insert(key, issue);
    emit issuesChanged();
}

void FeatureHealth::clear(const QString &feature)
{
    assertMainThread();
    m_retrying.remove(feature);
    if (m_issues.remove(feature) > 0)
        emit issuesChanged();
}

void FeatureHealth::retry(const QString &feature)
{
    assertMainThread();
    if (m_issues.contains(feature))
        m_retrying.insert(feature, m_issues.take(feature));
    // Observers hear of every retry, so the views re-read even for an absent key.
    emit issuesChanged();
}

bool FeatureHealth::isReported(const FeatureIssue &issue) const
{
    return m_reported.contains(m_version + u' ' + issue.signature());
}

void FeatureHealth::markReported(const QString &signature)
{
    assertMainThread();
    m_reported.insert(m_version + u' ' + signature);
    emit reportedChanged();
    if (!m_store)
        return;
    QStringList sorted(m_reported.begin(), m_reported.end());
    std::sort(sorted.begin(), sorted.end());
    m_store->record(Keys::reportedIssues, sorted);
}

void FeatureHealth::setStore(SettingsStore *store)
{
    assertMainThread();
    m_store = store;
    QSet<QString> loaded;
    if (store) {
        const QString prefix = m_version + u' ';
        for (const QString &entry : store->value(Keys::reportedIssues)) {
            if (entry.startsWith(prefix))
                loaded.insert(entry);
        }
    }
    if (loaded != m_reported) {
        m_reported = loaded;
        emit reportedChanged();
    }
}

} // namespace quendle
