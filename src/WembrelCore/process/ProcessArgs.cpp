#include "WembrelCore/process/ProcessArgs.h"

namespace quendle {

namespace {

// The string from `at` up to the next NUL (or the end); `at` moves past the NUL.
QString nextArgString(const QByteArray &block, qsizetype &at)
{
    const qsizetype end = block.indexOf('\0', at);
    const qsizetype stop = end < 0 ? block.size() : end;
    const QString text = QString::fromUtf8(block.constData() + at, stop - at);
    at = stop + 1;
    return text;
}

// Reads name=value entries until an empty one; the first of a name wins.
void readEnvironment(const QByteArray &block, qsizetype at, QHash<QString, QString> &environment)
{
    while (at < block.size()) {
        const QString entry = nextArgString(block, at);
        if (entry.isEmpty())
            break;
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString name = entry.left(equals);
        if (!environment.contains(name))
            environment.insert(name, entry.mid(equals + 1));
    }
}

} // namespace

ProcessArgs ProcessArgs::parse(const QByteArray &block)
{
    ProcessArgs out;
    if (block.size() < 5)
        return out;
    const auto *bytes = reinterpret_cast<const uchar *>(block.constData());
    const quint32 count
        = quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
    if (count == 0 || count > 9999)
        return out;
    qsizetype at = block.indexOf('\0', 4);
    if (at < 0)
        return out;
    while (at < block.size() && block.at(at) == '\0')
        ++at;
    if (at >= block.size())
        return out;
    while (at < block.size() && quint32(out.argv.size()) < count)
        out.argv.append(nextArgString(block, at));
    readEnvironment(block, at, out.environment);
    return out;
}

ProcessArgs ProcessArgs::parseProc(const QByteArray &cmdline, const QByteArray &environ)
{
    ProcessArgs out;
    qsizetype at = 0;
    // The last argument ends in a NUL; a process that rewrote its title may
    // leave one long string without it.
    while (at < cmdline.size() && out.argv.size() < 9999)
        out.argv.append(nextArgString(cmdline, at));
    readEnvironment(environ, 0, out.environment);
    return out;
}

} // namespace quendle
