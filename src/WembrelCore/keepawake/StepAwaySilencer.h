#pragma once

#include "WembrelCore/keepawake/OutputMuter.h"
#include "WembrelCore/keepawake/StepAwayRestoreRecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quendle {

class UserDefaults;

// Mutes the output while the user is away and puts back only what it changed,
// also after a quit or crash: the record of what changed is kept in the user
// defaults. Audio work runs on one serial queue; the record lives in memory
// under a lock and is written to the (main-thread) user defaults from the
// main thread, in the order of the changes.
class StepAwaySilencer {
public:
    static inline const QString recordKey = QStringLiteral("wembrel.internal.stepAwayRestore");
    static inline const QString queueLabel = QStringLiteral("com.quendle.stepaway.silence");

    // Main thread: reads the record left by an earlier run.
    StepAwaySilencer(UserDefaults &defaults, OutputMuter &output);
    // Waits for the audio work already queued.
    ~StepAwaySilencer();

    // Returns once the record is written; the muting follows on the queue.
    void silence(bool quietSwitched);
    // Runs `quietOff` here when quiet mode must be switched back; waits for
    // the audio steps only when `wait` (the quit path).
    void restore(bool quietNow, const std::function<void()> &quietOff, bool wait);

    std::optional<StepAwayRestoreRecord> loadRecord() const;
    void saveRecord(const std::optional<StepAwayRestoreRecord> &record);

private:
    void runSync(std::function<void()> task);
    void mute();
    void restoreAudio();
    void setRecord(const std::optional<StepAwayRestoreRecord> &record);
    void persist(const std::optional<QByteArray> &bytes);

    UserDefaults &m_defaults;
    OutputMuter &m_output;
    // Record writes queued to the main thread die with the silencer.
    std::unique_ptr<QObject> m_context;
    mutable std::mutex m_lock;
    std::optional<StepAwayRestoreRecord> m_record;
};

} // namespace quendle
