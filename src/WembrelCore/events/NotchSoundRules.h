#pragma once

#include <QSet>
#include <QString>

namespace quendle::NotchSoundRules {

// Kinds of finished work: their alerts play the done sound.
const QSet<QString> &doneKinds();
// Kinds that need the user: their alerts play the attention sound.
const QSet<QString> &attentionKinds();

// The default of a kind's per-kind sound switch.
bool defaultOn(const QString &kind);

} // namespace quendle::NotchSoundRules
