#include "Wembrel/modules/PlaceholderModule.h"

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include "Wembrel/app/AppBundle.h"
#include "Wembrel/app/ModuleContext.h"
#include "WembrelCore/ears/Activity.h"
#include "WembrelCore/notch/NotchClock.h"

#include <QVBoxLayout>

namespace quendle {

std::optional<ModuleStartError> PlaceholderModule::start(ModuleContext &context)
{
    if (m_descriptor.id != u"timers" || qgetenv("WEMBREL_SAMPLE_EARS") != "1" || !AppBundle::isDevelopment())
        return std::nullopt;
    const QDateTime now = NotchClock::now();
    Activity sample;
    sample.id = QStringLiteral("timers.sample");
    sample.moduleID = m_descriptor.id;
    sample.kind = QStringLiteral("timers.running");
    sample.priority = ActivityPriority::timerRunning;
    sample.left = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("Tea"), QStringLiteral("#FF9F0A"), false);
    sample.right = EarContent::tintedLabel(QStringLiteral("timer"), QStringLiteral("4:59"), QStringLiteral("#FF9F0A"), true);
    sample.tintHex = QStringLiteral("#FF9F0A");
    sample.createdAt = now;
    sample.expiresAt = now.addSecs(3600);
    sample.detail = QStringLiteral("A sample timer (WEMBREL_SAMPLE_EARS)");
    context.post(sample);
    return std::nullopt;
}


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
