#include "Wembrel/ai/AISettingsView.h"

#include "WembrelCore/foundation/PlatformWords.h"
#include "Wembrel/ai/AILimits.h"
#include "WembrelCore/agents/AISettingsRules.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/agents/LimitEventText.h"
#include "WembrelCore/agents/StatuslineSnippets.h"
#include "WembrelCore/integrations/KnownPaths.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "WembrelCore/timers/ClockFormat.h"
#include "DesignSystem/controls/BrandMark.h"
#include "DesignSystem/controls/DSButton.h"
#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/controls/DSSegmented.h"
#include "DesignSystem/controls/DSSymbol.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSFormSection.h"
#include "DesignSystem/forms/DSSlider.h"
#include "DesignSystem/forms/DSStepper.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace quendle {

namespace {

QWidget *aiSettingsText(const QString &text, const QFont &font, const QColor &color)
{
    return new DSWrappingText(text, font, color, Qt::AlignLeft | Qt::AlignTop);
}

DSLabel *aiSettingsLabel(const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new DSLabel(text);
    label->setDSFont(font);
    label->setColor(color);
    return label;
}

QWidget *aiSettingsSwitch(const QString &title, bool on, std::function<void(bool)> changed,
                          const std::optional<QString> &help = std::nullopt)
{
    auto *chip = new DSToggleChip(on ? QStringLiteral("On") : QStringLiteral("Off"), on);
    chip->setAccessibleName(title);
    QObject::connect(chip, &DSToggleChip::onChanged, chip, [changed = std::move(changed)](bool value) { changed(value); });
    auto *row = new DSFormRow(title, help, std::nullopt, false, chip);
    row->setObjectName(title);
    return row;
}

QAbstractButton *aiSettingsButton(const QString &title, std::function<void()> action)
{
    auto *button = new ChromeButton(title, ChromeButton::Kind::standard);
    button->setObjectName(title);
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
        if (action)
            action();
    });
    return button;
}

QWidget *aiSettingsButtonRow(const QString &label, const std::optional<QString> &help, const QString &button,
                             std::function<void()> action)
{
    auto *b = aiSettingsButton(button, std::move(action));
    auto *row = new DSFormRow(label, help, std::nullopt, false, b);
    row->setObjectName(label);
    return row;
}

QWidget *aiSettingsValueRow(const QString &label, const QString &value, const QColor &color)
{
    auto *text = aiSettingsLabel(value, DS::Chrome::Font::row(), color);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setObjectName(QStringLiteral("value"));
    auto *row = new DSFormRow(label, std::nullopt, std::nullopt, false, text);
    row->setObjectName(label);
    return row;
}

// A caption and a copyable text.
QWidget *aiSettingsSnippetBox(const QString &caption, const QString &text, DSWrappingText **body = nullptr)
{
    auto *box = new QWidget;
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 4, 0, 4);
    v->setSpacing(4);
    v->addWidget(aiSettingsText(caption, DS::Chrome::Font::caption(), DS::Chrome::secondaryLabel()));
    auto *code = new DSWrappingText(text, DS::Chrome::Font::code(), DS::Chrome::label(), Qt::AlignLeft | Qt::AlignTop);
    code->setSelectable(true);
    code->setObjectName(QStringLiteral("snippet"));
    // Room for every line and one wrapped line more; nested form rows do not ask for the wrapped height.
    code->setMinimumHeight(QFontMetrics(code->font()).lineSpacing() * int(text.count(QLatin1Char('\n')) + 3));
    if (body)
        *body = code;
    v->addWidget(code);
    v->addWidget(aiSettingsButton(QStringLiteral("Copy"),
                                  [code] {
                                      if (QClipboard *clipboard = QGuiApplication::clipboard())
                                          clipboard->setText(code->text());
                                  }),
                 0, Qt::AlignLeft);
    return box;
}

void aiSettingsClear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Out of the tree at once, so lookups find only the new rows.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

QString aiSettingsClaudeFolder(const AISettingsContext &c)
{
    if (c.claudeConfigDir.isEmpty())
        return c.home + QStringLiteral("/.claude");
    if (c.claudeConfigDir.startsWith(QLatin1String("~/")))
        return c.home + c.claudeConfigDir.mid(1);
    return c.claudeConfigDir;
}

QString aiSettingsCodexFolder(const AISettingsContext &c)
{
    if (c.codexHome.isEmpty())
        return c.home + QStringLiteral("/.codex");
    if (c.codexHome.startsWith(QLatin1String("~/")))
        return c.home + c.codexHome.mid(1);
    return c.codexHome;
}

