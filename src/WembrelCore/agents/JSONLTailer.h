#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quendle {

// The read position of one JSON-lines file.
struct TailState {
    quint64 inode = 0;
    quint64 offset = 0;
    quint64 size = 0;
    bool skipping = false;

    QJsonObject toJson() const;
    static std::optional<TailState> fromJson(const QJsonObject &object);

    friend bool operator==(const TailState &, const TailState &) = default;
};

// Incremental reader of append-only JSON-lines files: each call reads forward
// from the caller's saved position and hands back complete lines only.
namespace JSONLTailer {

struct RawRead {
    // The bytes read; `lines` are views into it and stay valid while any copy
    // of this result lives.
    QByteArray chunk;
    QList<QByteArrayView> lines;
    TailState state;
    bool more = false;
};

struct TextRead {
    QStringList lines;
    TailState state;
    bool more = false;
};

// `reuse` lends the buffer of an earlier read (its `chunk`), so a long file is
// read without a fresh allocation, and fresh page faults, for every piece.
RawRead readRaw(const QString &path, const std::optional<TailState> &from, qint64 maxBytes, QByteArray reuse = {});
TextRead read(const QString &path, const std::optional<TailState> &from, qint64 maxBytes);

// Whether the needle's UTF-8 bytes occur in the data; an empty needle never does.
bool contains(QByteArrayView data, QByteArrayView needle);
bool contains(QByteArrayView data, const QString &needle);

} // namespace JSONLTailer

} // namespace quendle
