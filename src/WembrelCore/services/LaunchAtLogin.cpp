#include "services/LaunchAtLogin.h"

#include "foundation/GlobalQueue.h"

#include <QCoreApplication>
#include <QPointer>

namespace quendle {

LaunchAtLogin::LaunchAtLogin(LoginItemService &service, Background background, QObject *parent)
    : QObject(parent), m_service(service), m_background(std::move(background))
{
    if (!m_background) {
        m_background = [](std::function<void()> task) {
            GlobalQueue::async(GlobalQueue::Quality::userInitiated, std::move(task));
        };
    }
}

void LaunchAtLogin::setError(const std::optional<QString> &error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void LaunchAtLogin::setIsEnabled(std::optional<bool> value)
{
    if (m_isEnabled == value)
        return;
    m_isEnabled = value;
    emit isEnabledChanged();
}

void LaunchAtLogin::refresh()
{
    const qint64 generation = ++m_generation;
    QPointer<LaunchAtLogin> self(this);
    LoginItemService *service = &m_service;
    m_background([self, service, generation] {
        const LoginItemStatus status = service->status();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, status] {
                if (self)
                    self->answer(generation, status, std::nullopt, false);
            },
            Qt::QueuedConnection);
    });
}

void LaunchAtLogin::setEnabled(bool wanted)
{
    setIsEnabled(wanted);
    setError(std::nullopt);
    const qint64 generation = ++m_generation;
    QPointer<LaunchAtLogin> self(this);
    LoginItemService *service = &m_service;
    m_background([self, service, generation, wanted] {
        std::optional<QString> failure = wanted ? service->registerItem() : service->unregisterItem();
        if (failure)
            failure = failurePrefix + *failure;
        // Read after a failure too: the switch shows what the system now says.
        const LoginItemStatus status = service->status();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, status, failure] {
                if (self)
                    self->answer(generation, status, failure, true);
            },
            Qt::QueuedConnection);
    });
}

void LaunchAtLogin::answer(qint64 generation, LoginItemStatus status, std::optional<QString> error, bool setsError)
{
    if (generation != m_generation)
        return;
    setIsEnabled(status == LoginItemStatus::enabled);
    if (setsError)
        setError(error);
}

namespace {

bool isReserved(QChar c)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

} // namespace

QString LoginItemEntry::quoteArgument(const QString &argument)
{
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || isReserved(c);
    QString out;
    if (needsQuotes)
        out += u'"';
    for (const QChar c : argument) {
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        // A literal percent sign would start a field code.
        if (c == u'%')
            out += u'%';
    }
    if (needsQuotes)
        out += u'"';
    return out;
}

std::optional<QByteArray> LoginItemEntry::entry(const QString &executable)
{
    if (!executable.startsWith(u'/') || executable.contains(u'='))
        return std::nullopt;
    for (const QChar c : executable) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    // The value of a desktop entry key escapes its backslashes once more.
    QString exec = QStringLiteral("env ") + launchVariable + QStringLiteral("=1 ") + quoteArgument(executable);
    exec.replace(u'\\', QStringLiteral("\\\\"));
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.0\n"
                                        "Name=Quendle\n"
                                        "Comment=Starts Quendle when you log in\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n"
                                        "NoDisplay=true\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(exec);
    return text.toUtf8();
}

LoginItemStatus LoginItemEntry::statusOf(const std::optional<QByteArray> &contents)
{
    if (!contents)
        return LoginItemStatus::notRegistered;
    bool inMainGroup = false;
    for (const QByteArray &raw : contents->split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return LoginItemStatus::notRegistered;
    }
    return LoginItemStatus::enabled;
}

bool LoginItemEntry::takeLaunchMark()
{
    const bool marked = qEnvironmentVariable(launchVariable.toUtf8().constData()) == QStringLiteral("1");
    qunsetenv(launchVariable.toUtf8().constData());
    return marked;
}

} // namespace quendle
