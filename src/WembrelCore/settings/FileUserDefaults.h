#pragma once

#include "WembrelCore/settings/MemoryUserDefaults.h"

#include <QObject>
#include <QTimer>

namespace quendle {

// The persistent user defaults on Linux: one file per application identifier,
// "<identifier>.json" in $XDG_CONFIG_HOME/Quendle (~/.config/Quendle), that keeps
// each value's type and the entries' order. Changes are saved atomically after a
// short quiet period and at the latest when the object goes away or the
// application quits; a call that changes nothing never writes. Main thread only.
class FileUserDefaults : public QObject, public MemoryUserDefaults {
    Q_OBJECT
public:
    static constexpr int defaultSaveDelayMs = 2000;

    // $XDG_CONFIG_HOME/Quendle, or ~/.config/Quendle when the variable is unset.
    static QString standardFolder();

    explicit FileUserDefaults(const QString &folder, const QString &applicationId, QObject *parent = nullptr);
    // The application's own defaults in the standard folder.
    FileUserDefaults();
    ~FileUserDefaults() override;

    QString folder() const { return m_folder; }
    QString filePath() const;
    // The file of another application identifier beside this one.
    QString domainFilePath(const QString &applicationId) const;

    std::optional<QList<QPair<QString, QVariant>>> persistentDomain(const QString &applicationId) const override;

    // Writes pending changes now; true when the file holds every entry.
    bool flush() override;
    void setSaveDelay(int milliseconds);
    bool hasPendingChanges() const { return m_dirty; }
    // False when a damaged file could not be set aside: it is then never overwritten.
    bool isWritable() const { return m_writable; }
    int saveCount() const { return m_saveCount; }

    // The file format: entries in order, each value tagged with its type.
    static QByteArray encodeEntries(const QList<QPair<QString, QVariant>> &entries);
    static std::optional<QList<QPair<QString, QVariant>>> decodeEntries(const QByteArray &bytes);

protected:
    void didChange() override;

private:
    void load();

    QString m_folder;
    QString m_applicationId;
    QTimer m_saveTimer;
    bool m_dirty = false;
    bool m_writable = true;
    int m_saveCount = 0;
};

} // namespace quendle
