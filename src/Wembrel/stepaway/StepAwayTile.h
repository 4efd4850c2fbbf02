#pragma once

#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QWidget>

namespace quendle {

// The 32-point rounded tile under a Step away row's symbol; not spoken.
class StepAwayTile : public QWidget {
public:
    explicit StepAwayTile(const QString &symbol, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedSize(32, 32);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *glyph = new DSSymbol(symbol);
        glyph->setDSFont(DS::Font::symbol.font());
        glyph->setColor(DS::Color::primary);
        layout->addWidget(glyph, 0, Qt::AlignCenter);
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::control);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace quendle
