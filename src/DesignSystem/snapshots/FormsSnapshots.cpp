#include <QHBoxLayout>
#include <QVBoxLayout>

#include "DesignSystem/controls/DSLabel.h"
#include "DesignSystem/forms/ChromeButton.h"
#include "DesignSystem/forms/ClipKindViews.h"
#include "DesignSystem/forms/CodePanel.h"
#include "DesignSystem/forms/DSFormLinkRow.h"
#include "DesignSystem/forms/DSFormRow.h"
#include "DesignSystem/forms/DSFormSection.h"
#include "DesignSystem/forms/DSIconTile.h"
#include "DesignSystem/forms/DSMenuLabel.h"
#include "DesignSystem/forms/DSOnboardingStep.h"
#include "DesignSystem/forms/DSOneLineHelp.h"
#include "DesignSystem/forms/DSPermissionCard.h"
#include "DesignSystem/forms/DSSlider.h"
#include "DesignSystem/forms/DSStepper.h"
#include "DesignSystem/forms/DSToggleChip.h"
#include "DesignSystem/forms/DropZone.h"
#include "DesignSystem/forms/FormSearchHit.h"
#include "DesignSystem/forms/FormText.h"
#include "DesignSystem/snapshots/PointerSimulation.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/snapshots/SnapshotKit.h"
#include "DesignSystem/tokens/DSChrome.h"
#include "DesignSystem/tokens/DSColor.h"
#include "DesignSystem/tokens/DSFont.h"
#include "WembrelCore/foundation/PlatformWords.h"

namespace quendle {

namespace {
const QColor panelBlack(0x0B, 0x0B, 0x0D);

QWidget *stack(std::initializer_list<QWidget *> children, bool horizontal, int spacing = 12, int margin = 16)
{
    return snapshot::box(children, horizontal ? Qt::Horizontal : Qt::Vertical, spacing,
                         QMargins(margin, margin, margin, margin), horizontal ? Qt::AlignVCenter : Qt::AlignLeft);
}

QWidget *value(const QString &text)
{
    return snapshot::label(text, DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
}

QWidget *chooser(const QString &title)
{
    return new ChromeButton(title, ChromeButton::Kind::standard);
}

// A settings page of three sections, folded and highlighted as asked.
QWidget *settingsPage(const std::optional<DSFormFold> &fold, const std::optional<QString> &highlight)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(18);

    auto *ears = new DSFormSection(QStringLiteral("Ears"), QStringLiteral("What shows beside the notch while the panel is closed."));
    ears->addRow(new DSFormRow(QStringLiteral("Show ears"), QStringLiteral("Live items beside the notch"), std::nullopt,
                               false, chooser(QStringLiteral("On"))));
    ears->addRow(new DSFormRow(QStringLiteral("Rotate every"),
                               QStringLiteral("How long each item stays before the next one of equal rank takes its place in the ear"),
                               std::nullopt, false, value(QStringLiteral("8 s"))));
    ears->addRow(new DSFormRow(QStringLiteral("Menu bar gap"), std::nullopt, QStringLiteral("Must be between 0 and 40 points"),
                               false, value(QStringLiteral("64"))));
    ears->addRow(new DSFormLinkRow(QStringLiteral("Ear routes"), QStringLiteral("4 routes"), std::nullopt, {}));
    layout->addWidget(ears);

    auto *alerts = new DSFormSection(QStringLiteral("Alerts"), std::nullopt);
    auto *disabled = new DSFormRow(QStringLiteral("Sound"), QStringLiteral("Plays with each card"),
                                   QStringLiteral("No output device"), false, chooser(QStringLiteral("Glass")));
    disabled->setEnabled(false);
    alerts->addRow(disabled);
    alerts->addRow(new DSFormRow(QStringLiteral("Card size"), std::nullopt, std::nullopt, false,
                                 chooser(QStringLiteral("Regular"))));
    auto *custom = new QWidget;
    auto *customLayout = new QHBoxLayout(custom);
    customLayout->setContentsMargins(12, 8, 12, 8);
    customLayout->addWidget(value(QStringLiteral("Custom row marked as a search hit")));
    alerts->addRow(formSearchHit(custom,
                                 {QStringLiteral("Custom"), QStringLiteral("Custom row")}));
    layout->addWidget(alerts);

    auto *debug = new DSFormSection(QStringLiteral("Diagnostics"), QStringLiteral("Only on the Advanced page."));
    debug->addRow(new DSFormRow(QStringLiteral("Verbose logging"), std::nullopt, std::nullopt, false,
                                chooser(QStringLiteral("Off"))));
    layout->addWidget(debug);
    layout->addStretch(1);

    if (fold)
        FormFold::setFold(page, fold);
    if (highlight)
        FormFold::setHighlight(page, highlight);
    return page;
}

DSFormFold sampleFold(bool advanced)
{
    return {{QStringLiteral("Menu bar gap"), QStringLiteral("Rotate every")},
            {QStringLiteral("Diagnostics")},
            {QStringLiteral("Ears")},
            advanced};
}

QWidget *demoStrip()
{
    auto *demo = new QWidget;
    demo->setFixedSize(220, 44);
    auto *row = new QHBoxLayout(demo);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new DSIconTile(QStringLiteral("calendar"), QStringLiteral("#FF453A"), std::nullopt, 28));
    row->addWidget(new DSWrappingText(QStringLiteral("Stand-up in 5 min"), DS::Chrome::Font::row(), DS::Chrome::label(),
                                      Qt::AlignLeft | Qt::AlignVCenter));
    return demo;
}

QWidget *permissionCard(const PermissionCardState &state)
{
    auto *card = new DSPermissionCard(QStringLiteral("calendar"), QStringLiteral("#FF453A"), QStringLiteral("Calendars"),
                                      QStringLiteral("Quendle reads your calendars to count down to meetings and offer a join button."),
                                      state, QStringLiteral("Look for Quendle under Privacy & Security, then Calendars."), {},
                                      demoStrip());
    auto *root = stack({card}, false, 0, 20);
    root->layout()->setAlignment(card, Qt::AlignHCenter);
    return root;
}

void add(const QString &name, QSize size, std::function<QWidget *()> make, QColor backdrop,
         std::function<void(QWidget *)> prepare = {})
{
    snapshot::add(name, size, std::move(make), std::move(prepare), backdrop);
}
} // namespace

void registerFormsSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QColor chrome = DS::Chrome::window();

    add(QStringLiteral("forms/settings-page"), QSize(560, 560), [] { return settingsPage(std::nullopt, std::nullopt); },
        chrome);
    add(QStringLiteral("forms/settings-page-highlight"), QSize(560, 560),
        [] { return settingsPage(std::nullopt, QStringLiteral("Card size")); }, chrome);
    add(QStringLiteral("forms/settings-page-custom-hit"), QSize(560, 560),
        [] { return settingsPage(std::nullopt, QStringLiteral("Custom row")); }, chrome);
    add(QStringLiteral("forms/settings-page-ordinary"), QSize(560, 460), [] { return settingsPage(sampleFold(false), std::nullopt); },
        chrome);
    add(QStringLiteral("forms/settings-page-advanced"), QSize(560, 300), [] { return settingsPage(sampleFold(true), std::nullopt); },
        chrome);

    add(QStringLiteral("forms/one-line-help"), QSize(420, 110), [] {
        const QString help = QStringLiteral("Keeps the ") + PlatformWords::computer + QStringLiteral(" awake while a build or a download runs, then lets it sleep");
        auto *wide = new DSOneLineHelp(help, DS::Chrome::secondaryLabel());
        auto *narrow = new DSOneLineHelp(help, DS::Chrome::secondaryLabel());
        narrow->setFixedWidth(220);
        return stack({wide, narrow}, false);
    }, chrome);
    add(QStringLiteral("forms/icon-tiles"), QSize(300, 80), [] {
        return stack({new DSIconTile(QStringLiteral("bolt.fill"), QStringLiteral("#FF9F0A"), std::nullopt, 22),
                      new DSIconTile(QStringLiteral("bell.fill"), QStringLiteral("#FF453A"), std::nullopt, 32),
                      new DSIconTile(QStringLiteral("calendar"), QStringLiteral("#0A84FF"), QStringLiteral("#BF5AF2"), 40),
                      new DSIconTile(QStringLiteral("camera"), QStringLiteral("not a colour"), std::nullopt, 40)},
                     true);
    }, chrome);

    using K = PermissionCardState::Kind;
    const std::pair<const char *, PermissionCardState> states[] = {
        {"not-requested", PermissionCardState::of(K::notRequested)},
        {"granted", PermissionCardState::of(K::granted)},
        {"denied", PermissionCardState::of(K::denied)},
        {"waiting-in-settings-checking", PermissionCardState::waitingInSettings(true)},
        {"waiting", PermissionCardState::of(K::waiting)},
        {"needs-relaunch", PermissionCardState::of(K::needsRelaunch)},
    };
    for (const auto &[name, state] : states)
        add(QStringLiteral("forms/permission-card-") + QLatin1String(name), QSize(520, 470),
            [state = state] { return permissionCard(state); }, chrome);

    add(QStringLiteral("forms/clip-kinds"), QSize(520, 200), [] {
        const std::pair<ClipDisplayKind, const char *> kinds[] = {
            {ClipDisplayKind::text, "text.alignleft"}, {ClipDisplayKind::richText, "textformat"},
            {ClipDisplayKind::code, "chevron.left.forwardslash.chevron.right"}, {ClipDisplayKind::link, "link"},
            {ClipDisplayKind::image, "photo"}, {ClipDisplayKind::files, "doc"},
            {ClipDisplayKind::color, "eyedropper"}, {ClipDisplayKind::email, "envelope"}};
        auto *tiles = stack({}, true, 8, 0);
        auto *tileLayout = static_cast<QHBoxLayout *>(tiles->layout());
        for (const auto &[kind, symbol] : kinds)
            tileLayout->insertWidget(tileLayout->count() - 1, new DSKindTile(QString::fromLatin1(symbol), tint(kind), 32));
        tileLayout->insertWidget(tileLayout->count() - 1, new DSColorSwatch(DS::Color::panel, 28));
        tileLayout->insertWidget(tileLayout->count() - 1, new DSColorSwatch(DS::hex(QStringLiteral("#5E5CE6")), 28));
        auto *badges = stack({new DSKindBadge(QStringLiteral("Rich Text"), tint(ClipDisplayKind::richText)),
                              new DSKindBadge(QStringLiteral("Link"), tint(ClipDisplayKind::link)),
                              new DSCodeBadge(QStringLiteral("application/json"), DS::Color::Syntax::key, DS::Color::fillTertiary),
                              new DSCountBadge(QStringLiteral("12"))},
                             true, 8, 0);
        auto *chips = stack({new DSFilterChip(QStringLiteral("All"), std::nullopt, std::nullopt, 128, true, 24, false, {}),
                             new DSFilterChip(QStringLiteral("Links"), tint(ClipDisplayKind::link), std::nullopt, 12, false, 24, false, {}),
                             new DSFilterChip(QStringLiteral("Images"), std::nullopt, QStringLiteral("photo"), 0, false, 24, false, {}),
                             new DSFilterChip(QStringLiteral("Pinned"), std::nullopt, std::nullopt, std::nullopt, false, 24, true, {})},
                            true, 6, 0);
        return stack({tiles, badges, chips}, false, 16);
    }, panelBlack);

    add(QStringLiteral("forms/stepper-and-slider"), QSize(360, 230), [] {
        auto *steppers = stack({new DSStepper(QStringLiteral("25"), QStringLiteral("minutes"), true, true, {}, {}),
                                new DSStepper(QStringLiteral("0"), std::nullopt, false, true, {}, {})},
                               true, 24, 0);
        auto *plain = new DSSlider(0.4, 0, 1, std::nullopt, DS::Color::primary, std::nullopt, {});
        auto *hovered = new DSSlider(130, 0, 200, std::nullopt, DS::Color::ok, 100.0, {});
        hovered->setObjectName(QStringLiteral("hovered"));
        auto *empty = new DSSlider(0, 0, 1, 0.25, DS::Color::info, std::nullopt, {});
        for (DSSlider *s : {plain, hovered, empty})
            s->setFixedWidth(300);
        return stack({steppers, plain, hovered, empty}, false, 14);
    }, panelBlack, [](QWidget *root) {
        if (auto *s = root->findChild<DSSlider *>(QStringLiteral("hovered")))
            PointerSimulation::enter(s, QPointF(10, 10));
    });

    add(QStringLiteral("forms/menu-labels-and-toggle-chips"), QSize(460, 120), [] {
        auto *menus = stack({new DSMenuLabel(QStringLiteral("Sort: Size"), std::nullopt, false),
                             new DSMenuLabel(QStringLiteral("Editor"), QStringLiteral("chevron.left.forwardslash.chevron.right"), false),
                             new DSMenuLabel(QStringLiteral("Open in"), QStringLiteral("arrow.up.forward.app"), true)},
                            true, 8, 0);
        auto *toggles = stack({new DSToggleChip(QStringLiteral("Seconds"), true), new DSToggleChip(QStringLiteral("24-hour"), false)},
                              true, 8, 0);
        return stack({menus, toggles}, false, 16);
    }, panelBlack);

    for (bool targeted : {false, true})
        add(targeted ? QStringLiteral("forms/drop-zone-targeted") : QStringLiteral("forms/drop-zone"), QSize(340, 200), [targeted] {
            auto *root = new QWidget;
            auto *layout = new QVBoxLayout(root);
            layout->setContentsMargins(16, 16, 16, 16);
            layout->addWidget(new DropZone(QStringLiteral("Drop files here"),
                                           QStringLiteral("They wait on the shelf until you drag them somewhere else."), targeted));
            return root;
        }, panelBlack);

    add(QStringLiteral("forms/code-panels"), QSize(460, 260), [] {
        auto body = [](const QString &text) {
            auto *label = new DSWrappingText(text, DS::Font::code, DS::Color::primary, Qt::AlignLeft | Qt::AlignTop);
            return label;
        };
        auto *ok = new CodePanel(QStringLiteral("JSON"), ResultChip{QStringLiteral("Valid"), ResultChip::Tone::ok},
                                 DS::Color::ToolCategory::format, body(QStringLiteral("{\n  \"name\": \"quendle\",\n  \"port\": 5173\n}")));
        auto *warn = new CodePanel(QStringLiteral("Base64"), ResultChip{QStringLiteral("Padding added"), ResultChip::Tone::warn},
                                   DS::Color::ToolCategory::encode, body(QStringLiteral("cXVlbmRsZQ==")));
        auto *plain = new CodePanel(QStringLiteral("Output"), std::nullopt, DS::Color::secondary, body(QStringLiteral("42")));
        auto *root = stack({ok, warn, plain}, false, 10);
        for (QWidget *w : {static_cast<QWidget *>(ok), static_cast<QWidget *>(warn), static_cast<QWidget *>(plain)})
            root->layout()->setAlignment(w, Qt::Alignment());
        return root;
    }, panelBlack);

    // The first step asks for a permission; the last one closes with its own texts and no card.
    add(QStringLiteral("forms/onboarding-step-1"), QSize(620, 460), [] {
        auto *content = new DSPermissionCard(QStringLiteral("hand.raised"), QStringLiteral("#0A84FF"), QStringLiteral("Accessibility"),
                                             QStringLiteral("Lets Quendle notice global shortcuts."),
                                             PermissionCardState::of(PermissionCardState::Kind::info), std::nullopt, {}, nullptr);
        return new DSOnboardingStep(0, 7, QStringLiteral("Welcome to Quendle"),
                                    QStringLiteral("A companion that lives around the notch. This takes about a minute."),
                                    QStringLiteral("Continue"), true, std::nullopt,
                                    DSOnboardingStep::Actions{{}, {}, [] {}}, content);
    }, chrome);
    add(QStringLiteral("forms/onboarding-step-7"), QSize(620, 460), [] {
        // The last step only says where to go next: no card, no button of its own.
        auto *content = snapshot::label(QStringLiteral("Quendle is ready. Hover over the notch to open it."),
                                        DS::Chrome::Font::row(), DS::Chrome::secondaryLabel());
        if (auto *text = qobject_cast<DSLabel *>(content))
            text->setAlignment(Qt::AlignCenter);
        return new DSOnboardingStep(6, 7, QStringLiteral("All set"),
                                    QStringLiteral("Change anything later in Settings."), QStringLiteral("Done"), true,
                                    QStringLiteral("Back"), DSOnboardingStep::Actions{}, content);
    }, chrome);
}

} // namespace quendle
