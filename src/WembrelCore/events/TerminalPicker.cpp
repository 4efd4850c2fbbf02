#include "WembrelCore/events/TerminalPicker.h"

namespace quendle {

const QStringList &TerminalPicker::preference()
{
    static const QStringList list{
        QStringLiteral("com.googlecode.iterm2"),
        QStringLiteral("dev.warp.Warp-Stable"),
        QStringLiteral("dev.warp.Warp-Preview"),
        QStringLiteral("com.mitchellh.ghostty"),
        QStringLiteral("net.kovidgoyal.kitty"),
        QStringLiteral("com.github.wez.wezterm"),
        QStringLiteral("org.alacritty"),
        QStringLiteral("org.tabby"),
        QStringLiteral("co.zeit.hyper"),
        fallback,
        QStringLiteral("com.microsoft.VSCode"),
        QStringLiteral("com.microsoft.VSCodeInsiders"),
        QStringLiteral("com.vscodium"),
        QStringLiteral("com.todesktop.230313mzl4w4u92"),
        QStringLiteral("com.exafunction.windsurf"),
        QStringLiteral("dev.zed.Zed"),
    };
    return list;
}

std::optional<QString> TerminalPicker::pick(const QStringList &running)
{
    for (const QString &id : preference()) {
        if (running.contains(id))
            return id;
    }
    return std::nullopt;
}

} // namespace quendle
