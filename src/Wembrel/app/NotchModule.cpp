#include "Wembrel/app/NotchModule.h"

#include <QWidget>

namespace quendle {

QWidget *NotchModule::makeSettingsView() { return new QWidget; }

} // namespace quendle
