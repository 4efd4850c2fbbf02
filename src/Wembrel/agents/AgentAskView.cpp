#include "Wembrel/agents/AgentAskView.h"

#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSIconButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/gauges/MetaChip.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "DesignSystem/tokens/DSMeasure.h"
#include "Wembrel/agents/HoldToAllow.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace quendle {

namespace {

using AgentAskCard::Control;
namespace AskViewMetrics = AgentAskMetrics;

// A rounded fill behind its children.
class AskViewPlate : public QWidget {
public:
    AskViewPlate(QColor fill, double radius) : m_fill(fill), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill);
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_fill;
    double m_radius;
};

// Monospaced text in a box of a fixed number of lines, cut at the tail.
class AskViewCode : public QWidget {
public:
    AskViewCode(QString text, int lines) : m_text(std::move(text)), m_lines(lines)
    {
        setFixedHeight(int(lines * AskViewMetrics::mono + 2 * AskViewMetrics::box));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(m_text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::fillTertiary);
        p.drawRoundedRect(QRectF(rect()), DS::Radius::control, DS::Radius::control);
        p.setFont(DS::Font::code.font());
        p.setPen(DS::Color::primary);
        const QFontMetricsF metrics(p.font());
        const double width = width_() - 2 * AskViewMetrics::box;
        // Lines as the box shows them: long ones wrap, the last shown one is cut.
        QStringList rows;
        for (const QString &line : m_text.split(QLatin1Char('\n'))) {
            QString rest = line;
            do {
                int fit = int(rest.size());
                while (fit > 1 && metrics.horizontalAdvance(rest.left(fit)) > width)
                    --fit;
                rows.append(rest.left(fit));
                rest = rest.mid(fit);
            } while (!rest.isEmpty() && rows.size() <= m_lines);
            if (rows.size() > m_lines)
                break;
        }
        for (int i = 0; i < m_lines && i < rows.size(); ++i) {
            QString row = rows[i];
            if (i == m_lines - 1 && rows.size() > m_lines)
                row = metrics.elidedText(row + QStringLiteral("\u2026\u2026"), Qt::ElideRight, width);
            p.drawText(QRectF(AskViewMetrics::box, AskViewMetrics::box + i * AskViewMetrics::mono, width, AskViewMetrics::mono), Qt::AlignLeft | Qt::AlignVCenter, row);
        }
    }

private:
    double width_() const { return width(); }
    QString m_text;
    int m_lines;
};

