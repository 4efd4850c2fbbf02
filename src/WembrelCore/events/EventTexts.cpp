#include "WembrelCore/events/EventTexts.h"

#include "WembrelCore/integrations/IntegrationRecords.h"

#include <cmath>

namespace quendle {

QString DurationText::shortText(qint64 seconds)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    if (s < 60)
        return QString::number(s) + u's';
    if (s < 3600) {
        const qint64 m = s / 60;
        const qint64 r = s % 60;
        return r == 0 ? QString::number(m) + u'm' : QStringLiteral("%1m %2s").arg(m).arg(r);
    }
    return QStringLiteral("%1h %2m").arg(s / 3600).arg(s % 3600 / 60);
}

std::pair<QString, std::optional<QString>> CopyToastText::ear(qint64 characters, bool redact)
{
    const QString left = QStringLiteral("Copied");
    if (redact)
        return {left, std::nullopt};
    const QString count = characters < 1000 ? QString::number(characters)
                                            : QString::asprintf("%.1fK", double(characters) / 1000.0);
    return {left, count + QStringLiteral(" char") + (characters == 1 ? QString() : QStringLiteral("s"))};
}

QString CopyToastText::plain(qint64 characters, bool redact)
{
    if (redact)
        return QStringLiteral("Copied");
    return QStringLiteral("Copied \u00B7 ") + QString::number(characters) + QStringLiteral(" character")
        + (characters == 1 ? QString() : QStringLiteral("s"));
}

std::pair<QString, std::optional<QString>> CopyToastText::detected(const QString &typeTitle, qint64 bytes, bool redact)
{
    if (redact)
        return {QStringLiteral("Copied"), std::nullopt};
    const qint64 n = std::max<qint64>(bytes, 0);
    if (n < 1024)
        return {typeTitle + QStringLiteral(" copied"), QString::number(n) + QStringLiteral(" bytes")};
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(n);
    int divisions = 0;
    do {
        value /= 1024;
        ++divisions;
    } while (value >= 1024 && divisions < 4);
    const double rounded = std::round(value * 10) / 10;
    const QString number = rounded == std::floor(rounded) ? QString::number(qint64(rounded))
                                                          : QString::asprintf("%.1f", rounded);
    return {typeTitle + QStringLiteral(" copied"), number + u' ' + QLatin1StringView(units[divisions - 1])};
}

QString CommandToastText::title(const CommandFinished &command)
{
    return command.name + (command.exitCode == 0 ? QStringLiteral(" finished") : QStringLiteral(" failed"));
}

QString CommandToastText::detail(const CommandFinished &command)
{
    QString out = DurationText::shortText(qint64(command.seconds));
    if (command.exitCode != 0)
        out += QStringLiteral(" \u00B7 exit ") + QString::number(command.exitCode);
    return out;
}

bool HeadphoneTransport::isHeadphone(AudioDevice::Transport transport)
{
    return transport == AudioDevice::Transport::bluetooth;
}

} // namespace quendle
