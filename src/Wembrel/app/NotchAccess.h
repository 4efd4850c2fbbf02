#pragma once

#include "WembrelCore/ears/Activity.h"

#include <QDateTime>
#include <QObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quendle {

class AlertCardModel;

// What the shell and the modules may do to the notch. The notch model provides
// it; modules hold it weakly (QPointer) through their context, so every call
// site copes with it being gone.
class NotchAccess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The ears' arbiter: post (replacing the same id), remove, remove a module's.
    virtual void postActivity(const Activity &activity, const QDateTime &now) = 0;
    virtual void removeActivity(const QString &id) = 0;
    virtual void removeActivities(const QString &moduleID) = 0;
    virtual void refreshLineup() = 0;

    // The alert card on show, by id.
    virtual std::optional<QString> alertID() const = 0;
    virtual void clearAlert() = 0;
    virtual void bumpAlertRepeat(int count) = 0;
    // Shows a card with the runs of its buttons; false when a card of higher priority stays.
    virtual bool showAlert(const AlertCardModel &card, std::function<void()> primary,
                           QList<std::function<void()>> secondary) = 0;

    virtual void openModule(const QString &moduleID) = 0;

    // A card whose countdown waits while `held`, until setAlertHeld releases it.
    virtual bool showHeldAlert(const AlertCardModel &card, std::function<void()> primary,
                               QList<std::function<void()>> secondary, bool held)
    {
        Q_UNUSED(held);
        return showAlert(card, std::move(primary), std::move(secondary));
    }
    virtual void setAlertHeld(const QString &cardID, bool held) { Q_UNUSED(cardID) Q_UNUSED(held) }
    // Opens a module pinned for an editor, then its detail page when given.
    virtual void openPinnedEditor(const QString &moduleID, const std::optional<QString> &detailID)
    {
        Q_UNUSED(detailID);
        openModule(moduleID);
    }

    // The detail pages: open a route (and the hero it opens out of), close
    // the one shown, which one shows; the panel re-measures its content.
    virtual void openDetail(const QString &route, const std::optional<QString> &source)
    {
        Q_UNUSED(route)
        Q_UNUSED(source)
    }
    virtual void closeDetail() { }
    virtual std::optional<QString> detail() const { return std::nullopt; }
    virtual void contentChanged() { }
};

} // namespace quendle
