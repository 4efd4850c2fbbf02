#include "NotchModelFixture.h"

namespace quendle {

namespace {

struct Log {
    QStringList calls;
};

QList<PanelFocusEntry> rows(const QStringList &ids, Log &log, const QSet<QString> &removable = {})
{
    QList<PanelFocusEntry> out;
    const QList<PanelFocus::Item> items = PanelFocus::list(ids, 0);
    for (const PanelFocus::Item &item : items) {
        PanelFocusEntry e;
        e.item = item;
        const QString id = item.id;
        e.activate = [&log, id] { log.calls << id; };
        e.primary = [&log, id] { log.calls << QStringLiteral("primary ") + id; };
        if (removable.contains(id))
            e.remove = [&log, id] { log.calls << QStringLiteral("delete ") + id; };
        out.append(e);
    }
    return out;
}

} // namespace

TEST_F(NotchModelTest, FirstEntryOfARepeatedIdWinsAndActivationShowsTheRingFirst)
{
    open();
    Log log;
    QList<PanelFocusEntry> entries = rows({QStringLiteral("a"), QStringLiteral("b")}, log);
    PanelFocusEntry twin = entries.first();
    twin.activate = [&log] { log.calls << QStringLiteral("twin"); };
    entries.append(twin);
    model->setFocusEntries(entries);
    EXPECT_EQ(model->focusEntries().size(), 2);

    model->focus().setId(QStringLiteral("a"));
    model->activateFocus();
    EXPECT_TRUE(model->focus().visible());
    EXPECT_TRUE(log.calls.isEmpty());
    model->activateFocus();
    model->activateFocus(true);
    EXPECT_EQ(log.calls, (QStringList{QStringLiteral("a"), QStringLiteral("primary a")}));

    // A focused id the new screen lacks is dropped; a visible ring lands on the first item.
    model->setFocusEntries(rows({QStringLiteral("x"), QStringLiteral("y")}, log));
    EXPECT_EQ(model->focus().id(), QStringLiteral("x"));
}

TEST_F(NotchModelTest, DeletingMovesTheFocusToANeighbourOrToNothing)
{
    open();
    Log log;
    model->setFocusEntries(rows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, log,
                                {QStringLiteral("a"), QStringLiteral("c")}));
    model->showFocus();
    model->focus().setId(QStringLiteral("c"));
    EXPECT_TRUE(model->focusedDeletable());
    model->deleteFocused();
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("delete c")});
    EXPECT_EQ(model->focus().id(), QStringLiteral("a"));

    model->setFocusEntries(rows({QStringLiteral("a")}, log, {QStringLiteral("a")}));
    model->deleteFocused();
    EXPECT_FALSE(model->focus().id());
}

TEST_F(NotchModelTest, BackwardMoveFromTheFirstItemFollowsTheListEndForOneSecond)
{
    open();
    Log log;
    int scrolls = 0;
    QObject::connect(&model->focus(), &PanelFocusState::scrollToEnd, model.get(), [&] { ++scrolls; });
    model->setFocusEntries(rows({QStringLiteral("a"), QStringLiteral("b")}, log));
    model->showFocus();
    model->moveFocus(PanelFocus::Move::previous);
    EXPECT_EQ(model->focus().id(), QStringLiteral("b"));
    EXPECT_EQ(scrolls, 1);

    scheduler.advance(0.5);
    model->setFocusEntries(rows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, log));
    EXPECT_EQ(model->focus().id(), QStringLiteral("c"));
    scheduler.advance(0.6);
    model->setFocusEntries(rows({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, log));
    EXPECT_EQ(model->focus().id(), QStringLiteral("c"));
}

TEST_F(NotchModelTest, LeftAtTheEdgeGoesBackInsideTheSection)
{
    open();
    model->jumpToSurface(Surface::dev);
    Log log;
    model->setFocusEntries(rows({QStringLiteral("a")}, log));
    int backs = 0;
    model->inlineBack = [&] { return ++backs, true; };
    model->showFocus();
    model->moveFocus(PanelFocus::Move::left);
    EXPECT_EQ(backs, 1);

    int pages = 0;
    model->inlinePage = [&](int step) { return pages += step, true; };
    model->moveFocus(PanelFocus::Move::right);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(backs, 1);
}

TEST_F(NotchModelTest, SectionKeysReachOnlyTheShownSectionsHandler)
{
    QList<NotchModel::SectionKey> seen;
    model->sectionKeys.insert(SurfaceSection::code, [&](const NotchModel::SectionKey &key) {
        seen.append(key);
        return true;
    });
    EXPECT_FALSE(model->handleSectionKey(QStringLiteral("j"), false, false)); // closed
    open();
    model->jumpToSurface(Surface::dev, SurfaceSection::runtime);
    EXPECT_FALSE(model->handleSectionKey(QStringLiteral("j"), false, false));
    model->jumpToSurface(Surface::dev, SurfaceSection::code);
    EXPECT_TRUE(model->handleSectionKey(QStringLiteral("j"), true, false));
    EXPECT_EQ(seen, (QList<NotchModel::SectionKey>{{QStringLiteral("j"), true, false}}));
}

TEST_F(NotchModelTest, KeyboardSessionOpensPinsAndShowsTheRing)
{
    Log log;
    model->setFocusEntries(rows({QStringLiteral("a")}, log));
    model->beginKeyboardSession();
    EXPECT_EQ(model->presentation(), NotchPresentation::expanded);
    EXPECT_TRUE(model->pins().contains(PinReasons::Reason::keyboard));
    EXPECT_TRUE(notchKeyboardActive.load());
    EXPECT_EQ(model->focus().id(), QStringLiteral("a"));
    model->endKeyboardSession();
    EXPECT_FALSE(model->focus().visible());
    EXPECT_FALSE(notchKeyboardActive.load());
    EXPECT_FALSE(model->pins().isPinned());
}

TEST_F(NotchModelTest, DockMovesStoreTheOrderAndLeaveAHiddenSurface)
{
    open();
    model->moveDockSurface(Surface::stash, -1);
    EXPECT_EQ(model->dockLayout().visible().mid(0, 3),
              (QList<Surface>{Surface::home, Surface::stash, Surface::dev}));
    const qint64 revision = settings.revision();
    model->moveDockSurface(Surface::home, 1); // Home stays first: nothing written
    EXPECT_EQ(settings.revision(), revision);
    model->resetDock();
    EXPECT_EQ(model->dockLayout(), DockLayout());
}

} // namespace quendle