QString aiSettingsClaudeSettingsDisplay(const AISettingsContext &c)
{
    return KnownPaths::display(aiSettingsClaudeFolder(c) + QStringLiteral("/settings.json"), c.home);
}

} // namespace

// ---- Disclosure ----

OAuthDisclosure::OAuthDisclosure(std::function<void()> onCancel, std::function<void()> onConfirm, QWidget *parent)
    : QWidget(parent), m_onCancel(std::move(onCancel)), m_onConfirm(std::move(onConfirm))
{
    setFixedWidth(520);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(12);
    v->addWidget(aiSettingsText(QStringLiteral("Limits from your Anthropic account"), DS::Chrome::Font::pageTitle(),
                                DS::Chrome::label()));
    v->addWidget(aiSettingsText(
        QStringLiteral("Reads your Claude Code sign-in from the Keychain to fetch your limits directly from Anthropic. "
                       "Quendle doesn't send your Claude data anywhere else. This uses an unofficial endpoint that may "
                       "stop working."),
        DS::Chrome::Font::row(), DS::Chrome::label()));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    const QList<std::pair<QString, QString>> items{
        {QStringLiteral("key.fill"),
         QStringLiteral("Quendle reads Claude Code\u2019s \u201C") + ClaudeOAuth::keychainService +
             QStringLiteral("\u201D item through %1\u2019s own security tool, as Claude Code does \u2014 read only; "
                            "Quendle never changes or refreshes it.")
                 .arg(PlatformWords::system)},
        {QStringLiteral("lock.fill"), QStringLiteral("The sign-in is used for one request to ") + ClaudeOAuth::host() +
                                          QStringLiteral(". ") + ClaudeOAuth::storageStatement +
                                          QStringLiteral(" Clear them there any time.")},
        {QStringLiteral("gauge.with.dots.needle.67percent"),
         QStringLiteral("The statusline stays the main source; this only fills in while Claude Code isn't running.")},
    };
    for (const auto &[symbol, text] : items) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        auto *icon = new DSSymbol(symbol);
        icon->setDSFont(DS::Chrome::Font::caption());
        icon->setColor(DS::Chrome::secondaryLabel());
        line->addWidget(icon, 0, Qt::AlignTop);
        line->addWidget(aiSettingsText(text, DS::Chrome::Font::caption(), DS::Chrome::secondaryLabel()), 1);
        lines->addLayout(line);
    }
    v->addLayout(lines);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancelButton = new DSButton(QStringLiteral("Cancel"), std::nullopt,
                                      DSPressStyle::of(DSPressStyle::Kind::secondary, 28, false), [this] { cancel(); });
    cancelButton->setObjectName(QStringLiteral("cancel"));
    auto *turnOn = new DSButton(QStringLiteral("Turn On"), std::nullopt,
                                DSPressStyle::primary(DS::Chrome::accent(), 28, false), [this] { confirm(); });
    turnOn->setObjectName(QStringLiteral("confirm"));
    buttons->addWidget(cancelButton);
    buttons->addWidget(turnOn);
    v->addLayout(buttons);
}

void OAuthDisclosure::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancel();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        confirm();
    else
        QWidget::keyPressEvent(event);
}

// ---- Prices ----

