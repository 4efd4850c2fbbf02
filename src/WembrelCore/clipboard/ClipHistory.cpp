#include "WembrelCore/clipboard/ClipItem.h"

#include "WembrelCore/clipboard/ClipTrim.h"
#include "WembrelCore/settings/CorruptFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace quendle {

QString clipFolded(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(c);
    }
    return out.toCaseFolded();
}

int ClipHistory::clampLimit(qint64 limit)
{
    return int(std::clamp<qint64>(limit, minLimit, maxLimit));
}

ClipHistory ClipHistory::make(qint64 limit, QList<ClipItem> items)
{
    return ClipHistory { std::move(items), clampLimit(limit) };
}

QList<ClipItem> ClipHistory::add(const ClipItem &item)
{
    return addReplacing(item).evicted;
}

ClipHistory::Added ClipHistory::addReplacing(ClipItem item)
{
    Added result;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).hash != item.hash)
            continue;
        ClipItem old = items.takeAt(i);
        item.id = old.id;
        item.pinned = item.pinned || old.pinned;
        if (!item.linkPreview)
            item.linkPreview = old.linkPreview;
        result.replaced = std::move(old);
        break;
    }
    items.prepend(std::move(item));
    while (items.size() > limit) {
        qsizetype victim = items.size() - 1;
        while (victim >= 0 && items.at(victim).pinned)
            --victim;
        if (victim < 0)
            break;
        result.evicted.append(items.takeAt(victim));
    }
    return result;
}

std::optional<ClipItem> ClipHistory::remove(const QUuid &id)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).id == id)
            return items.takeAt(i);
    }
    return std::nullopt;
}

bool ClipHistory::update(const QUuid &id, const std::function<void(ClipItem &)> &change)
{
    for (ClipItem &item : items) {
        if (item.id == id) {
            change(item);
            return true;
        }
    }
    return false;
}

void ClipHistory::togglePin(const QUuid &id)
{
    update(id, [](ClipItem &item) { item.pinned = !item.pinned; });
}

QList<ClipItem> ClipHistory::clearUnpinned()
{
    QList<ClipItem> removed;
    QList<ClipItem> kept;
    for (ClipItem &item : items)
        (item.pinned ? kept : removed).append(std::move(item));
    items = std::move(kept);
    return removed;
}

QList<ClipItem> ClipHistory::search(const QString &query, std::optional<ClipKind> kind) const
{
    const QString needle = clipFolded(ClipTrim::trimmedBy(query, [](QChar c) { return c == u' ' || c == u'\t'; }));
    QList<ClipItem> out;
    for (const ClipItem &item : items) {
        if (kind && item.kind != *kind)
            continue;
        if (needle.isEmpty() || clipFolded(item.preview()).contains(needle))
            out.append(item);
    }
    return out;
}

QList<ClipItem> ClipHistory::evictImages(const QHash<QString, qint64> &sizes, qint64 budget)
{
    struct Candidate {
        QUuid id;
        QDateTime date;
        qint64 bytes;
    };
    QList<Candidate> candidates;
    qint64 total = 0;
    for (const ClipItem &item : items) {
        if (item.kind != ClipKind::image || item.pinned || !item.imageFile)
            continue;
        const qint64 bytes
            = sizes.value(*item.imageFile, 0) + (item.originalFile ? sizes.value(*item.originalFile, 0) : 0);
        candidates.append({ item.id, item.date, bytes });
        total += bytes;
    }
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) { return a.date < b.date; });
    QList<ClipItem> evicted;
    for (const Candidate &candidate : candidates) {
        if (total <= budget)
            break;
        if (auto removed = remove(candidate.id))
            evicted.append(std::move(*removed));
        total -= candidate.bytes;
    }
    return evicted;
}

QStringList ClipHistory::unlistedSideFiles(const QStringList &present, bool imagesFolder) const
{
    QSet<QString> named;
    for (const ClipItem &item : items) {
        const std::optional<QString> *names[]
            = { imagesFolder ? &item.imageFile : &item.blobFile, imagesFolder ? &item.originalFile : &item.richFile };
        for (const auto *name : names) {
            if (*name)
                named.insert(**name);
        }
    }
    QStringList out;
    for (const QString &name : present) {
        if (ClipItem::isSafeSideFile(name) && !named.contains(name))
            out.append(name);
    }
    return out;
}

QByteArray ClipHistory::encode() const
{
    QJsonArray array;
    for (const ClipItem &item : items)
        array.append(item.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ClipHistory::Loaded ClipHistory::load(const QByteArray &bytes, qint64 limit)
{
    const int clamped = clampLimit(limit);
    if (CorruptFile::isBlank(bytes))
        return { make(clamped), false };
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return { make(clamped), true };
    QList<ClipItem> survivors;
    qsizetype pinned = 0;
    for (const QJsonValue &element : doc.array()) {
        auto item = ClipItem::fromJson(element);
        if (!item || !item->hasSafeSideFiles())
            continue;
        pinned += item->pinned ? 1 : 0;
        survivors.append(std::move(*item));
    }
    if (survivors.size() > pinned + clamped)
        survivors.resize(pinned + clamped);
    return { make(clamped, std::move(survivors)), false };
}

} // namespace quendle
