#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace quendle::NotchSoundRules {

// Kinds of finished work: their alerts play the done sound.
const QSet<QString> &doneKinds();
// Kinds that need the user: their alerts play the attention sound.
const QSet<QString> &attentionKinds();

// The default of a kind's per-kind sound switch.
bool defaultOn(const QString &kind);

// When the last allowed sound played, in seconds on the caller's clock; absent at first.
struct Limiter {
    std::optional<double> last;
    friend bool operator==(const Limiter &, const Limiter &) = default;
};

} // namespace quendle::NotchSoundRules
