#pragma once

#include <QWidget>
#include <optional>

#include "DesignSystem/tokens/Spring.h"

namespace quendle {

class AnimatedValue;

// A symbol image sized by its font and drawn in its colour; a new name cross-fades
// from the old one when it comes with an animation and swaps at once otherwise.
class DSSymbol : public QWidget {
    Q_OBJECT
public:
    explicit DSSymbol(const QString &name = {}, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name, const std::optional<DS::Spring> &animation = std::nullopt);
    void setDSFont(const QFont &font);
    // The colour; without one it draws in the palette's text colour it inherits.
    void setColor(const QColor &color);
    QColor color() const;
    // The symbol's square side for its font.
    double side() const;
    // The name fading out during a cross-fade; empty otherwise.
    QString fadingName() const { return m_previous; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_name;
    QString m_previous;
    std::optional<QColor> m_color;
    AnimatedValue *m_fade;
};

} // namespace quendle
