#include "WembrelCore/integrations/ContextApp.h"

#include "WembrelCore/events/TerminalPicker.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace quendle {

namespace {

const QSet<QString> &contextAppEditors()
{
    static const QSet<QString> editors{
        u"com.microsoft.VSCode"_s,
        u"com.microsoft.VSCodeInsiders"_s,
        u"com.vscodium"_s,
        u"com.todesktop.230313mzl4w4u92"_s,
        u"com.exafunction.windsurf"_s,
        u"dev.zed.Zed"_s,
        u"com.apple.dt.Xcode"_s,
        u"com.sublimetext.4"_s,
        u"com.panic.Nova"_s,
        u"com.jetbrains.intellij"_s,
        u"com.jetbrains.intellij.ce"_s,
        u"com.jetbrains.pycharm"_s,
        u"com.jetbrains.pycharm.ce"_s,
        u"com.jetbrains.WebStorm"_s,
        u"com.jetbrains.goland"_s,
        u"com.jetbrains.rider"_s,
        u"com.google.android.studio"_s,
    };
    return editors;
}

bool contextAppShapeOK(const QString &id)
{
    if (id.size() < 3 || id.size() > 200)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.'
                        || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool ContextApp::isAllowed(const QString &bundleID)
{
    return contextAppShapeOK(bundleID)
           && (TerminalPicker::preference().contains(bundleID) || contextAppEditors().contains(bundleID)
               || bundleID.startsWith(u"com.jetbrains."_s));
}

std::optional<QString> ContextApp::resolve(const std::optional<QString> &bundleID,
                                           const std::optional<QString> &termProgram)
{
    if (bundleID && isAllowed(*bundleID))
        return bundleID;
    if (termProgram) {
        const auto it = termPrograms().constFind(*termProgram);
        if (it != termPrograms().constEnd())
            return *it;
    }
    return std::nullopt;
}

const QHash<QString, QString> &ContextApp::termPrograms()
{
    static const QHash<QString, QString> table{
        {u"Apple_Terminal"_s, u"com.apple.Terminal"_s},
        {u"iTerm.app"_s, u"com.googlecode.iterm2"_s},
        {u"WarpTerminal"_s, u"dev.warp.Warp-Stable"_s},
        {u"ghostty"_s, u"com.mitchellh.ghostty"_s},
        {u"kitty"_s, u"net.kovidgoyal.kitty"_s},
        {u"WezTerm"_s, u"com.github.wez.wezterm"_s},
        {u"alacritty"_s, u"org.alacritty"_s},
        {u"Tabby"_s, u"org.tabby"_s},
        {u"Hyper"_s, u"co.zeit.hyper"_s},
        {u"vscode"_s, u"com.microsoft.VSCode"_s},
        {u"zed"_s, u"dev.zed.Zed"_s},
    };
    return table;
}

} // namespace quendle
