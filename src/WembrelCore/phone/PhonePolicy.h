#pragma once

#include "WembrelCore/phone/PhoneWhen.h"

namespace quendle::PhonePolicy {

// May a phone copy be sent now?
bool allow(PhoneWhen when, bool away, bool locked, double idleSeconds, int idleMinutes);

} // namespace quendle::PhonePolicy
