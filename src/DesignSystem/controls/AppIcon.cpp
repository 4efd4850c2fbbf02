#include "DesignSystem/controls/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QTextStream>

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSPaint.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "WembrelCore/design/Brand.h"
#include "DesignSystem/tokens/DSColor.h"

namespace quendle {

namespace {
// The Icon= key of the [Desktop Entry] group.
QString iconKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Icon=")))
            return line.mid(5).trimmed();
    }
    return {};
}

struct LookupState {
    std::unique_ptr<AppIconSource> source = std::make_unique<DesktopEntryIconSource>();
    QHash<QString, QIcon> icons;
    QSet<QString> misses;
};

LookupState &state()
{
    static LookupState s;
    return s;
}
} // namespace

DesktopEntryIconSource::DesktopEntryIconSource(QStringList folders) : m_folders(std::move(folders))
{
    if (m_folders.isEmpty())
        m_folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

std::optional<QIcon> DesktopEntryIconSource::iconFor(const QString &bundleID)
{
    // An identifier is a file name, never a path.
    if (bundleID.isEmpty() || bundleID.contains(QLatin1Char('/')) || bundleID.startsWith(QLatin1Char('.')))
        return std::nullopt;
    for (const QString &folder : m_folders) {
        const QString path = QDir(folder).filePath(bundleID + QStringLiteral(".desktop"));
        if (!QFileInfo::exists(path))
            continue;
        const QString name = iconKey(path);
        if (name.isEmpty())
            return QIcon();
        if (QDir::isAbsolutePath(name))
            return QIcon(name);
        return QIcon::fromTheme(name);
    }
    return std::nullopt;
}

std::optional<QIcon> AppIconLookup::icon(const std::optional<QString> &bundleID)
{
    if (!bundleID)
        return std::nullopt;
    LookupState &s = state();
    if (s.misses.contains(*bundleID))
        return std::nullopt;
    if (auto it = s.icons.constFind(*bundleID); it != s.icons.constEnd())
        return *it;
    std::optional<QIcon> found = s.source ? s.source->iconFor(*bundleID) : std::nullopt;
    if (!found) {
        s.misses.insert(*bundleID);
        return std::nullopt;
    }
    s.icons.insert(*bundleID, *found);
    return found;
}

void AppIconLookup::setSource(std::unique_ptr<AppIconSource> source)
{
    LookupState &s = state();
    s.source = std::move(source);
    s.icons.clear();
    s.misses.clear();
}

AppIcon::AppIcon(const std::optional<QString> &bundleID, double size, const QString &fallback, QWidget *parent)
    : QWidget(parent), m_size(size), m_fallback(fallback)
{
    setFixedSize(QSize(qRound(size), qRound(size)));
    DS::setDecorative(this);
    m_icon = AppIconLookup::icon(bundleID);
    if (m_icon && !m_icon->isNull()) {
        m_shows = Shows::icon;
        return;
    }
    m_icon.reset();
    if (bundleID) {
        if (const std::optional<Brand> brand = Brands::forBundleID(*bundleID)) {
            m_shows = Shows::brand;
            m_brandMark = new BrandMark(*brand, size, BrandMark::Style::tile, this);
            DS::setDecorative(m_brandMark);
            return;
        }
    }
    m_shows = Shows::symbol;
}

QRectF AppIcon::symbolRect() const
{
    const double inset = 0.15 * m_size;
    return QRectF(0, 0, m_size, m_size).adjusted(inset, inset, -inset, -inset);
}

void AppIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_shows) {
    case Shows::icon:
        m_icon->paint(&p, rect(), Qt::AlignCenter);
        break;
    case Shows::brand:
        break;
    case Shows::symbol:
        DSSymbols::paint(p, symbolRect(), m_fallback, DS::Color::secondary);
        break;
    }
}

} // namespace quendle
