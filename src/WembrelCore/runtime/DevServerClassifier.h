#pragma once

#include "WembrelCore/runtime/RuntimeRecords.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// Whether a listening process is a local development server, what it runs and
// what its port is for. Pure rules, safe on any thread.
namespace DevServerClassifier {

QString frameworkTitle(Framework framework);
// Executables of the operating system itself.
bool isSystemPath(const QString &path);
std::optional<Runtime> runtime(const QString &name, const QStringList &argv);
Framework framework(const QStringList &argv, const QSet<QString> &packageDependencies, const QSet<QString> &files);
PortCategory category(int port, const QString &name);
bool isDevServer(const QString &name, const QString &path, const QStringList &argv, quint32 uid, int port);

} // namespace DevServerClassifier

} // namespace quendle
