#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace quendle {

// What the app remembers of a waiting update so that its ear shows at most once per build.
struct UpdateCue {
    static inline const QString kind = QStringLiteral("app.updateReady");
    static inline const QString storageKey = QStringLiteral("wembrel.internal.updateCue");

    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> earShownFor;

    // Records a found update; true when its ear should be shown now.
    bool found(const QString &version, const QString &build, bool userInitiated);
    void earDidShow() { earShownFor = build; }
    void skipped();
    // Forgets a waiting update that the running build already has.
    void launched(const QString &runningBuild);

    // Compact JSON; absent fields are left out.
    QByteArray toJson() const;
    // An empty cue when the bytes do not decode.
    static UpdateCue fromJson(const QByteArray &bytes);

    friend bool operator==(const UpdateCue &, const UpdateCue &) = default;
};

// Whether this build carries a usable signed update feed. Linux builds ship
// none, so updates stay off there.
namespace UpdateFeed {

inline const QString urlKey = QStringLiteral("QuendleUpdateFeedURL");
inline const QString publicKeyKey = QStringLiteral("QuendleUpdatePublicKey");

std::optional<QUrl> url(const QVariantMap &info);

} // namespace UpdateFeed

} // namespace quendle