CustomPricesSection::CustomPricesSection(SettingsStore &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_root(new QVBoxLayout(this))
{
    m_root->setContentsMargins(0, 0, 0, 0);
    connect(&settings, &SettingsStore::changed, this, [this] { QTimer::singleShot(0, this, [this] { refresh(); }); });
    refresh();
}

void CustomPricesSection::refresh()
{
    if (m_model) {
        m_typed[0] = m_model->text();
        m_typed[1] = m_input->text();
        m_typed[2] = m_output->text();
    }
    aiSettingsClear(m_root);
    auto *section = new DSFormSection(QStringLiteral("Prices"), m_priceError.value_or(AISettingsRules::priceFooter));
    const auto overrides = m_settings.value(Keys::aiPriceOverrides);
    for (const AISettingsRules::PriceRow &row : AISettingsRules::priceRows(overrides)) {
        auto *line = new QWidget;
        line->setObjectName(QStringLiteral("price:") + row.id);
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(12, 4, 12, 4);
        h->addWidget(aiSettingsLabel(row.id, DS::Chrome::Font::code(), DS::Chrome::label()));
        h->addStretch(1);
        auto *price = aiSettingsLabel(row.text, DS::Chrome::Font::caption(), DS::Chrome::secondaryLabel());
        price->setTabularDigits(true);
        h->addWidget(price);
        if (row.custom) {
            auto *undo = new DSButton(QString(), QStringLiteral("arrow.uturn.backward"),
                                      DSPressStyle::of(DSPressStyle::Kind::plain, 20, false, true),
                                      [this, id = row.id] { revert(id); });
            undo->setToolTip(QStringLiteral("Remove custom price"));
            undo->setObjectName(QStringLiteral("revert"));
            h->addWidget(undo);
        }
        section->addRow(line);
    }
    auto *add = new QWidget;
    auto *h = new QHBoxLayout(add);
    h->setContentsMargins(12, 4, 12, 4);
    m_model = new QLineEdit(m_typed[0]);
    m_model->setPlaceholderText(QStringLiteral("model id (e.g. gpt-5-codex)"));
    m_model->setMinimumWidth(180);
    m_input = new QLineEdit(m_typed[1]);
    m_input->setPlaceholderText(QStringLiteral("input"));
    m_input->setFixedWidth(60);
    m_output = new QLineEdit(m_typed[2]);
    m_output->setPlaceholderText(QStringLiteral("output"));
    m_output->setFixedWidth(60);
    h->addWidget(m_model, 1);
    h->addWidget(m_input);
    h->addWidget(m_output);
    h->addWidget(aiSettingsButton(QStringLiteral("Set"), [this] { set(); }));
    section->addRow(add);
    m_root->addWidget(section);
}

void CustomPricesSection::set()
{
    const auto parsed = AISettingsRules::parsePrice(m_model->text(), m_input->text(), m_output->text());
    if (!parsed) {
        m_priceError = AISettingsRules::priceError;
        refresh();
        return;
    }
    m_priceError.reset();
    m_typed[0] = m_typed[1] = m_typed[2] = QString();
    m_model->clear();
    m_input->clear();
    m_output->clear();
    auto overrides = m_settings.value(Keys::aiPriceOverrides);
    overrides.insert(parsed->first, parsed->second);
    m_settings.setValue(Keys::aiPriceOverrides, overrides);
    refresh();
}

void CustomPricesSection::revert(const QString &id)
{
    auto overrides = m_settings.value(Keys::aiPriceOverrides);
    overrides.remove(id);
    m_settings.setValue(Keys::aiPriceOverrides, overrides);
    refresh();
}

// ---- Usage limits ----

UsageLimitsSection::UsageLimitsSection(SettingsStore &settings, AILimits *limits, AISettingsContext context,
                                       std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_limits(limits), m_context(std::move(context)), m_now(std::move(now)),
      m_root(new QVBoxLayout(this))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
    m_root->setContentsMargins(0, 0, 0, 0);
    const auto queue = [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] { refresh(); });
    };
    connect(&settings, &SettingsStore::changed, this, queue);
    if (limits) {
        connect(limits, &AILimits::usagesChanged, this, queue);
        connect(limits, &AILimits::claudeLastUpdateChanged, this, queue);
        connect(limits, &AILimits::oauthStatusChanged, this, queue);
    }
    auto *tick = new QTimer(this);
    tick->setTimerType(Qt::VeryCoarseTimer);
    connect(tick, &QTimer::timeout, this, queue);
    tick->start(30000);
    refresh();
}

void UsageLimitsSection::setPollSwitch(bool on)
{
    if (on) {
        m_oauthDisclosure = true;
        showSheet();
    } else {
        m_settings.setValue(Keys::aiLimitsClaudeOAuth, false);
    }
    refresh();
}

void UsageLimitsSection::cancelDisclosure()
{
    m_oauthDisclosure = false;
    if (m_sheet)
        m_sheet->deleteLater();
    refresh();
}

void UsageLimitsSection::confirmDisclosure()
{
    m_oauthDisclosure = false;
    if (m_sheet)
        m_sheet->deleteLater();
    m_settings.setValue(Keys::aiLimitsClaudeOAuth, true);
    refresh();
}

void UsageLimitsSection::showSheet()
{
    if (m_sheet)
        return;
    m_sheet = new QDialog(this);
    m_sheet->setWindowModality(Qt::WindowModal);
    auto *v = new QVBoxLayout(m_sheet);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new OAuthDisclosure([this] { cancelDisclosure(); }, [this] { confirmDisclosure(); }));
    connect(m_sheet, &QDialog::rejected, this, [this] {
        if (m_oauthDisclosure)
            cancelDisclosure();
    });
    m_sheet->show();
}

void UsageLimitsSection::setKeepExisting(bool keep)
{
    m_keepExisting = keep;
    refresh();
}

