#include "WembrelCore/clipboard/ClipMenu.h"

#include "WembrelCore/foundation/PlatformWords.h"

namespace quendle {

QString ClipMenu::Entry::title() const
{
    switch (kind) {
    case Kind::pin:
        return pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin");
    case Kind::neverRecord:
        return QStringLiteral("Never Record from ") + appName;
    case Kind::copy:
        return QStringLiteral("Copy");
    case Kind::copyPlain:
        return QStringLiteral("Copy as Plain Text");
    case Kind::copyOriginal:
        return QStringLiteral("Copy Original Link");
    case Kind::separator:
        return {};
    case Kind::openLink:
        return QStringLiteral("Open Link");
    case Kind::openInPreview:
        return QStringLiteral("Open in Preview");
    case Kind::openFiles:
        return QStringLiteral("Open");
    case Kind::showInFinder:
        return QStringLiteral("Show in ") + PlatformWords::files;
    case Kind::saveAsSnippet:
        return QStringLiteral("Save as snippet…");
    case Kind::remove:
        return QStringLiteral("Delete");
    }
    return {};
}

std::optional<QString> ClipMenu::Entry::keys() const
{
    switch (kind) {
    case Kind::copy:
        return PlatformWords::keys(QStringLiteral("↩"));
    case Kind::copyPlain:
        return PlatformWords::keys(QStringLiteral("⌥↩"));
    case Kind::openLink:
        return PlatformWords::keys(QStringLiteral("⌘O"));
    case Kind::remove:
        return PlatformWords::keys(QStringLiteral("⌫"));
    default:
        return std::nullopt;
    }
}

QList<ClipMenu::Entry> ClipMenu::entries(const ClipItem &clip, const std::optional<QString> &appName)
{
    using K = Entry::Kind;
    QList<Entry> out { { K::copy } };
    if (clip.offersPlainText())
        out.append({ K::copyPlain });
    if (clip.originalLink)
        out.append({ K::copyOriginal });
    out.append({ K::separator });
    switch (clip.kind) {
    case ClipKind::files:
        if (clip.fileURLs && !clip.fileURLs->isEmpty())
            out.append(QList<Entry>{Entry{K::openFiles}, Entry{K::showInFinder}});
        break;
    case ClipKind::image:
        out.append({ K::openInPreview });
        break;
    case ClipKind::url:
        out.append({ K::openLink });
        break;
    default:
        break;
    }
    out.append({ K::pin, clip.pinned });
    if (clip.offersSnippet())
        out.append({ K::saveAsSnippet });
    out.append({ K::separator });
    if (appName && !appName->isEmpty())
        out.append({ K::neverRecord, false, *appName });
    out.append({ K::remove });
    return out;
}

bool ClipItem::offersSnippet() const
{
    return kind != ClipKind::image && kind != ClipKind::files && text.has_value();
}

CopyToastText::ClipEar CopyToastText::ear(const EarKind &kind, bool redact)
{
    switch (kind.kind) {
    case EarKind::Kind::linkCleaned:
        return { QStringLiteral("sparkles"), QStringLiteral("Link"), QStringLiteral("cleaned"),
            QStringLiteral("Copied · link cleaned") };
    case EarKind::Kind::plainText:
        return { QStringLiteral("textformat"), QStringLiteral("Plain"), QStringLiteral("copied"),
            QStringLiteral("Copied as plain text") };
    case EarKind::Kind::copied:
        break;
    }
    const QString symbol = QStringLiteral("doc.on.clipboard");
    if (redact)
        return { symbol, QStringLiteral("Copied"), std::nullopt, QStringLiteral("Copied") };
    const qint64 n = kind.characters;
    const QString plural = n == 1 ? QString() : QStringLiteral("s");
    const QString shortCount = n < 1000 ? QString::number(n) : QString::asprintf("%.1fK", double(n) / 1000);
    return { symbol, QStringLiteral("Copied"), shortCount + QStringLiteral(" char") + plural,
        QStringLiteral("Copied · ") + QString::number(n) + QStringLiteral(" character") + plural };
}

EarContent CopyToastText::tinted(const QString &symbol, const QString &text, const std::optional<QString> &hex)
{
    return hex ? EarContent::tintedSymbolText(symbol, text, *hex) : EarContent::symbolText(symbol, text);
}

bool CopyToastText::followsCopyMode(CopyOrigin origin)
{
    return origin == CopyOrigin::otherApp;
}

} // namespace quendle
