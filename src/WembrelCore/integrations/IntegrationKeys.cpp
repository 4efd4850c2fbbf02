#include "WembrelCore/integrations/IntegrationKeys.h"

#include "WembrelCore/settings/SettingRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace quendle {

namespace {

// An imported file must not aim what the app writes at a folder outside the
// user's home: no "..", and not through a link out, whether the folder exists
// yet or not.
bool exportsFolderInsideHome(const QString &path)
{
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home == u"/" || path.split(u'/').contains(u".."))
        return false;
    const QString full = QDir::cleanPath(path.startsWith(u"~/") ? home + path.mid(1) : path);
    const auto within = [](const QString &p, const QString &root) { return p == root || p.startsWith(root + u'/'); };
    if (!within(full, home))
        return false;
    // A folder made later lands where its nearest existing parent really is.
    QString existing = full;
    // A dangling link counts as there: where it leads is unknown.
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink() && existing != home
           && existing.contains(u'/'))
        existing = existing.left(existing.lastIndexOf(u'/'));
    const QString real = QFileInfo(existing).canonicalFilePath();
    const QString realHome = QFileInfo(home).canonicalFilePath();
    if (real.isEmpty())
        return existing == home; // no home on this machine yet: nothing links out of it
    return within(real, realHome.isEmpty() ? home : realHome);
}

} // namespace

void registerIntegrationKeys(SettingRegistry &registry)
{
    using namespace SettingValidators;
    registry.add(Keys::integrationInbound, anyValue<bool>());
    for (const char *name : {"integrations.calls", "integrations.exports", "integrations.localModels", "integrations.reviews"})
        registry.addName(QString::fromLatin1(name), anyValue<bool>());
    registry.addName(QStringLiteral("integrations.exportsFolder"), decoded<QString>([](const QString &v) {
                         return (v.startsWith(u'/') || v.startsWith(u"~/")) && chars(v) <= 1024 && !v.contains(QChar(0))
                             && exportsFolderInsideHome(v);
                     }));
}

} // namespace quendle
