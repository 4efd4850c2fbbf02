#include "services/LaunchAtLoginShared.h"

#include "platform/linux/XdgAutostartLoginItem.h"

namespace quendle {

LaunchAtLogin &launchAtLoginShared()
{
    static XdgAutostartLoginItem item;
    static LaunchAtLogin model(item);
    return model;
}

} // namespace quendle
