#include "Wembrel/app/ClosureMenuItem.h"
#include "Wembrel/app/MenuBarController.h"
#include "Wembrel/app/ServiceSnapshots.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"
#include "DesignSystem/tokens/DSFont.h"

#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

using namespace quendle;

namespace {

struct Calls {
    int open = 0;
    int setup = 0;
    QList<bool> pauses;
    bool quiet = false;
    int quietToggles = 0;
    int quits = 0;

    MenuBarModel model()
    {
        MenuBarModel m;
        m.openControlCenter = [this] { ++open; };
        m.openSetup = [this] { ++setup; };
        m.togglePause = [this](bool paused) { pauses.append(paused); };
        m.quiet = [this] { return quiet; };
        m.toggleQuiet = [this] { ++quietToggles; };
        m.quit = [this] { ++quits; };
        return m;
    }
};

// What the menu shows: "&&" is a plain ampersand, a lone "&" marks a mnemonic.
QString shown(const QAction *action)
{
    QString text = action->text();
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

QStringList titles(const QMenu *menu)
{
    QStringList out;
    for (const QAction *action : menu->actions())
        out.append(action->isSeparator() ? QStringLiteral("—") : shown(action));
    return out;
}

QAction *entry(const QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && shown(action) == title)
            return action;
    }
    return nullptr;
}

} // namespace

TEST(MenuBarController, MenuEntriesRunTheirClosures)
{
    Calls calls;
    MenuBarController controller(calls.model(), false);
    const QMenu *menu = controller.menu();
    EXPECT_EQ(titles(menu), (QStringList{"Open Quendle…", "Setup & permissions…", "Pause notch", "Quiet mode", "—",
                                         "Quit Quendle"}));
    // A tray menu cannot honour shortcuts, so it shows none.
    for (const QAction *action : menu->actions())
        EXPECT_TRUE(action->shortcut().isEmpty()) << qPrintable(action->text());

    entry(menu, "Open Quendle…")->trigger();
    entry(menu, "Setup & permissions…")->trigger();
    entry(menu, "Quiet mode")->trigger();
    entry(menu, "Quit Quendle")->trigger();
    EXPECT_EQ(calls.open, 1);
    EXPECT_EQ(calls.setup, 1);
    EXPECT_EQ(calls.quietToggles, 1);
    EXPECT_EQ(calls.quits, 1);
}

TEST(MenuBarController, PauseFlipsAndRebuildsTheMenu)
{
    Calls calls;
    MenuBarController controller(calls.model(), false);
    entry(controller.menu(), "Pause notch")->trigger();
    EXPECT_TRUE(controller.paused());
    EXPECT_NE(entry(controller.menu(), "Resume notch"), nullptr);
    entry(controller.menu(), "Resume notch")->trigger();
    EXPECT_NE(entry(controller.menu(), "Pause notch"), nullptr);
    EXPECT_EQ(calls.pauses, (QList<bool>{true, false}));
}

TEST(MenuBarController, QuietCheckMarkFollowsQuietModeWhenTheMenuOpens)
{
    Calls calls;
    MenuBarController controller(calls.model(), false);
    QAction *quiet = entry(controller.menu(), "Quiet mode");
    EXPECT_TRUE(quiet->isCheckable());
    EXPECT_FALSE(quiet->isChecked());
    // Switched elsewhere (hot key, palette, link) while the menu was closed.
    calls.quiet = true;
    emit controller.menu()->aboutToShow();
    EXPECT_TRUE(quiet->isChecked());
    // A rebuild reads it too.
    controller.choose(MenuBarModel::Action::pause);
    EXPECT_TRUE(entry(controller.menu(), "Quiet mode")->isChecked());
}

TEST(MenuBarController, TheMenuUsesTheDesignSystemsColoursFontAndCheckMark)
{
    Calls calls;
    MenuBarController controller(calls.model(), false);
    QMenu *menu = controller.menu();
    EXPECT_EQ(menu->font(), QFont(DS::Font::body));
    // Dark like the notch, whatever the desktop's palette: light text on a dark surface.
    EXPECT_LT(menu->palette().color(QPalette::Window).lightnessF(), 0.2);
    EXPECT_GT(menu->palette().color(QPalette::WindowText).lightnessF(), 0.9);
    QImage shot(menu->sizeHint(), QImage::Format_ARGB32_Premultiplied);
    menu->render(&shot);
    EXPECT_LT(qGray(shot.pixel(shot.width() - 4, shot.height() / 2)), 60);
    // A checkable entry that is off shows no box; one that is on shows the mark.
    auto drawn = [menu](QStyle::State state) {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOption option;
        option.initFrom(menu);
        option.rect = image.rect();
        option.state = state | QStyle::State_Enabled;
        menu->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, menu);
        painter.end();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        return inked;
    };
    EXPECT_EQ(drawn(QStyle::State_Off), 0);
    EXPECT_GT(drawn(QStyle::State_On), 4);
}

TEST(MenuBarController, IconCutsTheDotAndBarsOutOfThePill)
{
    const QImage &icon = MenuBarController::iconImage();
    EXPECT_EQ(icon.size(), QSize(22, 16));
    EXPECT_EQ(&icon, &MenuBarController::iconImage());
    EXPECT_EQ(qAlpha(icon.pixel(3, 8)), 255); // body
    EXPECT_EQ(qAlpha(icon.pixel(6, 8)), 0);   // dot
    EXPECT_LT(qAlpha(icon.pixel(14, 8)), 160); // middle bar, thinner than a pixel
    EXPECT_EQ(qAlpha(icon.pixel(11, 1)), 0);  // above the pill
    EXPECT_EQ(qGray(icon.pixel(3, 8)), 0);
}

TEST(ClosureMenuItem, RunsItsClosureOncePerChoiceAndKeepsItsState)
{
    auto state = std::make_shared<int>(0);
    std::weak_ptr<int> watch = state;
    {
        QMenu menu;
        auto *item = new ClosureMenuItem("Count", QKeySequence(), [state] { ++*state; }, &menu);
        menu.addAction(item);
        state.reset();
        EXPECT_FALSE(watch.expired());
        item->trigger();
        item->trigger();
        EXPECT_EQ(*watch.lock(), 2);
    }
    EXPECT_TRUE(watch.expired());
}

TEST(MenuBarController, SnapshotsAreInTheCatalogue)
{
    registerServiceSnapshots();
    EXPECT_EQ(SnapshotCatalogue::writeAll(QUENDLE_SNAPSHOT_DIR, "services/"), 2);
}
