#pragma once

#include "WembrelCore/clipboard/ClipItem.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quendle {

// Whether one pasteboard change is recorded, and as what. Secrets stay out:
// concealed or transient offers, and anything copied while a password manager
// is in front, are never recorded. Pure; callable from any thread.
namespace ClipClassifier {

// Longest text that may still be a colour; longest link.
inline constexpr qsizetype maxColorChars = 40;
inline constexpr qsizetype maxLinkChars = 4095;

const QSet<QString> &skipTypes();
const QSet<QString> &defaultExcluded();

std::optional<ClipKind> classify(const QStringList &types, const std::optional<QString> &string,
    const QList<QUrl> &fileURLs, bool hasImage, const std::optional<QString> &sourceBundle,
    const QSet<QString> &excluded);

bool isLink(const QString &text);

} // namespace ClipClassifier

} // namespace quendle
