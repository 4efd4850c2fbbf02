#pragma once

#include <QString>

namespace quendle {

// Posts the app's system notifications; each one stands alone (none replaces another).
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void post(const QString &title, const QString &body, bool sound) = 0;
    // Whether the desktop has a notification service to post to.
    virtual bool isAvailable() const = 0;
};

} // namespace quendle