void UsageLimitsSection::setExisting(const QString &command)
{
    m_existing = command;
    if (auto *snippet = findChild<DSWrappingText *>(QStringLiteral("snippet")))
        snippet->setText(snippetText());
    if (auto *note = findChild<QWidget *>(QStringLiteral("unescaped")))
        note->setVisible(AISettingsRules::snippet(m_context.helperPath, m_keepExisting, m_existing).unescaped);
}

QString UsageLimitsSection::snippetText() const
{
    return AISettingsRules::snippet(m_context.helperPath, m_keepExisting, m_existing).text;
}

void UsageLimitsSection::refresh()
{
    m_refreshQueued = false;
    aiSettingsClear(m_root);
    const QDateTime now = m_now();
    const QString undo = StatuslineSnippets::undo(m_context.home, m_context.claudeConfigDir);
    auto *section = new DSFormSection(QStringLiteral("Usage limits"), AISettingsRules::limitsFooterLead + undo);

    const auto last = m_limits ? m_limits->claudeLastUpdate() : std::nullopt;
    section->addRow(aiSettingsValueRow(QStringLiteral("Claude Code statusline"),
                                       AISettingsRules::statuslineStatus(last, now),
                                       last ? DS::Chrome::label() : DS::Chrome::secondaryLabel()));
    if (m_limits && m_limits->hasSeveralClaudeAccounts())
        section->addRow(aiSettingsValueRow(QStringLiteral("Claude accounts"),
                                           AISettingsRules::claudeAccounts(m_limits->usages()),
                                           DS::Chrome::secondaryLabel()));
    section->addRow(aiSettingsButtonRow(QStringLiteral("Connect the statusline"), std::nullopt,
                                        QStringLiteral("Open Integrations\u2026"), m_context.openIntegrations));

    // Paste panel.
    auto *panel = new QWidget;
    auto *pv = new QVBoxLayout(panel);
    pv->setContentsMargins(12, 6, 12, 6);
    pv->setSpacing(6);
    pv->addWidget(aiSettingsText(QStringLiteral("Prefer to paste it yourself?"), DS::Chrome::Font::rowStrong(),
                                 DS::Chrome::label()));
    auto *picker = new DSSegmented({{false, QStringLiteral("Use Quendle's line")},
                                    {true, QStringLiteral("Keep my current statusline")}},
                                   m_keepExisting, DSSegmented::Style::subtle);
    connect(picker, &DSSegmented::selectionChanged, this,
            [this](const QVariant &v) { QTimer::singleShot(0, this, [this, keep = v.toBool()] { setKeepExisting(keep); }); });
    pv->addWidget(picker, 0, Qt::AlignLeft);
    const AISettingsRules::Snippet snippet = AISettingsRules::snippet(m_context.helperPath, m_keepExisting, m_existing);
    if (m_keepExisting) {
        auto *field = new QLineEdit(m_existing);
        field->setObjectName(QStringLiteral("existing"));
        field->setPlaceholderText(QStringLiteral("Your current statusLine command, as you'd type it in a terminal"));
        field->setFont(DS::Chrome::Font::code());
        connect(field, &QLineEdit::textChanged, this, &UsageLimitsSection::setExisting);
        pv->addWidget(field);
        auto *note = aiSettingsText(QStringLiteral("Copied from settings.json \u2014 the JSON quotes were unescaped once."),
                                    DS::Chrome::Font::caption(), DS::Chrome::secondaryLabel());
        note->setObjectName(QStringLiteral("unescaped"));
        note->setVisible(snippet.unescaped);
        pv->addWidget(note);
    }
    pv->addWidget(aiSettingsSnippetBox(QStringLiteral("Add to ") + aiSettingsClaudeSettingsDisplay(m_context) +
                                           QStringLiteral(" (replace any existing \"statusLine\"):"),
                                       snippet.text));
    section->addRow(panel);

    section->addRow(aiSettingsSwitch(QStringLiteral("Claude Code limits"), m_settings.value(Keys::aiLimitsClaude),
                                     [this](bool on) { m_settings.setValue(Keys::aiLimitsClaude, on); }));
    section->addRow(aiSettingsSwitch(QStringLiteral("Codex limits"), m_settings.value(Keys::aiLimitsCodex),
                                     [this](bool on) { m_settings.setValue(Keys::aiLimitsCodex, on); }));

    // Alert thresholds.
    const auto [first, lastThreshold] = AISettingsRules::shownThresholds(m_settings.value(Keys::aiLimitThresholds));
    auto *steppers = new QWidget;
    auto *sh = new QHBoxLayout(steppers);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->setSpacing(8);
    const auto writeFirst = [this](qint64 v) {
        m_settings.setValue(Keys::aiLimitThresholds,
                            AISettingsRules::withFirst(m_settings.value(Keys::aiLimitThresholds), v));
    };
    const auto writeLast = [this](qint64 v) {
        m_settings.setValue(Keys::aiLimitThresholds,
                            AISettingsRules::withLast(m_settings.value(Keys::aiLimitThresholds), v));
    };
    sh->addWidget(new DSStepper(QString::number(first) + QStringLiteral(" %"), std::nullopt, first > 50, first < 98,
                                [writeFirst, f = first] { writeFirst(f - 1); }, [writeFirst, f = first] { writeFirst(f + 1); }));
    sh->addWidget(new DSStepper(QString::number(lastThreshold) + QStringLiteral(" %"), std::nullopt, lastThreshold > 51,
                                lastThreshold < 99, [writeLast, l = lastThreshold] { writeLast(l - 1); },
                                [writeLast, l = lastThreshold] { writeLast(l + 1); }));
    sh->addWidget(aiSettingsLabel(QStringLiteral("and 100 %"), DS::Chrome::Font::row(), DS::Chrome::secondaryLabel()));
    auto *alertRow = new DSFormRow(QStringLiteral("Alert at"), std::nullopt, std::nullopt, false, steppers);
    alertRow->setObjectName(QStringLiteral("Alert at"));
    section->addRow(alertRow);

    section->addRow(aiSettingsSwitch(QStringLiteral("Tell me when a window resets"),
                                     m_settings.value(Keys::aiLimitResetAlert),
                                     [this](bool on) { m_settings.setValue(Keys::aiLimitResetAlert, on); }));

    auto *ear = new QWidget;
    auto *eh = new QHBoxLayout(ear);
    eh->setContentsMargins(0, 0, 0, 0);
    eh->setSpacing(8);
    const qint64 earAt = m_settings.value(Keys::aiLimitEarAt);
    auto *slider = new DSSlider(double(earAt), 50, 100, 5, DS::Chrome::accent(), std::nullopt, {});
    slider->setFixedWidth(176);
    auto *earText = aiSettingsLabel(QString::number(earAt) + QStringLiteral(" %"), DS::Chrome::Font::row(),
                                    DS::Chrome::secondaryLabel());
    earText->setTabularDigits(true);
    earText->setFixedWidth(44);
    earText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(slider, &DSSlider::valueChanged, this, [this](double v) {
        m_settings.setValue(Keys::aiLimitEarAt, qint64(std::llround(v)));
    });
    eh->addWidget(slider);
    eh->addWidget(earText);
    auto *earRow = new DSFormRow(QStringLiteral("Show in the ears from"), std::nullopt, std::nullopt, false, ear);
    earRow->setObjectName(QStringLiteral("Show in the ears from"));
    section->addRow(earRow);

    const qint64 stale = m_settings.value(Keys::aiLimitStaleMinutes);
    auto *staleStepper = new DSStepper(
        QString::number(stale) + QStringLiteral(" min"), std::nullopt, stale > 5, stale < 240,
        [this, stale] { m_settings.setValue(Keys::aiLimitStaleMinutes, std::max<qint64>(5, stale - 5)); },
        [this, stale] { m_settings.setValue(Keys::aiLimitStaleMinutes, std::min<qint64>(240, stale + 5)); });
    auto *staleRow = new DSFormRow(QStringLiteral("Numbers count as stale after ") + QString::number(stale) +
                                       QStringLiteral(" min"),
                                   std::nullopt, std::nullopt, false, staleStepper);
    staleRow->setObjectName(QStringLiteral("stale"));
    section->addRow(staleRow);

    const bool pollOn = m_settings.value(Keys::aiLimitsClaudeOAuth);
    section->addRow(aiSettingsSwitch(QStringLiteral("Limits from your Anthropic account"), pollOn,
                                     [this](bool on) {
                                         QTimer::singleShot(0, this, [this, on] { setPollSwitch(on); });
                                     }));
    if (pollOn) {
        const auto status = LimitEventText::pollStatus(m_limits ? m_limits->oauthStatus() : std::nullopt,
                                                       QTimeZone::systemTimeZone(), ClockFormat::systemUses24Hour());
        section->addRow(aiSettingsValueRow(QStringLiteral("Status"), status.text,
                                           status.ok ? DS::Chrome::okText() : DS::Chrome::warnText()));
        auto *note = aiSettingsText(
            QStringLiteral("Used only while the statusline hasn't reported for 10 minutes, at most every 5 minutes. To "
                           "take the Keychain access back: open Keychain Access, find \u201C") +
                ClaudeOAuth::keychainService +
                QStringLiteral("\u201D, and remove Quendle under Access Control. When Claude Code renews its sign-in, "
                               "%1 may ask again.")
                    .arg(PlatformWords::system),
            DS::Chrome::Font::caption(), DS::Chrome::secondaryLabel());
        note->setObjectName(QStringLiteral("pollNote"));
        note->setContentsMargins(12, 4, 12, 4);
        section->addRow(note);
    }
    m_root->addWidget(section);
}

