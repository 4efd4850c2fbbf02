#pragma once

#include "WembrelCore/projects/ProjectSource.h"
#include "WembrelCore/settings/SettingKey.h"

// Projects and Git.
namespace quendle::Keys {

inline const SettingKey<QStringList> gitRoots{"git.roots", {}};
inline const SettingKey<QStringList> gitTrusted{"git.trusted", {}};

inline const SettingKey<QString> projectsEditor{"projects.editor", "vscode"};
inline const SettingKey<QStringList> projectsHidden{"projects.hidden", {}};
inline const SettingKey<QStringList> projectsPinned{"projects.pinned", {}};
inline const SettingKey<QStringList> projectsSources{"projects.sources", ProjectSources::defaultOn()};
inline const SettingKey<QString> projectsTerminal{"projects.terminal", "terminal"};

} // namespace quendle::Keys

namespace quendle {
class SettingRegistry;
// Declares the area's keys with their import checks.
void registerProjectKeys(SettingRegistry &registry);
} // namespace quendle
