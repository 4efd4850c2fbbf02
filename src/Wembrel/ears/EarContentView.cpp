#include "Wembrel/ears/EarContentView.h"

#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/controls/DSSymbols.h"
#include "DesignSystem/gauges/EventToast.h"
#include "DesignSystem/gauges/HUDBarView.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSEnvironment.h"
#include "DesignSystem/tokens/DSFont.h"
#include "Wembrel/ears/EarGlyphs.h"
#include "Wembrel/ears/EarsLook.h"
#include "WembrelCore/design/Brand.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quendle {

// --- ArtworkCache ---

ArtworkCache &ArtworkCache::shared()
{
    static ArtworkCache cache;
    return cache;
}

std::optional<QImage> ArtworkCache::image(const QString &key) const
{
    const auto it = m_images.constFind(key);
    if (it == m_images.constEnd())
        return std::nullopt;
    return *it;
}

void ArtworkCache::store(const QImage &image, const QString &key)
{
    if (!m_images.contains(key))
        m_order.append(key);
    m_images.insert(key, image);
    while (m_order.size() > capacity)
        m_images.remove(m_order.takeFirst());
}

namespace {

// A small painted part of an ear: ring, dot or artwork.
class EarPaintedPart : public QWidget {
public:
    enum class Kind { progress, dot, artwork, empty };
    EarPaintedPart(Kind kind, QSize size, QWidget *parent = nullptr) : QWidget(parent), kind(kind)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Kind kind;
    double fraction = 0;
    QColor color;
    QString artworkKey;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        switch (kind) {
        case Kind::empty: break;
        case Kind::dot:
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QRectF(0, 0, 7, 7));
            break;
        case Kind::progress: {
            const QRectF ring = QRectF(0, 0, 16, 16).adjusted(1.25, 1.25, -1.25, -1.25);
            QPen track(DS::withOpacity(Qt::white, 0.15), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            p.setPen(track);
            p.drawEllipse(ring);
            if (fraction > 0) {
                p.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
                p.drawArc(ring, 90 * 16, -int(std::round(fraction * 360 * 16)));
            }
            break;
        }
        case Kind::artwork: {
            QPainterPath clip;
            clip.addRoundedRect(QRectF(0, 0, 20, 20), 5, 5);
            p.setClipPath(clip);
            if (const auto image = ArtworkCache::shared().image(artworkKey); image && !image->isNull()) {
                // Fill the frame keeping proportions; what overflows is cut.
                const QSizeF s = QSizeF(image->size()).scaled(QSizeF(20, 20), Qt::KeepAspectRatioByExpanding);
                p.drawImage(QRectF((20 - s.width()) / 2, (20 - s.height()) / 2, s.width(), s.height()), *image);
            } else {
                const double side = DSSymbols::side(DS::Font::symbol.size);
                DSSymbols::paint(p, QRectF((20 - side) / 2, (20 - side) / 2, side, side), QStringLiteral("music.note"),
                                 DS::Color::primary);
            }
            break;
        }
        }
    }
};

DSLabel *earText(const QString &text, const QColor &color, const QFont &font = DS::Font::ear.font(),
                 bool lineLimit = true)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    if (lineLimit)
        label->setElide(Qt::ElideRight);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

DSLabel *earPercent(qint64 percent, bool monospaced)
{
    DSLabel *label = earText(EarsLook::percentText(percent), DS::Color::primary, DS::Font::ear.font(), false);
    label->setTabularDigits(monospaced);
    return label;
}

QWidget *earSymbol(const QString &name, const std::optional<QColor> &color, const QFont &font = DS::Font::symbol.font())
{
    auto *symbol = new DSSymbol(name);
    symbol->setDSFont(font);
    if (color)
        symbol->setColor(*color);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    return symbol;
}

// The brand mark when the text names a known agent, else the symbol.
QWidget *earBrandOrSymbol(const QString &symbol, const QString &text)
{
    if (const auto brand = Brands::forAgentName(text))
        return new BrandMark(*brand, 16, BrandMark::Style::bare);
    return earSymbol(symbol, DS::Color::primary);
}

