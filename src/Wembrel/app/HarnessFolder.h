#pragma once

#include <QString>
#include <QStringList>

namespace quendle {

// A harness run keeps its data in a "quendle-harness-<pid>" folder in the
// temporary folder: removed when the run quits, and those of runs that are no
// longer running (killed, crashed) removed when the next one starts.
namespace HarnessFolder {

inline const QString prefix = QStringLiteral("quendle-harness-");

// Removes the harness folders in `tempFolder` whose process no longer runs:
// only real folders of our own user, and never through a symbolic link.
// Gives how many went.
int removeStale(const QString &tempFolder);

// Removes the folder (not following links inside it); true when it is gone.
bool remove(const QString &folder);

// In a harness run: removes stale folders now and this run's at quit.
void adopt(const QStringList &arguments);

} // namespace HarnessFolder

} // namespace quendle
