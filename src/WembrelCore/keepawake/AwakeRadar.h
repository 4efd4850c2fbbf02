#pragma once

#include "WembrelCore/keepawake/KeepAwakeRecords.h"

#include <QMap>
#include <QVariantMap>

namespace quendle {

// Which other processes keep the machine awake, and how.
namespace AwakeRadar {

// Strongest first.
enum class Effect { stopsSleep = 0, display = 1, system = 2 };

struct Row {
    qint32 pid = 0;
    QString name;
    QString sub;
    QString tag;
    Effect effect = Effect::system;
    bool system = false;
    bool canQuit = false;
    friend bool operator==(const Row &, const Row &) = default;
};

inline constexpr qint32 sleepDisabledPID = -1;
// Shown first when sleep is turned off system-wide outside the app.
Row sleepDisabledRow();

// The system's assertions by process ("AssertType", "AssertLevel", "Process Name",
// "AssertName", "HumanReadableReason", "AssertStartWhen", "AssertTimeoutTimeLeft").
QList<PowerAssertion> parse(const QMap<qint32, QList<QVariantMap>> &byProcess);
Effect effect(const QString &type);
QString tag(Effect effect, bool system);
bool isSystem(const std::optional<QString> &path);
bool canQuit(const PowerAssertion &assertion);
// One row per other process, its strongest assertion; user processes first.
QList<Row> rows(const QList<PowerAssertion> &assertions, qint32 ownPID, const QDateTime &now);

} // namespace AwakeRadar

} // namespace quendle