QHBoxLayout *earRow(QWidget *host, int spacing = 4)
{
    auto *row = new QHBoxLayout(host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

EarContentView::EarContentView(const EarContent &content, const QColor &tint, bool lyricBars, QWidget *parent)
    : QWidget(parent), m_content(content), m_tint(tint), m_lyricBars(lyricBars)
{
    setAttribute(Qt::WA_TranslucentBackground);
    rebuild();
}

void EarContentView::set(const EarContent &content, const QColor &tint, bool lyricBars)
{
    if (content == m_content && tint == m_tint && lyricBars == m_lyricBars)
        return;
    const bool sameCase = content.kind == m_content.kind && tint == m_tint && lyricBars == m_lyricBars;
    const EarContent old = m_content;
    m_content = content;
    m_tint = tint;
    m_lyricBars = lyricBars;
    // A new payload of the same case keeps the glyph and its state.
    if (sameCase && content.kind == EarContent::Kind::lyric) {
        if (auto *marquee = findChild<LyricMarquee *>()) {
            marquee->setLine(content.text0, content.number);
            return;
        }
    }
    if (sameCase && content.kind == EarContent::Kind::charge) {
        auto *glyph = findChild<ChargeGlyph *>();
        auto *label = findChild<DSLabel *>();
        if (glyph && label) {
            glyph->set(int(content.integer), content.chargeState);
            label->setText(EarsLook::percentText(EarsLook::clampPercent(content.integer)));
            return;
        }
    }
    rebuild();
}

void EarContentView::rebuild()
{
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    delete layout();
    QHBoxLayout *row = earRow(this);
    const EarContent &c = m_content;
    using K = EarContent::Kind;
    switch (c.kind) {
    case K::none:
        row->addWidget(new EarPaintedPart(EarPaintedPart::Kind::empty, QSize(1, 1)));
        break;
    case K::symbol:
        row->addWidget(earSymbol(c.text0, DS::Color::primary));
        break;
    case K::text:
        row->addWidget(earText(c.text0, DS::Color::primary));
        break;
    case K::secondaryText:
        row->addWidget(earText(c.text0, DS::Color::secondary));
        break;
    case K::symbolText:
        row->addWidget(earBrandOrSymbol(c.text0, c.text1));
        row->addWidget(earText(c.text1, DS::Color::primary));
        break;
    case K::artwork: {
        auto *art = new EarPaintedPart(EarPaintedPart::Kind::artwork, QSize(20, 20));
        art->artworkKey = c.text0;
        row->addWidget(art);
        break;
    }
    case K::progress: {
        auto *ring = new EarPaintedPart(EarPaintedPart::Kind::progress, QSize(16, 16));
        ring->fraction = EarsLook::clampFraction(c.number);
        ring->color = m_tint;
        row->addWidget(ring);
        break;
    }
    case K::level: {
        row->addSpacing(4);
        auto *bar = new HUDBarView(EarsLook::clampFraction(c.number), c.flag,
                                   DSEnvironment::value(this, DSEnvironment::reduceMotion).toBool());
        bar->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(bar);
        break;
    }
    case K::bars:
        row->addWidget(new AnimatedBars(DS::Color::primary));
        break;
    case K::dot: {
        auto *dot = new EarPaintedPart(EarPaintedPart::Kind::dot, QSize(7, 7));
        dot->color = DS::hex(c.hex);
        row->addWidget(dot);
        break;
    }
    case K::battery: {
        const qint64 percent = EarsLook::clampPercent(c.integer);
        row->addWidget(new DSBatteryRing(int(percent), 20));
        row->addWidget(earPercent(percent, true));
        break;
    }
    case K::progressPercent:
        row->addWidget(new EarContentView(EarContent::progress(c.number), m_tint, true));
        row->addWidget(earPercent(EarsLook::progressPercent(c.number), true));
        break;
    case K::holdRing:
        row->addWidget(new HoldRing(c.number, m_tint));
        row->addWidget(earText(c.text0, DS::Color::primary));
        break;
    case K::tintedSymbolText:
        row->addWidget(earSymbol(c.text0, DS::hex(c.hex)));
        if (!c.text1.isEmpty())
            row->addWidget(earText(c.text1, DS::Color::primary));
        break;
    case K::tintedLabel: {
        const QColor color = DS::hex(c.hex);
        row->addWidget(earSymbol(c.text0, color));
        if (!c.text1.isEmpty())
            row->addWidget(earText(c.text1, color, c.flag ? DS::Font::earMono.font() : DS::Font::ear.font()));
        break;
    }
    case K::lyric:
        row->setSpacing(8);
        row->addSpacing(8);
        row->addWidget(new LyricMarquee(c.text0, c.number), 1);
        if (m_lyricBars)
            row->addWidget(new AnimatedBars(DS::Color::primary));
        break;
    case K::pair: {
        const EarContent &first = *c.first();
        if (first.kind == K::tintedSymbolText)
            row->addWidget(new EarContentView(EarContent::tintedSymbolText(first.text0, {}, first.hex), m_tint, true));
        else if (first.kind == K::symbolText)
            row->addWidget(earBrandOrSymbol(first.text0, first.text1));
        else
            row->addWidget(new EarContentView(first, m_tint, true));
        row->addWidget(new EarContentView(*c.second(), m_tint, true));
        break;
    }
    case K::charge:
        row->addWidget(new ChargeGlyph(int(c.integer), c.chargeState));
        row->addWidget(earPercent(EarsLook::clampPercent(c.integer), false));
        break;
    case K::buds:
        row->addWidget(new BudsLevels(c.reading, c.text1));
        break;
    }
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->show();
}

} // namespace quendle
