#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace quendle {

// What a workload rule finds: a coding agent, a build, or the user's own match.
enum class WorkloadKind { agent, build, custom };

template <>
struct EnumNames<WorkloadKind> {
    static constexpr std::array<std::pair<WorkloadKind, std::string_view>, 3> items{{
        {WorkloadKind::agent, "agent"},
        {WorkloadKind::build, "build"},
        {WorkloadKind::custom, "custom"},
    }};
};

// A user rule: keep awake while a process whose command line matches runs busy enough.
struct WorkloadRule {
    // The most custom rules the user may keep.
    static constexpr qsizetype maxCustom = 50;

    WorkloadKind kind = WorkloadKind::custom;
    QString match;
    double minCPU = 0;

    // A non-blank match of at most 100 characters without control characters.
    bool isValid() const;

    QJsonObject toJson() const;
    static std::optional<WorkloadRule> fromJson(const QJsonObject &object);

    friend bool operator==(const WorkloadRule &, const WorkloadRule &) = default;
};

} // namespace quendle
