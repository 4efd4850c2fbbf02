#include "Wembrel/app/FeatureModules.h"

#include "Wembrel/ai/AIModule.h"
#include "Wembrel/app/AppBundle.h"
#include "Wembrel/keepawake/KeepAwakeModule.h"

#include <QCoreApplication>

namespace quendle {

// A feature registers its module here, never in main():
//   {QStringLiteral("clipboard"), [] { return std::make_unique<ClipboardModule>(); }},
std::map<QString, ModuleFactory> featureModules()
{
    return {
        {AIModule::moduleID,
         [] {
             AIModule::Options options;
             options.dataFolder = AppBundle::dataFolder(QCoreApplication::arguments());
             return std::make_unique<AIModule>(std::move(options));
         }},
        {KeepAwakeModule::moduleID,
         [] {
             KeepAwakeModule::Options options;
             options.dataFolder = AppBundle::dataFolder(QCoreApplication::arguments());
             return std::make_unique<KeepAwakeModule>(std::move(options));
         }},
    };
}

} // namespace quendle