// ---- Page ----

AISettingsView::AISettingsView(SettingsStore &settings, AILimits *limits, AISettingsContext context,
                               std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_context(std::move(context))
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    m_top = new QVBoxLayout;
    v->addLayout(m_top);
    m_limits = new UsageLimitsSection(settings, limits, m_context, std::move(now));
    v->addWidget(m_limits);
    m_below = new QVBoxLayout;
    m_below->setSpacing(16);
    v->addLayout(m_below);
    m_prices = new CustomPricesSection(settings);
    v->addWidget(m_prices);
    v->addStretch(1);
    connect(&settings, &SettingsStore::changed, this, [this] {
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] { refresh(); });
    });
    refresh();
}

void AISettingsView::refresh()
{
    m_refreshQueued = false;
    m_skillInstalled = QFileInfo::exists(AISettingsRules::skillFile(m_context.home));
    aiSettingsClear(m_top);
    m_top->addWidget(agentsSection());
    aiSettingsClear(m_below);
    m_below->addWidget(cleanupSection());
    m_below->addWidget(hooksSection());
    m_below->addWidget(answerSection());
    m_below->addWidget(skillSection());
}

void AISettingsView::setAgent(const QString &raw, bool on)
{
    m_settings.setValue(Keys::aiAgents, AISettingsRules::toggledAgents(m_settings.value(Keys::aiAgents), raw, on));
}

