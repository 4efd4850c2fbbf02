#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace quendle {

// The waiting update and the build whose ear was last shown, kept across
// launches so that a scheduled find shows its ear at most once per build.
struct UpdateCue {
    // Display version of the waiting update (also read as "pending").
    std::optional<QString> version;
    std::optional<QString> build;
    std::optional<QString> earShownFor;

    static inline const QString kind = QStringLiteral("app.updateReady");
    // Where the JSON bytes live in the user defaults.
    static inline const QString storageKey = QStringLiteral("wembrel.internal.updateCue");

    std::optional<QString> pending() const { return version; }
    // The id of the update ear: kind, a dot and the kind again.
    static QString earID();

    // Records the find; true when the ear should be shown (scheduled finds of
    // a build whose ear has not been shown yet).
    bool found(const QString &foundVersion, const QString &foundBuild, bool userInitiated);
    void earDidShow();
    void skipped();
    // Forgets a waiting update that is not newer than the running build.
    void launched(const QString &runningBuild);

    // Keys "version", "build", "earShownFor"; a field without a value is left out.
    QByteArray toJson() const;
    // None when the bytes are not such an object.
    static std::optional<UpdateCue> fromJson(const QByteArray &bytes);

    friend bool operator==(const UpdateCue &, const UpdateCue &) = default;
};

// Compares two texts with their digit runs taken as numbers ("99" < "140",
// "1.9" < "1.10"); negative, zero or positive.
int compareNumerically(const QString &a, const QString &b);

// Whether the build carries a usable update configuration.
namespace UpdateFeed {

inline const QString feedURLKey = QStringLiteral("QuendleUpdateFeedURL");
inline const QString publicKeyKey = QStringLiteral("QuendleUpdatePublicKey");

// The feed address: https, a real host (not ".invalid"), and a signing key of
// exactly 32 Base64 bytes that are not all zero; otherwise none.
std::optional<QUrl> url(const QVariantMap &info);

} // namespace UpdateFeed

// The event that puts the update ear and card on the notch.
struct UpdateEarEvent {
    QString kind;
    QString moduleID;
    QString key;
    // Left ear: symbol, text and hex tint; right ear: the version text.
    QString leftSymbol;
    QString leftText;
    QString leftHex;
    QString rightText;
    int priority = 0;
    QString tint;
    QString title;
    QString body;
    QString actionTitle;
    QString actionSymbol;

    // For the display version and the ear width in points.
    static UpdateEarEvent make(const QString &version, double earWidth);
    friend bool operator==(const UpdateEarEvent &, const UpdateEarEvent &) = default;
};

// Keeps the updater's windows clear of the notch panel (Qt coordinates, y down).
namespace UpdateWindowPlacement {

// Room kept below the top of the visible frame besides the panel: 12 + 44 + 16.
inline constexpr double notchClearance = 72;

// The new top-left corner for a window whose top is inside the panel's
// room, when it fits below the limit; none to leave it.
std::optional<QPointF> clearOfNotch(const QRectF &window, const QRectF &visibleFrame, double maxPanelHeight);

} // namespace UpdateWindowPlacement

} // namespace quendle
