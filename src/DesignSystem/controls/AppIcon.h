#pragma once

#include <QIcon>
#include <QSet>
#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>

namespace quendle {

// Where application icons come from: the installed application with a given
// identifier, or none when no such application is installed.
class AppIconSource {
public:
    virtual ~AppIconSource() = default;
    virtual std::optional<QIcon> iconFor(const QString &bundleID) = 0;
};

// On Linux an application's identifier is its desktop entry's name
// ("org.gnome.Nautilus" for org.gnome.Nautilus.desktop): the entry is looked up
// in the XDG application folders and its Icon= key read through the icon theme.
class DesktopEntryIconSource : public AppIconSource {
public:
    // Empty folders: the system's XDG application folders.
    explicit DesktopEntryIconSource(QStringList folders = {});
    std::optional<QIcon> iconFor(const QString &bundleID) override;

private:
    QStringList m_folders;
};

// The process-wide icon lookup: icons and misses are remembered for the life of
// the process, so each identifier reaches the source at most once.
class AppIconLookup {
public:
    static std::optional<QIcon> icon(const std::optional<QString> &bundleID);
    // Replaces the source and forgets what was cached (tests and start-up).
    static void setSource(std::unique_ptr<AppIconSource> source);
};

// The icon of an installed application, else the tile of a known brand, else a
// symbol. Decorative: the name beside it is what is read out.
class AppIcon : public QWidget {
    Q_OBJECT
public:
    enum class Shows { icon, brand, symbol };

    AppIcon(const std::optional<QString> &bundleID, double size, const QString &fallback, QWidget *parent = nullptr);

    Shows shows() const { return m_shows; }
    // The square the fallback symbol is drawn in (inset by 0.15 of the size).
    QRectF symbolRect() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double m_size;
    QString m_fallback;
    Shows m_shows = Shows::symbol;
    std::optional<QIcon> m_icon;
    QWidget *m_brandMark = nullptr;
};

} // namespace quendle