QWidget *AISettingsView::agentsSection()
{
    const QString p1 = KnownPaths::display(aiSettingsClaudeFolder(m_context) + QStringLiteral("/projects"), m_context.home);
    const QString p2 = KnownPaths::display(aiSettingsCodexFolder(m_context) + QStringLiteral("/sessions"), m_context.home);
    auto *section = new DSFormSection(
        QStringLiteral("Agents"),
        QStringLiteral("Reads ") + p1 + QStringLiteral(" and ") + p2 +
            QStringLiteral(" on this %1 for token counts only \u2014 conversation text is never stored. Cursor keeps "
                           "no local token data, so nothing is shown for it.")
                .arg(PlatformWords::computer));
    const QStringList agents = m_settings.value(Keys::aiAgents);
    const QList<std::tuple<QString, QString, Brand>> rows{{QStringLiteral("claudeCode"), QStringLiteral("Claude Code"), Brand::claude},
                                                          {QStringLiteral("codex"), QStringLiteral("Codex"), Brand::codex},
                                                          {QStringLiteral("cursor"), QStringLiteral("Cursor"), Brand::cursor}};
    for (const auto &[raw, title, brand] : rows) {
        auto *line = new QWidget;
        auto *h = new QHBoxLayout(line);
        h->setContentsMargins(12, 0, 0, 0);
        h->setSpacing(8);
        h->addWidget(new BrandMark(brand, 18, BrandMark::Style::chrome));
        const QString agent = raw;
        h->addWidget(aiSettingsSwitch(title, agents.contains(raw), [this, agent](bool on) { setAgent(agent, on); }), 1);
        section->addRow(line);
    }
    section->addRow(aiSettingsButtonRow(QStringLiteral("AI setup"),
                                        QStringLiteral("Checks hooks, statusline and logs for each agent, and fixes what it can."),
                                        QStringLiteral("Open in Notch\u2026"), m_context.openSetupInNotch));
    const auto [files, parsed, skipped] =
        m_context.indexStats ? m_context.indexStats() : std::tuple<qint64, qint64, qint64>{0, 0, 0};
    auto *index = new QWidget;
    auto *ih = new QHBoxLayout(index);
    ih->setContentsMargins(12, 4, 12, 4);
    auto *figures = aiSettingsLabel(AISettingsRules::indexFigures(files, parsed, skipped), DS::Chrome::Font::caption(),
                                    DS::Chrome::secondaryLabel());
    figures->setObjectName(QStringLiteral("indexFigures"));
    ih->addWidget(figures);
    ih->addStretch(1);
    ih->addWidget(aiSettingsButton(QStringLiteral("Reindex"), m_context.reindex));
    section->addRow(index);
    return section;
}

