#include "WembrelCore/phone/PhonePolicy.h"

namespace quendle::PhonePolicy {

bool allow(PhoneWhen when, bool away, bool locked, double idleSeconds, int idleMinutes)
{
    switch (when) {
    case PhoneWhen::awayOrLocked:
        return away || locked;
    case PhoneWhen::idle:
        return away || locked || idleSeconds >= double(idleMinutes) * 60.0;
    case PhoneWhen::always:
        return true;
    }
    return false;
}

} // namespace quendle::PhonePolicy
