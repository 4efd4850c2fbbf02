#include "Wembrel/modules/PlaceholderModule.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QVBoxLayout>

namespace quendle {

QWidget *PlaceholderModule::makeView() { return new PlaceholderView(m_descriptor); }

QString PlaceholderModule::stageText(qint64 stage)
{
    return QStringLiteral("Arrives in build stage %1.").arg(stage);
}

PlaceholderView::PlaceholderView(const ModuleDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_symbol(new DSSymbol(descriptor.symbol)),
      m_title(new DSLabel(descriptor.title)),
      m_caption(new DSLabel(PlaceholderModule::stageText(descriptor.stage)))
{
    m_symbol->setDSFont(DS::FontToken{28}.font());
    m_symbol->setColor(DS::hex(descriptor.accentHex));
    m_title->setDSFont(DS::Font::headline);
    m_title->setColor(DS::Color::primary);
    m_caption->setDSFont(DS::Font::caption);
    m_caption->setColor(DS::Color::secondary);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(m_symbol, 0, Qt::AlignHCenter);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    layout->addWidget(m_caption, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace quendle
