#pragma once

#include "WembrelCore/ears/EarContent.h"

#include <QColor>
#include <QImage>
#include <QHash>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace quendle {

// The album artwork the ears draw, kept by key: at most 16, the oldest first
// stored goes first (neither a lookup nor a new image under a known key makes
// an entry younger). Main thread only.
class ArtworkCache {
public:
    static ArtworkCache &shared();
    static constexpr int capacity = 16;

    std::optional<QImage> image(const QString &key) const;
    void store(const QImage &image, const QString &key);

    QStringList order() const { return m_order; }

private:
    QHash<QString, QImage> m_images;
    QStringList m_order;
};

// One ear's item: the drawing of one EarContent value. Holds no state of its
// own; the glyphs inside keep theirs while the case stays the same.
class EarContentView : public QWidget {
    Q_OBJECT
public:
    EarContentView(const EarContent &content, const QColor &tint, bool lyricBars, QWidget *parent = nullptr);

    // The same case updates in place (glyphs keep their state); another case rebuilds.
    void set(const EarContent &content, const QColor &tint, bool lyricBars);

    const EarContent &content() const { return m_content; }
    QColor tint() const { return m_tint; }
    bool lyricBars() const { return m_lyricBars; }

private:
    void rebuild();

    EarContent m_content;
    QColor m_tint;
    bool m_lyricBars;
};

} // namespace quendle
