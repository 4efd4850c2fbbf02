#include "DesignSystem/tokens/DSFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <mutex>

namespace quendle::DS {

namespace {
struct Families {
    QString text = QStringLiteral("Inter");
    QString mono = QStringLiteral("JetBrains Mono");
};

Families &families()
{
    static Families f;
    return f;
}

QFont::Weight qtWeight(FontToken::Weight w)
{
    switch (w) {
    case FontToken::Weight::Regular: return QFont::Normal;
    case FontToken::Weight::Medium: return QFont::Medium;
    case FontToken::Weight::Semibold: return QFont::DemiBold;
    case FontToken::Weight::Bold: return QFont::Bold;
    case FontToken::Weight::Heavy: return QFont::ExtraBold;
    }
    return QFont::Normal;
}
} // namespace

void ensureFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const char *files[] = {
            ":/fonts/Inter-Regular.otf", ":/fonts/Inter-Medium.otf", ":/fonts/Inter-SemiBold.otf",
            ":/fonts/Inter-Bold.otf", ":/fonts/Inter-ExtraBold.otf",
            ":/fonts/JetBrainsMono-Regular.ttf", ":/fonts/JetBrainsMono-Medium.ttf",
            ":/fonts/JetBrainsMono-SemiBold.ttf", ":/fonts/JetBrainsMono-Bold.ttf",
            ":/fonts/JetBrainsMono-ExtraBold.ttf"};
        for (const char *file : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            if (id < 0)
                qWarning("design: font %s could not be loaded", file);
            else if (QString::fromLatin1(file).contains(QLatin1String("Inter-Regular")))
                families().text = QFontDatabase::applicationFontFamilies(id).value(0, families().text);
            else if (QString::fromLatin1(file).contains(QLatin1String("JetBrainsMono-Regular")))
                families().mono = QFontDatabase::applicationFontFamilies(id).value(0, families().mono);
        }
    });
}

QString textFamily()
{
    ensureFonts();
    return families().text;
}

QString monoFamily()
{
    ensureFonts();
    return families().mono;
}

namespace {
double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

double designSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * logicalDpi() / 72.0;
}

QFont FontToken::font() const
{
    ensureFonts();
    static QHash<QString, QFont> cache;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(size).arg(int(weight)).arg(int(design)).arg(digits);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont f(design == Design::Mono ? families().mono : families().text);
    f.setStyleHint(design == Design::Mono ? QFont::Monospace : QFont::SansSerif);
    // Sizes are in points of the design, one logical pixel each.
    f.setPointSizeF(size * 72.0 / logicalDpi());
    f.setWeight(qtWeight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    cache.insert(key, f);
    return f;
}

QFont Font::noteEditor()
{
    return FontToken{13, FontToken::Weight::Regular}.font();
}

} // namespace quendle::DS
