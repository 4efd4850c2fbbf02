#include "WembrelCore/projects/ProjectKeys.h"

#include "WembrelCore/projects/Editor.h"
#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerProjectKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    using namespace Keys;
    const auto absolutePath = [](const QString &text) { return text.startsWith(u'/') && chars(text) < 500; };
    registry.add(gitRoots, textList(30, absolutePath));
    // Trusting a repository lets git run what its configuration names: a file can take trust away, never grant it.
    registry.add(gitTrusted, decoded<QStringList>([](const QStringList &list) { return list.isEmpty(); }));
    registry.add(projectsEditor, anyValue<Editor>());
    registry.add(projectsTerminal, decoded<Editor>([](Editor e) { return isTerminal(e); }));
    registry.add(projectsPinned, textList(200, absolutePath));
    registry.add(projectsHidden, textList(500, absolutePath));
    registry.add(projectsSources, textList(5, [](const QString &v) {
                     return QStringList{"agents", "editors", "servers", "folders", "spotlight"}.contains(v);
                 }));
}

} // namespace quendle
