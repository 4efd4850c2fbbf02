#include "Wembrel/ai/SessionRow.h"

#include "WembrelCore/design/Brand.h"
#include "DesignSystem/controls/BrandStatusMark.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace quendle {

namespace {

DSLabel *sessionRowLabel(const QString &text, const QFont &font, const QColor &color, Qt::TextElideMode elide)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    label->setElide(elide);
    return label;
}

} // namespace

AgentHistoryRowShell::AgentHistoryRowShell(const QString &agent, const QString &project,
                                           const std::optional<QString> &branch, const QString &line,
                                           const QList<QWidget *> &trailing, const QString &linePrefix,
                                           QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(AgentRowModel::rowHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(10);

    const std::optional<Brand> brand = Brands::forAgentName(agent);
    m_symbol = brand ? QString() : QStringLiteral("sparkles");
    row->addWidget(new BrandStatusMark(brand, m_symbol, std::nullopt), 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    // The two lines sit together in the middle of the row, whatever the branch tag's own height.
    texts->addStretch(1);
    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    m_project = sessionRowLabel(project, DS::Font::headline, DS::Color::primary, Qt::ElideMiddle);
    m_project->setObjectName(QStringLiteral("project"));
    first->addWidget(m_project, 0);
    if (branch) {
        auto *chip = new QWidget;
        chip->setToolTip(*branch);
        auto *chipRow = new QHBoxLayout(chip);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(2);
        auto *symbol = new DSSymbol(QStringLiteral("arrow.triangle.branch"));
        symbol->setDSFont(DS::Font::micro);
        symbol->setColor(DS::Color::secondary);
        chipRow->addWidget(symbol, 0, Qt::AlignVCenter);
        m_branch = sessionRowLabel(*branch, DS::Font::footnoteMono, DS::Color::secondary, Qt::ElideRight);
        m_branch->setMinimumWidth(0);
        chipRow->addWidget(m_branch, 1, Qt::AlignVCenter);
        chip->setFixedHeight(m_project->sizeHint().height());
        first->addWidget(chip, 1);
    } else {
        first->addStretch(1);
    }
    texts->addLayout(first);
    m_line = sessionRowLabel(line, DS::Font::caption, DS::Color::secondary, Qt::ElideRight);
    m_line->setObjectName(QStringLiteral("line"));
    if (linePrefix.isEmpty()) {
        texts->addWidget(m_line);
    } else {
        auto *second = new QHBoxLayout;
        second->setSpacing(0);
        m_prefix = sessionRowLabel(linePrefix, DS::Font::caption, DS::Color::warn, Qt::ElideNone);
        second->addWidget(m_prefix);
        second->addWidget(m_line, 1);
        texts->addLayout(second);
    }
    texts->addStretch(1);
    row->addLayout(texts, 1);
    row->addSpacing(8);

    auto *tail = new QHBoxLayout;
    tail->setSpacing(6);
    for (QWidget *w : trailing)
        tail->addWidget(w, 0, Qt::AlignVCenter);
    row->addLayout(tail);
}

DSButton *makeAgentResumeButton(const QString &agent, const QString &id, const std::optional<QString> &folder,
                                bool primary, const std::optional<QString> &copied, const AgentSessionActions &actions)
{
    const AgentRowModel::ResumeButton spec =
        AgentRowModel::resumeButton(AgentRowModel::folderPresent(folder), primary, id, copied);
    const DSPressStyle style = spec.primary ? DSPressStyle::primary(DS::Color::accentFill, 24, false)
                                            : DSPressStyle::of(DSPressStyle::Kind::secondary, 24, false);
    std::function<void()> action;
    if (spec.resumes)
        action = [resume = actions.resume, agent, id, folder] {
            if (resume)
                resume(agent, id, folder);
        };
    else
        action = [copy = actions.copyResumeCommand, agent, id] {
            if (copy)
                copy(agent, id, std::nullopt);
        };
    auto *button = new DSButton(spec.title, spec.symbol, style, action);
    button->setToolTip(spec.help);
    return button;
}

QMenu *makeAgentHistoryMenu(const QString &agent, const QString &id, const std::optional<QString> &folder,
                            bool canHide, const AgentSessionActions &actions, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    using A = AgentRowModel::MenuItem::Action;
    for (const AgentRowModel::MenuItem &item : AgentRowModel::historyMenu(AgentRowModel::folderPresent(folder), canHide)) {
        if (item.dividerBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(item.title);
        action->setEnabled(item.enabled);
        if (!item.help.isEmpty())
            action->setToolTip(item.help);
        std::function<void()> run;
        switch (item.action) {
        case A::resume: run = [f = actions.resume, agent, id, folder] { if (f) f(agent, id, folder); }; break;
        case A::copyCommand:
            run = [f = actions.copyResumeCommand, agent, id, folder] { if (f) f(agent, id, folder); };
            break;
        case A::showTranscript: run = [f = actions.showTranscript, id] { if (f) f(id); }; break;
        case A::openFolder: run = [f = actions.openFolder, folder] { if (f && folder) f(*folder); }; break;
        case A::hide: run = [f = actions.hideFromHistory, id] { if (f) f(id); }; break;
        }
        QObject::connect(action, &QAction::triggered, menu, run);
    }
    menu->setToolTipsVisible(true);
    return menu;
}

} // namespace quendle
