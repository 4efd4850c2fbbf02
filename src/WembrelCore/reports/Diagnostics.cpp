#include "WembrelCore/reports/Diagnostics.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/reports/Redact.h"

namespace quendle {

Diagnostics::Diagnostics(QString app, QString env, QString os, QString model, QStringList tools, QStringList log,
                         std::optional<CrashReport> crash)
    : app(std::move(app)), env(std::move(env)), os(std::move(os)), model(std::move(model)), tools(std::move(tools)),
      log(std::move(log)), crash(std::move(crash))
{
    if (this->log.size() > maxLogLines)
        this->log = this->log.mid(this->log.size() - maxLogLines);
}

QString Diagnostics::text() const
{
    QString out = QStringLiteral("App: ") + app;
    out += QStringLiteral("\nENV: ") + env;
    out += QLatin1Char('\n') + PlatformWords::systemLabel + QStringLiteral(": ") + os;
    out += QLatin1Char('\n') + PlatformWords::capitalized(PlatformWords::computer) + QStringLiteral(": ") + model;
    out += QStringLiteral("\nTools: ") + (tools.isEmpty() ? QStringLiteral("none") : tools.join(QStringLiteral(", ")));
    out += QStringLiteral("\n\nLog, errors and faults in the last 24 hours (") + QString::number(log.size())
        + (log.size() == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")) + QStringLiteral("):");
    out += u'\n' + (log.isEmpty() ? QStringLiteral("none") : log.join(u'\n'));
    if (crash)
        out += QStringLiteral("\n\nCrash report ") + crash->fileName + QStringLiteral(":\n") + crash->text;
    return Redact::text(out);
}

} // namespace quendle
