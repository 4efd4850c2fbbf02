#include "WembrelCore/toolbox/ToolboxKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

namespace quendle {

void registerToolboxKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    static const QStringList toolIds{"json", "jwt",      "base64",     "url",  "query",    "uuid",  "timestamp", "hash",
                                     "regex", "color", "numberBase", "yaml", "textCase", "lines", "lorem"};
    const auto tool = [](const QString &v) { return toolIds.contains(v); };
    registry.add(Keys::toolboxDetect, textList(20, tool));
    registry.add(Keys::toolboxRecent, textList(4, tool, true));
}

} // namespace quendle
