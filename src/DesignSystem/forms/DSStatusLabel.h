#pragma once

#include <QWidget>
#include <optional>

namespace quendle {

class DSSymbol;
class DSWrappingText;

// A label laid out as a tight pair: an optional symbol, 4 points, then the title.
// Font and colour are the caller's.
class DSStatusLabel : public QWidget {
    Q_OBJECT
public:
    DSStatusLabel(const QString &title, const QString &symbol, bool showsIcon, const QFont &font, const QColor &color,
                  Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    bool showsIcon() const { return m_icon != nullptr; }
    DSSymbol *icon() const { return m_icon; }
    DSWrappingText *title() const { return m_title; }

    static constexpr double spacing = 4;

private:
    DSSymbol *m_icon = nullptr;
    DSWrappingText *m_title;
};

} // namespace quendle
