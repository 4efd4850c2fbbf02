#pragma once

#include "WembrelCore/agents/AgentKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A transcript's title, start time and git branch, read from a head and a tail window.
namespace quendle::SessionTitle {

inline constexpr int maxLength = 120;

// What the head of a transcript says about its session.
struct Meta {
    std::optional<QString> title;
    std::optional<QDateTime> start;
    std::optional<QString> branch;
    friend bool operator==(const Meta &, const Meta &) = default;
};

Meta read(const QString &path, AgentKind agent, qint64 head, qint64 tail);
std::optional<QString> claude(const QList<QByteArray> &head, const QList<QByteArray> &tail);
std::optional<QString> codex(const QList<QByteArray> &head);
std::optional<QDateTime> start(const QList<QByteArray> &lines);
std::optional<QString> clean(const QString &text);

} // namespace quendle::SessionTitle
