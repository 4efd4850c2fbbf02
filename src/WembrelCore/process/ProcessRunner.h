#pragma once

#include "WembrelCore/process/ProcessResult.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quendle {

class ScanCancel;

// Runs one command-line tool to completion under a time limit. Never throws:
// every failure comes back as a ProcessResult. On return nothing is left
// running in the child's process group and the child has been reaped.
namespace ProcessRunner {

// The most bytes of standard output kept.
inline constexpr qsizetype outputCap = 8'388'608;
// The most bytes of standard error kept.
inline constexpr qsizetype errorCap = 1'048'576;

// Blocks the calling thread until the run is over: background threads only.
ProcessResult runSync(const QString &executable, const QStringList &arguments, double timeout,
                      const std::optional<QHash<QString, QString>> &environment = std::nullopt,
                      const std::optional<QString> &currentDirectory = std::nullopt,
                      const std::shared_ptr<ScanCancel> &cancel = nullptr);

// runSync on the utility pool; `done` gets the result on the main thread (the
// application object's), unless `context` has been destroyed by then. Only
// `cancel` stops the child.
void run(const QString &executable, const QStringList &arguments, double timeout,
         const std::optional<QHash<QString, QString>> &environment,
         const std::optional<QString> &currentDirectory, const std::shared_ptr<ScanCancel> &cancel,
         QObject *context, std::function<void(const ProcessResult &)> done);

} // namespace ProcessRunner

} // namespace quendle
