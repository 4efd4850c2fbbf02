#include "WembrelCore/keepawake/StepAwaySilencer.h"

#include "WembrelCore/foundation/SerialQueue.h"
#include "WembrelCore/settings/UserDefaults.h"

#include <QThread>

#include <future>

namespace quendle {

namespace {
SerialQueue &queue() { return SerialQueue::named(StepAwaySilencer::queueLabel); }
} // namespace

void StepAwaySilencer::runSync(std::function<void()> task)
{
    std::promise<void> done;
    queue().async([&] {
        task();
        done.set_value();
    });
    done.get_future().wait();
}

StepAwaySilencer::StepAwaySilencer(UserDefaults &defaults, OutputMuter &output)
    : m_defaults(defaults), m_output(output), m_context(std::make_unique<QObject>())
{
    if (const auto bytes = m_defaults.data(recordKey))
        m_record = StepAwayRestoreRecord::fromJson(*bytes);
}

StepAwaySilencer::~StepAwaySilencer()
{
    runSync([] {});
}

std::optional<StepAwayRestoreRecord> StepAwaySilencer::loadRecord() const
{
    std::lock_guard guard(m_lock);
    return m_record;
}

void StepAwaySilencer::saveRecord(const std::optional<StepAwayRestoreRecord> &record) { setRecord(record); }

void StepAwaySilencer::setRecord(const std::optional<StepAwayRestoreRecord> &record)
{
    {
        std::lock_guard guard(m_lock);
        m_record = record;
    }
    persist(record ? std::optional<QByteArray>(record->toJson()) : std::nullopt);
}

void StepAwaySilencer::persist(const std::optional<QByteArray> &bytes)
{
    auto write = [this, bytes] {
        if (bytes)
            m_defaults.setData(recordKey, *bytes);
        else
            m_defaults.remove(recordKey);
        // Not left to the debounced save: a crash while away must still find the record.
        m_defaults.flush();
    };
    if (QThread::currentThread() == m_context->thread())
        write();
    else
        QMetaObject::invokeMethod(m_context.get(), write, Qt::QueuedConnection);
}

void StepAwaySilencer::silence(bool quietSwitched)
{
    runSync([this, quietSwitched] { saveRecord(StepAwayRestoreRecord{quietSwitched, std::nullopt, std::nullopt}); });
    queue().async([this] { mute(); });
}

void StepAwaySilencer::mute()
{
    auto record = loadRecord();
    if (!record)
        return;
    const auto uid = m_output.defaultOutput();
    if (!uid)
        return;
    const auto muted = m_output.isMuted(*uid);
    // An output that was already muted is neither recorded nor unmuted later.
    if (!muted || *muted)
        return;
    record->mutedDeviceUID = *uid;
    saveRecord(record);
    if (!m_output.setMuted(*uid, true)) {
        record->mutedDeviceUID.reset();
        saveRecord(record);
    }
}

void StepAwaySilencer::restoreAudio()
{
    const auto record = loadRecord();
    if (!record)
        return;
    const auto steps = record->plan(false, [this](const QString &uid) { return m_output.isMuted(uid); });
    for (const auto &step : steps) {
        if (const auto *u = std::get_if<StepAwayRestoreRecord::Unmute>(&step))
            m_output.setMuted(u->uid, false);
        else if (const auto *v = std::get_if<StepAwayRestoreRecord::SetVolume>(&step))
            m_output.setVolume(v->uid, v->volume);
    }
    saveRecord(std::nullopt);
}

void StepAwaySilencer::restore(bool quietNow, const std::function<void()> &quietOff, bool wait)
{
    if (const auto record = loadRecord()) {
        const auto steps = record->plan(quietNow, [](const QString &) { return std::optional<bool>(); });
        for (const auto &step : steps) {
            if (std::holds_alternative<StepAwayRestoreRecord::SetQuiet>(step) && quietOff) {
                quietOff();
                break;
            }
        }
    }
    if (wait)
        runSync([this] { restoreAudio(); });
    else
        queue().async([this] { restoreAudio(); });
}

} // namespace quendle
