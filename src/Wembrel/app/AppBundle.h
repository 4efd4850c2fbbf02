#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// What this program is, compiled in: Linux has no application bundle to ask,
// so the identity, version and build kind come from the build itself.
namespace AppBundle {

inline const QString releaseIdentifier = QStringLiteral("com.quendle.app");
inline const QString developmentPrefix = QStringLiteral("com.quendle.app.");

// The release identifier for release builds; development builds carry
// "com.quendle.app.dev", so developer switches work only there.
const QString &identifier();
const QString &version();
bool isRelease();
// Developer switches (WEMBREL_* variables) are honoured only for identifiers
// that begin with "com.quendle.app." (development builds).
bool isDevelopment(const QString &identifier);
bool isDevelopment();

// A harness run keeps its data apart from the user's: a run with an option
// ("--...") after the program path, or one the developer asked for. Every
// other run, development builds included, uses the user's data folder, where
// the status-line tool and the agents' hooks write.
bool isHarness(bool requested, const QStringList &arguments);
bool isHarness(const QStringList &arguments);
// The developer's switch: WEMBREL_HARNESS=1, in development builds only.
bool harnessRequested();

// Where the data folder lives: the user's data home, or in a harness run a
// folder of its own inside the temporary folder.
QString supportRoot(bool harness, const QString &home, qint64 pid, const QString &tempFolder);
QString supportRoot(const QStringList &arguments);
// supportRoot + the data folder's name.
QString dataFolder(const QStringList &arguments);

// The path of the running executable, or the installed fallback when unknown.
QString executablePath();
inline const QString installedFallback = QStringLiteral("/usr/bin/quendle");

} // namespace AppBundle

} // namespace quendle