// The short diff: one row per line, tinted by kind.
class AskViewDiff : public QWidget {
public:
    explicit AskViewDiff(QList<DiffLine> lines) : m_lines(std::move(lines))
    {
        setFixedHeight(int(std::max<qsizetype>(1, m_lines.size()) * AskViewMetrics::mono + 2 * AskViewMetrics::box));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DS::Color::fillTertiary);
        p.drawRoundedRect(QRectF(rect()), DS::Radius::control, DS::Radius::control);
        p.setFont(DS::Font::code.font());
        const QFontMetricsF metrics(p.font());
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const AgentAskCard::DiffStyle style = AgentAskCard::diffStyle(m_lines[i].kind);
            const QRectF row(0, AskViewMetrics::box + double(i) * AskViewMetrics::mono, width(), AskViewMetrics::mono);
            p.fillRect(row, style.fill);
            p.setPen(style.text);
            const QString text = metrics.elidedText(style.marker + QLatin1Char(' ') + m_lines[i].text, Qt::ElideRight,
                                                    row.width() - 2 * AskViewMetrics::box);
            p.drawText(row.adjusted(AskViewMetrics::box, 0, -AskViewMetrics::box, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

private:
    QList<DiffLine> m_lines;
};

// One option of a question: a whole clickable row.
class AskViewOption : public QWidget {
public:
    AskViewOption(const AskOption &option, int index, bool multi, bool picked, std::function<void()> action)
        : m_option(option), m_index(index), m_multi(multi), m_picked(picked), m_action(std::move(action))
    {
        setFixedHeight(int(AskViewMetrics::option));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(option.label);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (rect().contains(event->position().toPoint()) && m_action)
            m_action();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_picked ? DS::Color::fillSelected : DS::Color::fillTertiary);
        p.drawRoundedRect(QRectF(rect()), DS::Radius::control, DS::Radius::control);
        const QColor mark = m_picked ? DS::Color::accentFill : DS::Color::secondary;
        const QRectF symbol(AskViewMetrics::inner, (height() - 16) / 2.0, 16, 16);
        p.setPen(QPen(mark, 1.5));
        p.setBrush(Qt::NoBrush);
        if (m_multi)
            p.drawRoundedRect(symbol.adjusted(1, 1, -1, -1), 3, 3);
        else
            p.drawEllipse(symbol.adjusted(1, 1, -1, -1));
        if (m_picked) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            if (m_multi)
                p.drawRoundedRect(symbol.adjusted(1, 1, -1, -1), 3, 3);
            else
                p.drawEllipse(symbol.adjusted(4, 4, -4, -4));
        }
        const QString hint = AgentAskCard::optionHint(m_index);
        const QFont hintFont = DS::Font::footnote.font();
        const double hintWidth = hint.isEmpty() ? 0 : QFontMetricsF(hintFont).horizontalAdvance(hint) + 8;
        const double left = AskViewMetrics::inner + 16 + 10;
        const QRectF text(left, 0, width() - left - AskViewMetrics::inner - hintWidth, height());
        const bool detail = !m_option.detail.isEmpty();
        p.setFont(DS::Font::headline.font());
        p.setPen(DS::Color::primary);
        const QRectF labelRect = detail ? text.adjusted(0, 4, 0, -height() / 2.0 + 2) : text;
        p.drawText(labelRect, Qt::AlignLeft | (detail ? Qt::AlignBottom : Qt::AlignVCenter),
                   QFontMetricsF(p.font()).elidedText(m_option.label, Qt::ElideRight, text.width()));
        if (detail) {
            p.setFont(DS::Font::caption.font());
            p.setPen(DS::Color::secondary);
            p.drawText(text.adjusted(0, height() / 2.0, 0, -4), Qt::AlignLeft | Qt::AlignTop,
                       QFontMetricsF(p.font()).elidedText(m_option.detail, Qt::ElideRight, text.width()));
        }
        if (!hint.isEmpty()) {
            p.setFont(hintFont);
            p.setPen(DS::Color::tertiaryText);
            p.drawText(QRectF(0, 0, width() - AskViewMetrics::inner, height()), Qt::AlignRight | Qt::AlignVCenter, hint);
        }
    }

private:
    AskOption m_option;
    int m_index;
    bool m_multi;
    bool m_picked;
    std::function<void()> m_action;
};

DSLabel *askViewLabel(const QString &text, const DS::FontToken &font, const QColor &color, double height = 0)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font.font());
    label->setColor(color);
    label->setElide(Qt::ElideRight);
    if (height > 0)
        label->setFixedHeight(int(height));
    return label;
}

QLineEdit *askViewField(const QString &placeholder, const QString &text, double height, double radius)
{
    auto *field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    field->setFont(DS::Font::body.font());
    field->setFixedHeight(int(height));
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; padding: 0 12px;"
                                        " border: 1px solid %2; border-radius: %3px; }")
                             .arg(DS::Color::primary.name(QColor::HexArgb), DS::Color::separator.name(QColor::HexArgb))
                             .arg(int(radius)));
    return field;
}

// A vertical scroller that shows whatever lies behind it.
QScrollArea *askViewScroll(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 6px; }"
        "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line, QScrollBar::add-page, QScrollBar::sub-page { height: 0; background: none; }")
                             .arg(DS::Color::scrollKnob.name(QColor::HexArgb)));
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    return scroll;
}

