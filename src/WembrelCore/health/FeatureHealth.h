#pragma once

#include "WembrelCore/health/FeatureIssue.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace quendle {

class SettingsStore;

using FeatureIssueMap = QMap<QString, FeatureIssue>;

// The shared list of features that are unavailable or failed, and the marks
// of issues already reported in this version. Main thread only.
class FeatureHealth : public QObject {
    Q_OBJECT
    Q_PROPERTY(quendle::FeatureIssueMap issues READ issues NOTIFY issuesChanged)
    Q_PROPERTY(QSet<QString> reported READ reported NOTIFY reportedChanged)
public:
    explicit FeatureHealth(QObject *parent = nullptr);

    static FeatureHealth &shared();
    // "version (build)" of this build; prefixes every reported mark.
    static QString buildVersion();

    const FeatureIssueMap &issues() const { return m_issues; }
    const QSet<QString> &reported() const { return m_reported; }
    std::optional<FeatureIssue> operator[](const QString &feature) const;

    void set(FeatureIssue issue);
    void clear(const QString &feature);
    void retry(const QString &feature);

    bool isReported(const FeatureIssue &issue) const;
    void markReported(const QString &signature);

    SettingsStore *store() const { return m_store; }
    // Reloads the reported marks of the current version from the store.
    void setStore(SettingsStore *store);

    QString version() const { return m_version; }
    void setVersion(const QString &version) { m_version = version; }

signals:
    void issuesChanged();
    void reportedChanged();

private:
    FeatureIssueMap m_issues;
    QSet<QString> m_reported;
    FeatureIssueMap m_retrying;
    QString m_version;
    SettingsStore *m_store = nullptr;
};

} // namespace quendle
