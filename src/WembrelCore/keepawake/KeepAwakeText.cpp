#include "WembrelCore/keepawake/KeepAwakeText.h"

#include <QHash>
#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

QString KeepAwakeText::elapsed(double seconds)
{
    const double clamped = (std::isnan(seconds) || seconds < 0) ? 0 : seconds;
    const qint64 s = clamped >= 9.0e18 ? qint64(9e18) : qint64(clamped);
    if (s < 60)
        return u"<1m"_s;
    const qint64 m = s / 60;
    if (s <= 3599)
        return QString::number(m) + u'm';
    const qint64 h = m / 60, r = m % 60;
    return r != 0 ? QString::number(h) + u"h "_s + QString::number(r) + u'm' : QString::number(h) + u'h';
}

QString KeepAwakeText::hours(double value)
{
    if (value < 1)
        return QString::number(std::llround(value * 60)) + u" min"_s;
    if (value == std::trunc(value))
        return QString::number(qint64(value)) + u" h"_s;
    // QString::asprintf ignores the user's locale: always a point.
    return QString::asprintf("%.1f h", value);
}

QString WorkloadNames::name(const QString &label)
{
    static const QHash<QString, QString> names{
        {u"claude"_s, u"Claude Code"_s}, {u"codex"_s, u"Codex"_s},           {u"aider"_s, u"Aider"_s},
        {u"opencode"_s, u"opencode"_s},  {u"gemini"_s, u"Gemini CLI"_s},     {u"cursor-agent"_s, u"Cursor Agent"_s},
        {u"ollama"_s, u"Ollama"_s},      {u"llama-server"_s, u"llama.cpp"_s}, {u"goose"_s, u"Goose"_s},
        {u"amp"_s, u"Amp"_s}};
    return names.value(label.toLower(), label);
}

QString WorkloadNames::shortName(const QString &name)
{
    const QStringList pieces = name.split(u' ', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? name : pieces.constFirst();
}

} // namespace quendle