QString askViewTime(const QDateTime &at)
{
    return at.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

AgentAskView::AgentAskView(AgentAskCenter &center, QWidget *parent) : QWidget(parent), m_center(&center)
{
    connect(&center, &AgentAskCenter::changed, this, &AgentAskView::rebuild);
    rebuild();
}

AgentAskView::AgentAskView(AgentAskCard::Input input, QWidget *parent) : QWidget(parent), m_input(std::move(input))
{
    rebuild();
}

AgentAskCard::Input AgentAskView::input() const
{
    if (!m_center)
        return m_input;
    AgentAskCard::Input input;
    input.pending = m_center->pending();
    input.shownID = m_center->shownID();
    input.page = m_center->page();
    input.batch = int(m_center->sessionBatch().size());
    input.budget = m_input.budget;
    return input;
}

void AgentAskView::setBudget(double budget)
{
    m_input.budget = std::max(0.0, budget);
    rebuild();
}

bool AgentAskView::guardAllows() const
{
    if (!m_card.shown)
        return false;
    if (m_center)
        return m_center->lockout().allows(m_card.shown->id, m_center->uptime());
    return m_localLockout.allows(m_card.shown->id, m_localLockout.since + AgentAskLockout::seconds);
}

void AgentAskView::answer(const AgentAskReply &reply)
{
    if (!m_card.shown)
        return;
    const QString id = m_card.shown->id;
    if (m_center) {
        m_center->answer(id, reply);
        return;
    }
    if (onAnswer)
        onAnswer(id, reply);
}

void AgentAskView::setShown(const std::optional<QString> &id)
{
    if (m_center) {
        m_center->setShownID(id);
        return;
    }
    if (m_input.shownID != id) {
        m_input.shownID = id;
        m_input.page = 0;
    }
    rebuild();
}

void AgentAskView::setPage(int page)
{
    if (m_center) {
        m_center->setPage(page);
        return;
    }
    m_input.page = page;
    rebuild();
}

void AgentAskView::step(int by)
{
    if (const std::optional<QString> id = AgentAskCard::step(input(), by))
        setShown(id);
}

void AgentAskView::pick(int option)
{
    if (!m_card.shown)
        return;
    const auto *questions = std::get_if<AgentAskContent::Questions>(&m_card.shown->content.body);
    const int page = input().page;
    if (!questions || page < 0 || page >= questions->list.size() || option < 0
        || option >= questions->list[page].options.size())
        return;
    const AskQuestion &q = questions->list[page];
    AgentAskCard::togglePick(m_state, page, q.options[option].label, q.multi);
    rebuild();
}

void AgentAskView::setTyped(const QString &text)
{
    m_state.typed.insert(input().page, text);
    if (m_submit)
        m_submit->setEnabled(AgentAskCard::answerText(m_state, input().page).has_value());
}

void AgentAskView::setNote(const QString &text)
{
    m_state.note = text;
}

void AgentAskView::press(Control control)
{
    if (!m_card.shown)
        return;
    const auto *questions = std::get_if<AgentAskContent::Questions>(&m_card.shown->content.body);
    using Action = AgentAskReply::Action;
    switch (control) {
    case Control::allow:
    case Control::approvePlan:
        if (guardAllows())
            answer(AgentAskReply(Action::allow));
        break;
    case Control::sessionAllow:
        if (guardAllows())
            answer(AgentAskReply(Action::allow, std::nullopt, std::nullopt, true));
        break;
    case Control::hold:
        answer(AgentAskReply(Action::allow));
        break;
    case Control::deny:
        answer(AgentAskReply(Action::deny));
        break;
    case Control::denyWhy:
    case Control::keepPlanning:
        m_state.noting = true;
        rebuild();
        break;
    case Control::send:
        answer(AgentAskReply(Action::deny, m_state.note));
        break;
    case Control::cancel:
        m_state.noting = false;
        m_state.note.clear();
        rebuild();
        break;
    case Control::back:
        if (input().page >= 1)
            setPage(input().page - 1);
        break;
    case Control::submit: {
        if (!questions)
            break;
        const int page = input().page;
        if (!AgentAskCard::answerText(m_state, page))
            break;
        if (page >= questions->list.size() - 1) {
            if (const auto map = AgentAskCard::answers(questions->list, m_state))
                answer(AgentAskReply(Action::answer, std::nullopt, *map));
        } else {
            setPage(page + 1);
        }
        break;
    }
    case Control::openTerminal:
        if (onOpenTerminal)
            onOpenTerminal(m_card.shown->request);
        break;
    case Control::answerInTerminal: {
        const AgentAskRequest request = m_card.shown->request;
        answer(AgentAskReply::pass());
        if (onOpenTerminal)
            onOpenTerminal(request);
        break;
    }
    case Control::allowAll:
        if (m_center)
            m_center->allowSessionBatch();
        break;
    }
}

void AgentAskView::rebuild()
{
    const AgentAskCard::Input now = input();
    const std::optional<AgentAskCenter::Pending> shown = AgentAskCard::shownOf(now);
    const std::optional<QString> shownID = shown ? std::optional<QString>(shown->id) : std::nullopt;
    if (!m_firstShow && shownID != m_lastShown) {
        // Picks, typed answers and a note never carry over to another request.
        m_state = AgentAskCard::AnswerState{};
        if (now.page != 0) {
            m_lastShown = shownID;
            setPage(0);
            return;
        }
    }
    m_lastShown = shownID;
    if (!m_center)
        m_localLockout.show(shownID, 0);
    m_card = AgentAskCard::card(now, m_state, askViewTime);

    if (!m_layout) {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(int(AskViewMetrics::gap));
    }
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (QShortcut *shortcut : findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
        shortcut->deleteLater();

    if (!m_card.shown) {
        m_layout->addWidget(askViewLabel(AgentAskCard::emptyText, DS::Font::caption, DS::Color::secondary, AskViewMetrics::caption));
    } else {
        m_layout->addWidget(buildHeader());
        m_layout->addWidget(buildBox());
        m_layout->addWidget(buildRow(m_card.actions, false));
    }
    m_layout->addStretch(1);
    setFixedHeight(int(m_card.layout.total - 2 * AskViewMetrics::padding));
    if (m_firstShow || m_card.layout.total != m_lastTotal) {
        m_lastTotal = m_card.layout.total;
        if (onHeightChanged)
            onHeightChanged(m_card.layout.total);
    }
    m_firstShow = false;
}

QWidget *AgentAskView::buildHeader()
{
    auto *row = new QWidget;
    row->setFixedHeight(int(AskViewMetrics::caption));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    DSLabel *since = askViewLabel(m_card.waitingSince, DS::Font::footnote, DS::Color::warn);
    since->setTabularDigits(true);
    layout->addWidget(since);
    layout->addStretch(1);
    if (m_card.counter) {
        DSLabel *counter = askViewLabel(*m_card.counter, DS::Font::footnote, DS::Color::secondary);
        counter->setTabularDigits(true);
        layout->addWidget(counter);
        layout->addWidget(new DSIconButton(QStringLiteral("chevron.left"), QStringLiteral("Previous request"), false, 24,
                                           [this] { step(-1); }));
        layout->addWidget(new DSIconButton(QStringLiteral("chevron.right"), QStringLiteral("Next request"), false, 24,
                                           [this] { step(1); }));
    }
    return row;
}

QWidget *AgentAskView::buildBox()
{
    auto *box = new AskViewPlate(DS::Color::fillTertiary, DS::Radius::card);
    box->setAccessibleName(m_card.title);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(int(AskViewMetrics::inner), int(AskViewMetrics::inner), int(AskViewMetrics::inner), int(AskViewMetrics::inner));
    layout->setSpacing(int(AskViewMetrics::titleGap));

    auto *title = new QWidget;
    title->setFixedHeight(int(AskViewMetrics::title));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    auto *symbol = new DSSymbol(m_card.symbol);
    symbol->setColor(DS::Color::warn);
    titleLayout->addWidget(symbol);
    titleLayout->addWidget(askViewLabel(m_card.title, DS::Font::rowTitle, DS::Color::primary), 1);
    if (m_card.risk)
        titleLayout->addWidget(new DSMetaChip(*m_card.risk, QStringLiteral("exclamationmark.triangle.fill"),
                                              DS::Color::errorLabel, DS::Color::errorFill));
    layout->addWidget(title);

    QWidget *body = buildBody();
    if (m_card.layout.scrolls) {
        body = askViewScroll(body);
    }
    body->setFixedHeight(int(m_card.layout.body));
    layout->addWidget(body);
    layout->addSpacing(int(AskViewMetrics::noteGap));
    layout->addWidget(buildRow(m_card.decision, true));
    return box;
}

QWidget *AgentAskView::buildBody()
{
    const AgentAskCenter::Pending &shown = *m_card.shown;
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(AskViewMetrics::noteGap));
    const QString home = QDir::homePath();
    using C = AgentAskContent;
    if (const auto *command = std::get_if<C::Command>(&shown.content.body)) {
        layout->addWidget(new AskViewCode(command->command, AskViewMetrics::commandLines(command->command)));
        if (command->note)
            layout->addWidget(askViewLabel(*command->note, DS::Font::caption, DS::Color::secondary, AskViewMetrics::note));
    } else if (const auto *edit = std::get_if<C::Edit>(&shown.content.body)) {
        DSLabel *header = askViewLabel(
            AgentAskCard::editHeader(edit->path, shown.request.cwd, home, edit->added, edit->removed),
            DS::Font::caption, DS::Color::secondary, AskViewMetrics::note);
        header->setElide(Qt::ElideMiddle);
        layout->addWidget(header);
        layout->addWidget(new AskViewDiff(edit->lines));
    } else if (const auto *fetch = std::get_if<C::Fetch>(&shown.content.body)) {
        layout->addWidget(new AskViewCode(fetch->url, 1));
    } else if (const auto *other = std::get_if<C::Other>(&shown.content.body)) {
        QStringList lines = other->text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        layout->addWidget(new AskViewCode(lines.mid(0, 3).join(QLatin1Char('\n')), AskViewMetrics::otherLines(other->text)));
    } else if (const auto *plan = std::get_if<C::Plan>(&shown.content.body)) {
        auto *plate = new QWidget;
        auto *inner = new QVBoxLayout(plate);
        inner->setContentsMargins(int(AskViewMetrics::box), int(AskViewMetrics::box), int(AskViewMetrics::box), int(AskViewMetrics::box));
        inner->setSpacing(int(AskViewMetrics::stepGap));
        const auto wrapped = [](const QString &text, const DS::FontToken &font, const QColor &color) {
            // Plan text wraps onto as many lines as it needs.
            auto *label = new QLabel(text);
            label->setFont(font.font());
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, color);
            label->setPalette(palette);
            return label;
        };
        if (plan->outline.steps.isEmpty()) {
            inner->addWidget(wrapped(plan->text, DS::Font::body, DS::Color::primary));
        } else {
            inner->addWidget(askViewLabel(QStringLiteral("STEPS"), DS::Font::eyebrow, DS::Color::secondary));
            for (qsizetype i = 0; i < plan->outline.steps.size(); ++i) {
                auto *row = new QHBoxLayout;
                row->setSpacing(8);
                DSLabel *number = askViewLabel(QString::number(i + 1), DS::Font::captionStrong, DS::Color::secondary);
                number->setFixedWidth(int(AskViewMetrics::stepNumber));
                number->setAlignment(Qt::AlignRight | Qt::AlignTop);
                number->setTabularDigits(true);
                row->addWidget(number, 0, Qt::AlignTop);
                row->addWidget(wrapped(plan->outline.steps[i], DS::Font::body, DS::Color::primary), 1);
                inner->addLayout(row);
            }
            if (!plan->outline.files.isEmpty()) {
                inner->addSpacing(4);
                inner->addWidget(askViewLabel(QStringLiteral("FILES"), DS::Font::eyebrow, DS::Color::secondary));
                for (const QString &file : plan->outline.files) {
                    auto *row = new QHBoxLayout;
                    row->setSpacing(8);
                    auto *doc = new DSSymbol(QStringLiteral("doc.text"));
                    doc->setColor(DS::Color::secondary);
                    doc->setFixedWidth(16);
                    row->addWidget(doc);
                    DSLabel *name = askViewLabel(AgentAskCard::shortPath(file, shown.request.cwd, home), DS::Font::code,
                                                 DS::Color::primary);
                    name->setElide(Qt::ElideMiddle);
                    row->addWidget(name, 1);
                    inner->addLayout(row);
                }
            }
        }
        inner->addStretch(1);
        // The plate stays put while the plan scrolls inside it.
        auto *backing = new AskViewPlate(DS::Color::fillTertiary, DS::Radius::control);
        auto *backingLayout = new QVBoxLayout(backing);
        backingLayout->setContentsMargins(0, 0, 0, 0);
        backingLayout->addWidget(askViewScroll(plate));
        layout->addWidget(backing, 1);
        return body;
    } else if (const auto *questions = std::get_if<C::Questions>(&shown.content.body)) {
        layout->setSpacing(int(AskViewMetrics::optionGap));
        const int page = input().page;
        if (page >= 0 && page < questions->list.size()) {
            const AskQuestion &q = questions->list[page];
            if (const auto counter = AgentAskCard::pageCounter(questions->list, page))
                layout->addWidget(askViewLabel(*counter, DS::Font::footnote, DS::Color::secondary, AskViewMetrics::pager));
            const QStringList picked = m_state.picks.value(page);
            for (int i = 0; i < q.options.size(); ++i) {
                layout->addWidget(new AskViewOption(q.options[i], i, q.multi, picked.contains(q.options[i].label),
                                                    [this, i] { pick(i); }));
                const QKeySequence key = i < 9 ? QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)) : QKeySequence(Qt::Key_Space);
                auto *shortcut = new QShortcut(key, this);
                connect(shortcut, &QShortcut::activated, this, [this, i] { pick(i); });
            }
            QLineEdit *field = askViewField(QStringLiteral("Other\u2026 type your own answer"),
                                            m_state.typed.value(page), AskViewMetrics::other, DS::Radius::control);
            connect(field, &QLineEdit::textEdited, this, &AgentAskView::setTyped);
            connect(field, &QLineEdit::returnPressed, this, [this] { press(Control::submit); });
            layout->addWidget(field);
        }
    }
    layout->addStretch(1);
    return body;
}

