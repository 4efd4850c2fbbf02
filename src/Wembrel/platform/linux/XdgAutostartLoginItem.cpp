#include "Wembrel/platform/linux/XdgAutostartLoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

// A desktop entry's Exec argument: quoted, with its reserved characters
// escaped, then escaped as a string value.
QString quoted(const QString &argument)
{
    QString out = u"\""_s;
    for (QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'"';
    // "%" would start a field code.
    out.replace(u"%"_s, u"%%"_s);
    // Exec is a string value, read with the string escapes before the quoting:
    // every backslash doubled again, and a line break can never end the entry.
    QString value;
    for (QChar c : out) {
        if (c == u'\\')
            value += u"\\\\"_s;
        else if (c == u'\n')
            value += u"\\n"_s;
        else if (c == u'\r')
            value += u"\\r"_s;
        else if (c == u'\t')
            value += u"\\t"_s;
        else
            value += c;
    }
    return value;
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString configHome, QString executable)
    : m_configHome(std::move(configHome)), m_executable(std::move(executable))
{
    if (m_configHome.isEmpty()) {
        m_configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (m_configHome.isEmpty() || !QDir::isAbsolutePath(m_configHome))
            m_configHome = QDir::homePath() + u"/.config"_s;
    }
    if (m_executable.isEmpty())
        m_executable = QCoreApplication::applicationFilePath();
}

QString XdgAutostartLoginItem::entryPath() const { return m_configHome + u"/autostart/"_s + fileName; }

QString XdgAutostartLoginItem::entry(const QString &executable)
{
    return u"[Desktop Entry]\n"
           u"Type=Application\n"
           u"Name=Quendle\n"
           u"Comment=Notch companion\n"
           u"Exec=env "_s
        + launchMarker + u"=1 "_s + quoted(executable)
        + u"\n"
          u"Terminal=false\n"
          u"X-GNOME-Autostart-enabled=true\n"_s;
}

bool XdgAutostartLoginItem::launchedAtLogin() { return qEnvironmentVariable(launchMarker.toLatin1().constData()) == u"1"_s; }

LoginItemService::Status XdgAutostartLoginItem::status()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return Status::notRegistered;
    const QString text = QString::fromUtf8(file.read(64 * 1024));
    for (const QString &line : text.split(u'\n')) {
        const QString l = line.trimmed();
        if (l == u"Hidden=true"_s || l == u"X-GNOME-Autostart-enabled=false"_s)
            return Status::notRegistered;
    }
    return Status::enabled;
}

std::optional<QString> XdgAutostartLoginItem::registerItem()
{
    const QString folder = m_configHome + u"/autostart"_s;
    if (!QDir().mkpath(folder))
        return u"The folder "_s + folder + u" could not be created."_s;
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(entry(m_executable).toUtf8()) < 0 || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> XdgAutostartLoginItem::unregisterItem()
{
    QFile file(entryPath());
    if (!file.exists() || file.remove())
        return std::nullopt;
    return file.errorString();
}

} // namespace quendle
