#pragma once

#include "WembrelCore/foundation/EnumNames.h"

#include <QList>
#include <QString>

namespace quendle {

// What a report sent to the maker is about.
enum class ReportKind { bug, idea, praise, other, crash, error };

template <>
struct EnumNames<ReportKind> {
    static constexpr std::array<std::pair<ReportKind, std::string_view>, 6> items{{
        {ReportKind::bug, "bug"},
        {ReportKind::idea, "idea"},
        {ReportKind::praise, "praise"},
        {ReportKind::other, "other"},
        {ReportKind::crash, "crash"},
        {ReportKind::error, "error"},
    }};
};

QString title(ReportKind kind);

namespace ReportKinds {
// The kinds the user can pick on the feedback page.
const QList<ReportKind> &feedback();
} // namespace ReportKinds

} // namespace quendle
