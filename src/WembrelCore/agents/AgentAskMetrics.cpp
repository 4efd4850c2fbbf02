#include "WembrelCore/agents/AgentAskMetrics.h"

#include <algorithm>

namespace quendle::AgentAskMetrics {

namespace {

qint64 askMetricsRows(const QString &line)
{
    return std::max<qint64>(1, (line.size() + charsPerLine - 1) / charsPerLine);
}

template <class... Ts> struct AskMetricsVisit : Ts... {
    using Ts::operator()...;
};
template <class... Ts> AskMetricsVisit(Ts...) -> AskMetricsVisit<Ts...>;

} // namespace

int commandLines(const QString &command)
{
    qint64 rows = 0;
    for (const QString &line : command.split(QLatin1Char('\n'))) {
        rows += askMetricsRows(line);
        if (rows >= maxCommandLines)
            break;
    }
    return int(std::clamp<qint64>(rows, 1, maxCommandLines));
}

int otherLines(const QString &text)
{
    const qsizetype lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    return int(std::clamp<qsizetype>(lines, 1, 3));
}

double body(const AgentAskContent &content, int page)
{
    using C = AgentAskContent;
    return std::visit(
        AskMetricsVisit{
            [](const C::Command &c) { return commandLines(c.command) * mono + note + (c.note ? caption : 0); },
            [](const C::Edit &e) { return double(std::max<qsizetype>(1, e.lines.size())) * mono + caption + note; },
            [](const C::Fetch &) { return 32.0; },
            [](const C::Plan &p) {
                if (p.outline.steps.isEmpty())
                    return plan;
                qint64 rows = 0;
                for (const QString &step : p.outline.steps)
                    rows += askMetricsRows(step);
                double height = double(rows) * stepLine + double(p.outline.steps.size()) * stepGap + eyebrow;
                if (!p.outline.files.isEmpty())
                    height += double(p.outline.files.size()) * 25 + 26;
                return std::min(height + note, maxPlan);
            },
            [page](const C::Questions &q) {
                if (page < 0 || page >= q.list.size())
                    return 0.0;
                const double options = double(q.list[page].options.size());
                return options * optionGap + options * option + (q.list.size() >= 2 ? pager + optionGap : 0.0) + other;
            },
            [](const C::Other &o) { return otherLines(o.text) * mono + note; },
        },
        content.body);
}

Layout layout(const std::optional<AgentAskContent> &content, int page, double budget)
{
    if (!content)
        return Layout{empty, 0, false};
    const double wanted = body(*content, page);
    const double room = std::max(minBody, budget - fixed);
    const double given = std::min(room, wanted);
    return Layout{fixed + given, given, wanted > room};
}

} // namespace quendle::AgentAskMetrics
