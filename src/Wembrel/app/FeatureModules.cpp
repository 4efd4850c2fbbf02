#include "Wembrel/app/FeatureModules.h"

namespace quendle {

// A feature registers its module here, never in main():
//   {QStringLiteral("clipboard"), [] { return std::make_unique<ClipboardModule>(); }},
std::map<QString, ModuleFactory> featureModules()
{
    return {};
}

} // namespace quendle