QWidget *AgentAskView::buildRow(const QList<AgentAskCard::Button> &buttons, bool decision)
{
    auto *row = new QWidget;
    row->setFixedHeight(int(AskViewMetrics::buttons));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (decision && m_card.row == AgentAskCard::Row::note) {
        QLineEdit *field = askViewField(m_card.notePlaceholder, m_state.note, AskViewMetrics::buttons, 14);
        connect(field, &QLineEdit::textEdited, this, &AgentAskView::setNote);
        connect(field, &QLineEdit::returnPressed, this, [this] { press(Control::send); });
        layout->addWidget(field, 1);
    }
    m_submit = decision ? nullptr : m_submit.data();
    for (const AgentAskCard::Button &button : buttons) {
        const Control control = button.control;
        if (!decision && control == Control::allowAll)
            layout->addStretch(1);
        if (decision && control == Control::denyWhy)
            layout->addStretch(1);
        QWidget *widget = nullptr;
        if (control == Control::hold) {
            widget = new HoldToAllow([this] { press(Control::hold); });
        } else if (button.iconOnly) {
            widget = new DSIconButton(*button.symbol, button.help, false, AskViewMetrics::buttons, [this, control] { press(control); });
        } else {
            const DSPressStyle style = button.primary
                                           ? DSPressStyle::primary(DS::Color::accentFill, AskViewMetrics::buttons, false)
                                           : DSPressStyle::of(DSPressStyle::Kind::secondary, AskViewMetrics::buttons, false);
            auto *b = new DSButton(button.title, button.symbol, style, [this, control] { press(control); });
            b->setEnabled(button.enabled);
            if (!button.help.isEmpty())
                b->setToolTip(button.help);
            if (control == Control::submit)
                m_submit = b;
            widget = b;
        }
        layout->addWidget(widget);
        if (button.shortcut) {
            auto *shortcut = new QShortcut(QKeySequence(button.shortcut), this);
            connect(shortcut, &QShortcut::activated, this, [this, control] { press(control); });
        }
    }
    const bool endsWithSpace = !decision || m_card.row != AgentAskCard::Row::permission;
    if (endsWithSpace && !(decision && m_card.row == AgentAskCard::Row::note))
        if (buttons.isEmpty() || buttons.last().control != Control::allowAll)
            layout->addStretch(1);
    return row;
}

} // namespace quendle
