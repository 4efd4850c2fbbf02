#pragma once

#include "Wembrel/app/NotchAccess.h"

#include <QPointer>

namespace quendle {

class NotchModel;

// The notch model as the shell and the modules reach it.
class NotchModelAccess : public NotchAccess {
    Q_OBJECT
public:
    explicit NotchModelAccess(NotchModel &model, QObject *parent = nullptr);

    void postActivity(const Activity &activity, const QDateTime &now) override;
    void removeActivity(const QString &id) override;
    void removeActivities(const QString &moduleID) override;
    void refreshLineup() override;
    std::optional<QString> alertID() const override;
    void clearAlert() override;
    void bumpAlertRepeat(int count) override;
    bool showAlert(const AlertCardModel &card, std::function<void()> primary,
                   QList<std::function<void()>> secondary) override;
    void openModule(const QString &moduleID) override;
    bool showHeldAlert(const AlertCardModel &card, std::function<void()> primary,
                       QList<std::function<void()>> secondary, bool held) override;
    void setAlertHeld(const QString &cardID, bool held) override;
    void openPinnedEditor(const QString &moduleID, const std::optional<QString> &detailID) override;
    void openDetail(const QString &route, const std::optional<QString> &source) override;
    void closeDetail() override;
    std::optional<QString> detail() const override;
    void contentChanged() override;

private:
    QPointer<NotchModel> m_model;
};

} // namespace quendle
