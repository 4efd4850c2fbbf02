#pragma once

#include "WembrelCore/foundation/DistantPast.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <limits>
#include <optional>

namespace quendle {

// Which artwork identity is shown for the current track, across track changes.
struct ArtworkBinding {
    std::optional<QString> shown;
    std::optional<QString> track;
    QString album;
    bool waiting = false;
    bool provisional = false;
    std::optional<QString> stale;
    QDateTime since = distantPast();
    // Not set, or set to a cover identity or to no artwork.
    std::optional<std::optional<QString>> pending;
    QDateTime pendingAt = distantPast();
    friend bool operator==(const ArtworkBinding &, const ArtworkBinding &) = default;
};

// The audio bars' heights and their slow-moving reference levels.
struct BarLevels {
    QList<double> shown;
    QList<double> peaks;
    double average = 0;
    double lastLoud = -std::numeric_limits<double>::infinity();
    qint64 frames = 0;
    friend bool operator==(const BarLevels &, const BarLevels &) = default;
};

// Where the synced lyrics stand at one moment of the track.
struct LyricState {
    std::optional<int> index;
    QString text;
    double fill = 0;
    double target = 0;
    double seconds = 0;
    double lineSeconds = 0;
    std::optional<double> nextChange;
    friend bool operator==(const LyricState &, const LyricState &) = default;
};

// One usable synced-lyrics record of the lyrics service.
struct LyricsCandidate {
    std::optional<qint64> id;
    QString title;
    QString artist;
    QString album;
    double duration = 0;
    QString lrc;
    friend bool operator==(const LyricsCandidate &, const LyricsCandidate &) = default;
};

// What is playing now.
struct NowPlaying {
    QString title;
    QString artist;
    QString album;
    double duration = 0;
    double elapsed = 0;
    double rate = 0;
    std::optional<QString> bundleID;
    QDateTime timestamp;
    std::optional<QByteArray> artwork;
    std::optional<QString> artworkID;
    bool artworkConfirmed = false;
    friend bool operator==(const NowPlaying &, const NowPlaying &) = default;
};

// Whether a "playing" report can still be believed.
struct NowPlayingStaleness {
    std::optional<QString> item;
    std::optional<QDateTime> lastHeld;
    friend bool operator==(const NowPlayingStaleness &, const NowPlayingStaleness &) = default;
};

} // namespace quendle
