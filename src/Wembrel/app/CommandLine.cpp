#include "Wembrel/app/CommandLine.h"

namespace quendle {

LaunchMode LaunchMode::parse(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QStringLiteral("--help") || arguments.at(i) == QStringLiteral("-h"))
            return {Kind::help, {}};
    }
    if (arguments.contains(QStringLiteral("--status")))
        return {Kind::status, {}};
    const qsizetype at = arguments.indexOf(QStringLiteral("--snapshots"));
    if (at >= 0 && at + 1 < arguments.size())
        return {Kind::snapshots, arguments.at(at + 1)};
    return {};
}

QString LaunchMode::usage()
{
    return QStringLiteral(
        "Usage: quendle [LINK...]\n"
        "       quendle --status\n"
        "       quendle --snapshots FOLDER\n"
        "\n"
        "Starts Quendle, the notch companion. Only one instance runs per user: a later\n"
        "launch hands its quendle:// links to the running one and exits.\n"
        "\n"
        "  LINK                a quendle:// link, such as quendle://open?module=ai\n"
        "  --status            print the JSON status document and exit (no display needed)\n"
        "  --snapshots FOLDER  render every view of the snapshot catalogue into FOLDER as PNG\n"
        "  -h, --help          print this help and exit\n");
}

} // namespace quendle
