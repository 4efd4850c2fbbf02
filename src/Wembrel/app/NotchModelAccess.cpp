#include "Wembrel/app/NotchModelAccess.h"

#include "Wembrel/notch/NotchModel.h"

namespace quendle {

NotchModelAccess::NotchModelAccess(NotchModel &model, QObject *parent) : NotchAccess(parent), m_model(&model) {}

void NotchModelAccess::postActivity(const Activity &activity, const QDateTime &now)
{
    if (m_model)
        m_model->arbiter().post(activity, now);
}

void NotchModelAccess::removeActivity(const QString &id)
{
    if (m_model)
        m_model->arbiter().remove(id);
}

void NotchModelAccess::removeActivities(const QString &moduleID)
{
    if (m_model)
        m_model->arbiter().removeAll(moduleID);
}

void NotchModelAccess::refreshLineup()
{
    if (m_model)
        m_model->refreshLineup();
}

std::optional<QString> NotchModelAccess::alertID() const
{
    if (!m_model || !m_model->alert())
        return std::nullopt;
    return m_model->alert()->id;
}

void NotchModelAccess::clearAlert()
{
    if (m_model)
        m_model->clearAlert();
}

void NotchModelAccess::bumpAlertRepeat(int count)
{
    if (m_model)
        m_model->bumpAlertRepeat(count);
}

bool NotchModelAccess::showAlert(const AlertCardModel &card, std::function<void()> primary,
                                 QList<std::function<void()>> secondary)
{
    return m_model && m_model->showAlert(card, std::move(primary), std::move(secondary));
}

void NotchModelAccess::openModule(const QString &moduleID)
{
    if (m_model)
        m_model->openModule(moduleID);
}

bool NotchModelAccess::showHeldAlert(const AlertCardModel &card, std::function<void()> primary,
                                     QList<std::function<void()>> secondary, bool held)
{
    return m_model && m_model->showAlert(card, std::move(primary), std::move(secondary), held);
}

void NotchModelAccess::setAlertHeld(const QString &cardID, bool held)
{
    if (m_model)
        m_model->setAlertHeld(held, cardID);
}

void NotchModelAccess::openPinnedEditor(const QString &moduleID, const std::optional<QString> &detailID)
{
    if (!m_model)
        return;
    // The module first, so the detail page opens over it rather than over Home.
    m_model->openModule(moduleID);
    m_model->openPinnedEditor(detailID, moduleID);
}

void NotchModelAccess::openDetail(const QString &route, const std::optional<QString> &source)
{
    if (m_model)
        m_model->openDetail(route, source);
}

void NotchModelAccess::closeDetail()
{
    if (m_model)
        m_model->closeDetail();
}

std::optional<QString> NotchModelAccess::detail() const
{
    return m_model ? m_model->detail() : std::nullopt;
}

void NotchModelAccess::contentChanged()
{
    if (m_model)
        m_model->adaptiveContentChanged();
}

} // namespace quendle