QWidget *AISettingsView::cleanupSection()
{
    auto *section = new DSFormSection(
        QStringLiteral("Clean up"),
        QStringLiteral("Once a week Quendle measures the build folders and caches agents leave behind, in the "
                       "background. Past 20 GB that can go safely, an ear says so \u2014 at most once a week. Nothing "
                       "is removed until you choose Remove in Dev \u203A AI \u203A Clean up."));
    section->addRow(aiSettingsSwitch(QStringLiteral("Remind me when AI leftovers pass 20 GB"),
                                     m_settings.value(Keys::aiCleanupReminder),
                                     [this](bool on) { m_settings.setValue(Keys::aiCleanupReminder, on); }));
    section->addRow(aiSettingsButtonRow(QStringLiteral("Agent leftovers"), std::nullopt,
                                        QStringLiteral("Open in Notch\u2026"), m_context.openCleanupInNotch));
    return section;
}

QWidget *AISettingsView::hooksSection()
{
    const QString display = aiSettingsClaudeSettingsDisplay(m_context);
    auto *section = new DSFormSection(
        QStringLiteral("Claude Code hooks"),
        QStringLiteral("Claude Code runs a Notification hook when it's waiting for you. The hook writes only your project "
                       "folder's name to Quendle's own inbox \u2014 never the notification text. Settings \u203A "
                       "Integrations connects it for you (your own hooks are kept); or paste it into ") +
            display + QStringLiteral(" yourself."));
    section->addRow(aiSettingsSwitch(QStringLiteral("Show a card when Claude Code needs you"),
                                     m_settings.value(Keys::claudeHookInbox),
                                     [this](bool on) { m_settings.setValue(Keys::claudeHookInbox, on); }));
    section->addRow(aiSettingsButtonRow(QStringLiteral("Connect the hooks"), std::nullopt,
                                        QStringLiteral("Open Integrations\u2026"), m_context.openIntegrations));
    const qint64 stuck = m_settings.value(Keys::aiStuckMinutes);
    auto *control = new QWidget;
    auto *h = new QHBoxLayout(control);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    auto *slider = new DSSlider(double(stuck), 5, 120, 5, DS::Chrome::accent(), std::nullopt, {});
    slider->setFixedWidth(176);
    connect(slider, &DSSlider::valueChanged, this,
            [this](double v) { m_settings.setValue(Keys::aiStuckMinutes, qint64(std::llround(v))); });
    h->addWidget(slider);
    auto *text = aiSettingsLabel(QString::number(stuck) + QStringLiteral(" min"), DS::Chrome::Font::row(),
                                 DS::Chrome::secondaryLabel());
    text->setTabularDigits(true);
    h->addWidget(text);
    section->addRow(new DSFormRow(QStringLiteral("\u201CMay be waiting for you\u201D after"), std::nullopt, std::nullopt,
                                  false, control));
    return section;
}

QWidget *AISettingsView::answerSection()
{
    auto *section = new DSFormSection(
        QStringLiteral("Answer from the notch"),
        QStringLiteral("Claude Code's permission requests, questions and plans show in the notch and the pet; the "
                       "terminal still asks too, and whichever answers first wins. The command, file or question goes "
                       "to Quendle on this %1 only, stays in memory until it's answered and is never saved or sent "
                       "anywhere. Risky commands need a long press.")
            .arg(PlatformWords::computer));
    section->addRow(aiSettingsSwitch(QStringLiteral("Approve and answer from Quendle"),
                                     m_settings.value(Keys::aiAnswerFromNotch),
                                     [this](bool on) { m_settings.setValue(Keys::aiAnswerFromNotch, on); }));
    section->addRow(aiSettingsButtonRow(QStringLiteral("Connect \u201CClaude Code approvals\u201D"), std::nullopt,
                                        QStringLiteral("Open Integrations\u2026"), m_context.openIntegrations));
    return section;
}

QWidget *AISettingsView::skillSection()
{
    const QString path = AISettingsRules::skillFile(m_context.home);
    auto *section = new DSFormSection(
        QStringLiteral("Agent skill"),
        m_skillMessage.value_or(QStringLiteral("Optional: lets Claude Code/Codex read Quendle's status (dev servers, "
                                               "keep-awake) via a read-only command. Writes one file: ") +
                                path + QStringLiteral(".")));
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(12, 4, 12, 4);
    auto *install = aiSettingsButton(m_skillInstalled ? QStringLiteral("Update skill file\u2026")
                                                      : QStringLiteral("Install skill file\u2026"),
                                     [this] { QTimer::singleShot(0, this, [this] { installSkill(); }); });
    install->setObjectName(QStringLiteral("installSkill"));
    h->addWidget(install);
    if (m_skillInstalled) {
        auto *remove = aiSettingsButton(QStringLiteral("Remove\u2026"),
                                        [this] { QTimer::singleShot(0, this, [this] { askRemoveSkill(); }); });
        remove->setObjectName(QStringLiteral("removeSkill"));
        h->addWidget(remove);
    }
    h->addStretch(1);
    section->addRow(row);
    return section;
}

