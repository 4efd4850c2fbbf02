#pragma once

#include "Wembrel/app/NotchAccess.h"

#include "DesignSystem/controls/AlertCardModel.h"

#include <QStringList>

namespace quendle {

// Records what the shell asks of the notch.
class FakeNotchAccess : public NotchAccess {
public:
    QList<Activity> posted;
    QStringList removed;
    QStringList removedModules;
    int lineupRefreshes = 0;
    std::optional<QString> alert;
    int alertClears = 0;
    QList<int> bumps;
    QStringList opened;

    void postActivity(const Activity &activity, const QDateTime &) override { posted.append(activity); }
    void removeActivity(const QString &id) override { removed.append(id); }
    void removeActivities(const QString &moduleID) override { removedModules.append(moduleID); }
    void refreshLineup() override { ++lineupRefreshes; }
    std::optional<QString> alertID() const override { return alert; }
    void clearAlert() override
    {
        alert.reset();
        ++alertClears;
    }
    void bumpAlertRepeat(int count) override { bumps.append(count); }
    void openModule(const QString &moduleID) override { opened.append(moduleID); }
    bool showAlert(const AlertCardModel &card, std::function<void()> primary,
                   QList<std::function<void()>> secondary) override
    {
        if (refuseCards)
            return false;
        cards.append(card);
        alert = card.id;
        primaryRun = std::move(primary);
        secondaryRuns = std::move(secondary);
        return true;
    }

    bool showHeldAlert(const AlertCardModel &card, std::function<void()> primary,
                       QList<std::function<void()>> secondary, bool held) override
    {
        const bool shown = showAlert(card, std::move(primary), std::move(secondary));
        if (shown)
            alertHeld = held;
        return shown;
    }
    void setAlertHeld(const QString &cardID, bool held) override
    {
        if (alert == cardID)
            alertHeld = held;
    }
    void openPinnedEditor(const QString &moduleID, const std::optional<QString> &detailID) override
    {
        opened.append(moduleID);
        details.append(detailID.value_or(QString()));
    }

    void openDetail(const QString &route, const std::optional<QString> &source) override
    {
        openedDetails.append(route + u' ' + source.value_or(QString()));
        shownDetail = route;
    }
    void closeDetail() override { shownDetail.reset(); }
    std::optional<QString> detail() const override { return shownDetail; }
    void contentChanged() override { ++contentChanges; }

    QStringList openedDetails;
    std::optional<QString> shownDetail;
    int contentChanges = 0;
    bool alertHeld = false;
    QStringList details;
    bool refuseCards = false;
    QList<AlertCardModel> cards;
    std::function<void()> primaryRun;
    QList<std::function<void()>> secondaryRuns;
};

} // namespace quendle
