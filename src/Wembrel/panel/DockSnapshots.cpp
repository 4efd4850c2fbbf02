#include "Wembrel/panel/DockSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/panel/AdaptiveSections.h"
#include "Wembrel/panel/DockEditorView.h"
#include "Wembrel/panel/DockView.h"
#include "Wembrel/panel/ShortcutCard.h"
#include "WembrelCore/foundation/PlatformWords.h"
#include "WembrelCore/notch/NotchKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QMenu>
#include <QVBoxLayout>

namespace quendle {

namespace {

// A settings store and notch model that live as long as the snapshot's view.
struct DockSnapshotDesk : QObject {
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    DockSnapshotDesk() { model.animationsEnabled = false; }
};

struct DockSnapshotState {
    QStringList overflow;
    QStringList hidden;
    Surface surface = Surface::home;
    std::optional<QString> detail;
    bool overflowOpen = false;
    int unread = 0;
    std::optional<QString> update;
};

QWidget *dockSnapshotView(const DockSnapshotState &state)
{
    auto *root = new QWidget;
    auto *desk = new DockSnapshotDesk;
    desk->setParent(root);
    desk->settings.setValue(Keys::dockOverflow, state.overflow);
    desk->settings.setValue(Keys::dockHidden, state.hidden);
    desk->model.showSurface(state.surface);
    desk->model.settleNavigation();
    if (state.detail)
        desk->model.openDetail(*state.detail);
    desk->model.settleNavigation();
    desk->model.setOverflowOpen(state.overflowOpen);
    DockServices services;
    const int unread = state.unread;
    const auto update = state.update;
    services.unread = [unread] { return unread; };
    services.updateVersion = [update] { return update; };
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(new DockView(desk->model, services), 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch(1);
    return root;
}

void addDockSnapshot(const QString &name, QSize size, std::function<QWidget *()> make)
{
    SnapshotEntry entry;
    entry.name = QStringLiteral("panel/") + name;
    entry.size = size;
    entry.make = std::move(make);
    SnapshotCatalogue::add(entry);
}

QList<ShortcutGuide::Resolved> dockSnapshotSections()
{
    using R = ShortcutGuide::Resolved;
    return {
        R{QStringLiteral("In the notch"),
          {R::Line{QStringLiteral("Switch surfaces"), {PlatformWords::keys(QStringLiteral("⌘1–5"))}},
           R::Line{QStringLiteral("Move focus"), {QStringLiteral("⇥"), QStringLiteral("←"), QStringLiteral("→")}},
           R::Line{QStringLiteral("Close"), {QStringLiteral("esc")}}},
          std::nullopt},
        R{QStringLiteral("Anywhere"),
          {R::Line{QStringLiteral("Open the notch"), {PlatformWords::keys(QStringLiteral("⌃⌥N"))}},
           R::Line{QStringLiteral("Command palette"), {PlatformWords::keys(QStringLiteral("⌥Space"))}}},
          QStringLiteral("after ") + PlatformWords::keys(QStringLiteral("⌃⌥N"))},
    };
}

QWidget *shortcutCardSnapshot(double height)
{
    auto *root = new QWidget;
    auto *desk = new DockSnapshotDesk;
    desk->setParent(root);
    const auto sections = dockSnapshotSections();
    const double full = ShortcutCardMetrics::height({3, 2});
    auto *card = new ShortcutCardView(ShortcutGuide::Context::home(), sections, std::min(height, full), full, 60,
                                      desk->model, {}, root);
    card->move(20, 20);
    return root;
}

QWidget *shortcutButtonsSnapshot(bool open)
{
    auto *root = new QWidget;
    auto *desk = new DockSnapshotDesk;
    desk->setParent(root);
    if (open) {
        desk->model.send(NotchEvent::click());
        desk->model.toggleShortcutCard();
    }

    auto *layout = new QHBoxLayout(root);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(new ShortcutCardButton(desk->model, ShortcutCardButton::Style::inlineIcon, std::nullopt));
    layout->addWidget(new ShortcutCardButton(desk->model, ShortcutCardButton::Style::circle, std::nullopt));
    layout->addStretch(1);
    return root;
}

} // namespace

void registerDockSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList devStash{QStringLiteral("dev"), QStringLiteral("stash")};

    addDockSnapshot(QStringLiteral("dock"), QSize(480, 80), [] { return dockSnapshotView({}); });
    addDockSnapshot(QStringLiteral("dock-overflow"), QSize(480, 130), [devStash] {
        DockSnapshotState s;
        s.overflow = devStash;
        s.surface = Surface::dev;
        s.overflowOpen = true;
        s.unread = 3;
        s.update = QStringLiteral("1.2.0");
        return dockSnapshotView(s);
    });
    addDockSnapshot(QStringLiteral("dock-overflow-closed"), QSize(480, 80), [devStash] {
        DockSnapshotState s;
        s.overflow = devStash;
        s.surface = Surface::stash;
        return dockSnapshotView(s);
    });
    addDockSnapshot(QStringLiteral("dock-inbox-open"), QSize(480, 80), [] {
        DockSnapshotState s;
        s.detail = QStringLiteral("inbox");
        s.unread = 2;
        return dockSnapshotView(s);
    });
    addDockSnapshot(QStringLiteral("dock-editor"), QSize(560, 330), [] {
        auto *root = new QWidget;
        auto *desk = new DockSnapshotDesk;
        desk->setParent(root);
        desk->settings.setValue(Keys::dockOverflow, QStringList{QStringLiteral("stash")});
        desk->settings.setValue(Keys::dockHidden, QStringList{QStringLiteral("system")});
        auto *layout = new QVBoxLayout(root);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(new DockEditorView(desk->model));
        // The keyboard ring on one row.
        desk->model.focus().setId(QStringLiteral("dockEditor.stash"));
        desk->model.focus().setVisible(true);
        return root;
    });
    addDockSnapshot(QStringLiteral("dock-menu"), QSize(220, 200), [] {
        auto *root = new QWidget;
        auto *desk = new DockSnapshotDesk;
        desk->setParent(root);
        auto *dock = new DockView(desk->model, {}, root);
        QMenu *menu = dock->menuFor(Surface::dev, root);
        dock->hide();
        menu->setWindowFlags(Qt::Widget);
        auto *layout = new QVBoxLayout(root);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(menu);
        return root;
    });
    addDockSnapshot(QStringLiteral("shortcut-card"), QSize(360, 320), [] { return shortcutCardSnapshot(1000); });
    addDockSnapshot(QStringLiteral("shortcut-card-cut"), QSize(360, 240), [] { return shortcutCardSnapshot(200); });
    addDockSnapshot(QStringLiteral("shortcut-buttons"), QSize(160, 60), [] { return shortcutButtonsSnapshot(false); });
    addDockSnapshot(QStringLiteral("shortcut-buttons-open"), QSize(160, 60), [] { return shortcutButtonsSnapshot(true); });
    addDockSnapshot(QStringLiteral("adaptive-pills"), QSize(300, 140), [] {
        auto *root = new QWidget;
        auto *desk = new DockSnapshotDesk;
        desk->setParent(root);
        using P = AdaptiveFlatLayout::Pill;
        auto *layout = new QVBoxLayout(root);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->setSpacing(8);
        const QList<P> pills{P::more(3), P::lessCapped(2), P::less(), P::moreCaption(4)};
        for (const P &p : pills)
            layout->addWidget(new AdaptivePillRow(desk->model, p, AdaptiveListID::heavyNow, {}, std::nullopt,
                                                  std::nullopt));
        layout->addStretch(1);
        return root;
    });
}

} // namespace quendle
