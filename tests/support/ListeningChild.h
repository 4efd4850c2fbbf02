#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A Python child that listens on one port per given address ("127.0.0.1",
// "::1", "0.0.0.0", "::"), in a folder of the test's choosing; it ends when
// its input closes.
class ListeningChild {
public:
    static constexpr const char *python = "/usr/bin/python3";

    ListeningChild(const QStringList &addresses, const QString &folder = {})
    {
        const QString script
            = QStringLiteral("import socket, sys\n"
                             "socks = []\n"
                             "for host in sys.argv[1:]:\n"
                             "    s = socket.socket(socket.AF_INET6 if ':' in host else socket.AF_INET)\n"
                             "    s.bind((host, 0))\n"
                             "    s.listen()\n"
                             "    socks.append(s)\n"
                             "print(' '.join(str(s.getsockname()[1]) for s in socks), flush=True)\n"
                             "sys.stdin.read()\n");
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        m_process.start(QString::fromLatin1(python), QStringList { "-c", script } + addresses);
        if (!m_process.waitForStarted(30000))
            return;
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(1000);
        for (const QByteArray &port : m_process.readLine().trimmed().split(' ')) {
            if (!port.isEmpty())
                m_ports.append(port.toInt());
        }
    }
    ~ListeningChild()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
        m_process.waitForFinished(30000);
    }

    bool ok() const { return !m_ports.isEmpty(); }
    qint32 pid() const { return qint32(m_process.processId()); }
    const QList<int> &ports() const { return m_ports; }

private:
    QProcess m_process;
    QList<int> m_ports;
};
