#include "WembrelCore/reports/RecentErrorLog.h"

#include <QList>
#include <QLocale>

#include <mutex>

namespace quendle::RecentErrorLog {

namespace {

struct Line {
    QDateTime at;
    QString text;
};

std::mutex &lock()
{
    static std::mutex m;
    return m;
}

QList<Line> &buffer()
{
    static QList<Line> lines;
    return lines;
}

QtMessageHandler previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && context.category
        && QLatin1StringView(context.category).startsWith(QLatin1StringView("com.quendle")))
        record(QDateTime::currentDateTime(), type == QtFatalMsg, QString::fromLatin1(context.category), message);
    if (previous)
        previous(type, context, message);
}

} // namespace

void install()
{
    static std::once_flag once;
    std::call_once(once, [] { previous = qInstallMessageHandler(&handler); });
}

void record(const QDateTime &at, bool fault, const QString &category, const QString &message)
{
    const QString text = QLocale::c().toString(at.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        + (fault ? QStringLiteral(" fault [") : QStringLiteral(" error [")) + category + QStringLiteral("] ") + message;
    std::lock_guard guard(lock());
    QList<Line> &lines = buffer();
    // Trim in halves so a burst of errors costs little.
    if (lines.size() >= 2 * keep)
        lines.remove(0, keep);
    lines.append({at, text});
}

QStringList lines(const QDateTime &now)
{
    const QDateTime from = now.addSecs(-86'400);
    QStringList out;
    std::lock_guard guard(lock());
    for (const Line &l : buffer()) {
        if (l.at >= from && l.at <= now)
            out.append(l.text);
    }
    if (out.size() > keep)
        out = out.mid(out.size() - keep);
    return out;
}

void clear()
{
    std::lock_guard guard(lock());
    buffer().clear();
}

} // namespace quendle::RecentErrorLog
