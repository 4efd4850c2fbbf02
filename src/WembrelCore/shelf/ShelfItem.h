#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace quendle {

// One thing parked on the shelf: a file kept where it is, or a text or image saved in the shelf folder.
struct ShelfItem {
    enum class Kind { file, text, image };

    QUuid id = QUuid::createUuid();
    Kind kind = Kind::file;
    QString path;
    QDateTime addedAt = QDateTime::currentDateTimeUtc();
    std::optional<QString> title;
    friend bool operator==(const ShelfItem &, const ShelfItem &) = default;
};

// The model of one shelf: its items in store order and the folder of their payload files.
class ShelfStore
{
public:
    ShelfStore() = default;
    explicit ShelfStore(QString folder) : m_folder(std::move(folder)) {}

    const QList<ShelfItem> &items() const { return m_items; }
    QString folder() const { return m_folder; }

private:
    QString m_folder;
    QList<ShelfItem> m_items;
};

} // namespace quendle
