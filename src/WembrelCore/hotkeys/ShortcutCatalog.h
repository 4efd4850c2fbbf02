#pragma once

#include "WembrelCore/hotkeys/KeyCombo.h"
#include "WembrelCore/settings/SettingKey.h"

#include <QList>
#include <QStringList>

namespace quendle::ShortcutCatalog {

// One of the app's global shortcuts: its hot-key id, the setting that holds
// its combination, and the texts of the settings page and the help card.
struct Row {
    QString id;
    QString title;
    SettingKey<KeyCombo> key;
    QStringList keywords;
    QString card;
};

// The twelve global shortcuts, in the order the shortcuts page shows them.
const QList<Row> &rows();
// The row with exactly this id, or none.
const Row *row(const QString &id);

} // namespace quendle::ShortcutCatalog