void AISettingsView::installSkill()
{
    static const QString testBuildMessage =
        QStringLiteral("This is a test build of Quendle \u2014 it doesn't change your files or Keychain.");
    if (m_context.testBuild) {
        m_skillMessage = testBuildMessage;
        refresh();
        return;
    }
    const QString path = AISettingsRules::skillFile(m_context.home);
    const QString content = AISettingsRules::skillText(m_context.executable);
    if (!m_context.confirmInstall || !m_context.confirmInstall(path, content))
        return;
    QString error;
    m_skillMessage = AISettingsRules::installSkill(m_context.home, content, &error)
                         ? QStringLiteral("Installed.")
                         : QStringLiteral("Couldn't write the file: ") + error;
    refresh();
}

void AISettingsView::askRemoveSkill()
{
    if (m_context.testBuild) {
        removeSkill(); // says so, changes nothing
        return;
    }
    if (m_context.confirmRemove && m_context.confirmRemove(AISettingsRules::skillFile(m_context.home)))
        removeSkill();
}

void AISettingsView::removeSkill()
{
    if (m_context.testBuild) {
        m_skillMessage = QStringLiteral("This is a test build of Quendle \u2014 it doesn't change your files or Keychain.");
        refresh();
        return;
    }
    AISettingsRules::removeSkill(m_context.home);
    m_skillMessage = QStringLiteral("Removed.");
    refresh();
}

// ---- Snapshots ----

namespace {

// Settings snapshots in the dark appearance the panel controls are drawn for;
// the scope lives as long as the snapshot's widget.
QWidget *aiSettingsDarkRoot()
{
    auto *root = new QWidget;
    root->setFixedWidth(640);
    auto *holder = new QObject(root);
    auto scope = std::make_shared<DS::Chrome::AppearanceScope>(true);
    QObject::connect(holder, &QObject::destroyed, [scope]() mutable { scope.reset(); });
    return root;
}

} // namespace

void registerAISettingsSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static MemoryUserDefaults defaults;
    static SettingsStore settings(defaults);
    AISettingsContext context;
    context.home = QStringLiteral("/home/user");
    context.helperPath = QStringLiteral("/usr/lib/quendle/wembrel-statusline");
    context.indexStats = [] { return std::tuple<qint64, qint64, qint64>{12, 48210, 1234}; };
    const auto clock = [] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC); };
    SnapshotCatalogue::add({QStringLiteral("ai/settings-usage-limits"), QSize(640, 700),
                            [context, clock] {
                                auto *w = aiSettingsDarkRoot();
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(16, 16, 16, 16);
                                auto *section = new UsageLimitsSection(settings, nullptr, context, clock);
                                section->setKeepExisting(true);
                                section->setExisting(QStringLiteral(R"(bash -c \"echo $HOME\")"));
                                v->addWidget(section);
                                v->addStretch(1);
                                return w;
                            },
                            {},
                            QColor(0x1E, 0x1E, 0x20)});
    SnapshotCatalogue::add({QStringLiteral("ai/settings-prices"), QSize(640, 560),
                            [] {
                                auto *w = aiSettingsDarkRoot();
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(16, 16, 16, 16);
                                auto *prices = new CustomPricesSection(settings);
                                prices->modelField()->setText(QStringLiteral("my model"));
                                prices->set(); // refused: shows the error footer
                                v->addWidget(prices);
                                return w;
                            },
                            {},
                            QColor(0x1E, 0x1E, 0x20)});
    SnapshotCatalogue::add({QStringLiteral("ai/oauth-disclosure"), QSize(520, 300),
                            [] {
                                auto *w = aiSettingsDarkRoot();
                                w->setFixedWidth(520);
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(0, 0, 0, 0);
                                v->addWidget(new OAuthDisclosure([] {}, [] {}));
                                return w;
                            },
                            {},
                            QColor(0x1E, 0x1E, 0x20)});
    SnapshotCatalogue::add({QStringLiteral("ai/settings-page"), QSize(640, 2200),
                            [context, clock] {
                                auto *w = aiSettingsDarkRoot();
                                auto *v = new QVBoxLayout(w);
                                v->setContentsMargins(16, 16, 16, 16);
                                v->addWidget(new AISettingsView(settings, nullptr, context, clock));
                                return w;
                            },
                            {},
                            QColor(0x1E, 0x1E, 0x20)});
}

} // namespace quendle
