#include "NotchModelFixture.h"

#include "WembrelCore/home/HomeWidgetKind.h"

namespace quendle {

namespace {
PanelFocusEntry widgetEntry(const QString &kind, int column, int row)
{
    PanelFocusEntry e;
    e.item = PanelFocus::Item{QStringLiteral("w.") + kind, HomeCanvas::Slot{column, row, 1, 1}};
    e.activate = [] {};
    return e;
}
} // namespace

TEST_F(NotchModelTest, EditHomeKeyWorksOnHomeOnly)
{
    open();
    model->jumpToSurface(Surface::dev);
    model->toggleHomeEditing();
    EXPECT_FALSE(model->homeEditing());
    model->jumpToSurface(Surface::home);
    model->toggleHomeEditing();
    EXPECT_TRUE(model->homeEditing());
    EXPECT_TRUE(model->homeReveal().all());
    EXPECT_TRUE(model->pins().contains(PinReasons::Reason::homeEdit));
    EXPECT_TRUE(model->machine().pinned());
    model->toggleHomeEditing();
    EXPECT_FALSE(model->homeEditing());
    EXPECT_FALSE(model->machine().pinned());
}

TEST_F(NotchModelTest, GalleryGrowsThePanelWhileEditing)
{
    open();
    settings.setValue(Keys::homeWidgets, QStringList{});
    model->setHomeGalleryOpen(true);
    EXPECT_FALSE(model->homeGalleryOpen()); // only while editing
    model->setHomeEditing();
    model->setHomeGalleryOpen(true);
    EXPECT_TRUE(model->homeGalleryOpen());
    EXPECT_TRUE(model->contentScrolls());
    model->endHomeEditing();
    EXPECT_FALSE(model->homeGalleryOpen());
    EXPECT_FALSE(model->contentScrolls());
}

TEST_F(NotchModelTest, EditKeysReorderRemoveAndResizeTheFocusedWidget)
{
    open();
    settings.setValue(Keys::homeWidgets,
                      QStringList{QStringLiteral("vitals"), QStringLiteral("focus"), QStringLiteral("shelf")});
    model->setHomeEditing();
    QList<PanelFocusEntry> entries{widgetEntry(QStringLiteral("vitals"), 0, 0), widgetEntry(QStringLiteral("focus"), 1, 0),
                                   widgetEntry(QStringLiteral("shelf"), 2, 0)};
    PanelFocusEntry done;
    done.item = PanelFocus::Item{QStringLiteral("edit.done"), HomeCanvas::Slot{3, 0, 1, 1}};
    done.activate = [] {};
    entries.append(done);
    model->setFocusEntries(entries);
    model->focus().setId(QStringLiteral("w.vitals"));

    // With the ring hidden the first key only shows it.
    model->homeEditKey(PanelFocus::Move::right, NotchModel::HomeEditAction::reorder);
    EXPECT_TRUE(model->focus().visible());
    EXPECT_EQ(settings.value(Keys::homeWidgets).first(), QStringLiteral("vitals"));

    model->homeEditKey(PanelFocus::Move::right, NotchModel::HomeEditAction::reorder);
    EXPECT_EQ(settings.value(Keys::homeWidgets),
              (QStringList{QStringLiteral("focus"), QStringLiteral("vitals"), QStringLiteral("shelf")}));
    EXPECT_EQ(model->focus().id(), QStringLiteral("w.vitals"));

    // Towards something that is not a widget: nothing.
    model->focus().setId(QStringLiteral("w.shelf"));
    model->homeEditKey(PanelFocus::Move::right, NotchModel::HomeEditAction::reorder);
    EXPECT_EQ(settings.value(Keys::homeWidgets).last(), QStringLiteral("shelf"));

    model->homeEditKey(PanelFocus::Move::next, NotchModel::HomeEditAction::resize);
    EXPECT_EQ(settings.value(Keys::homeWidgetSizes).value(QStringLiteral("shelf")), QStringLiteral("medium"));

    model->isRunning = [](const QString &id) { return id != QStringLiteral("shelf"); };
    model->homeEditKey(PanelFocus::Move::next, NotchModel::HomeEditAction::resize);
    EXPECT_EQ(settings.value(Keys::homeWidgetSizes).value(QStringLiteral("shelf")), QStringLiteral("medium"));
    model->isRunning = [](const QString &) { return true; };

    model->homeEditKey(PanelFocus::Move::next, NotchModel::HomeEditAction::remove);
    EXPECT_EQ(settings.value(Keys::homeWidgets), (QStringList{QStringLiteral("focus"), QStringLiteral("vitals")}));
    EXPECT_EQ(model->focus().id(), QStringLiteral("edit.done"));
}

TEST_F(NotchModelTest, SavingAnUnchangedArrangementWritesNothing)
{
    const qint64 revision = settings.revision();
    model->saveHomeLayout(settings.value(Keys::homeWidgets), settings.value(Keys::homeWidgetSizes));
    EXPECT_EQ(settings.revision(), revision);
}

TEST_F(NotchModelTest, FastScrollSamplesGiveNoVelocity)
{
    QStringList many;
    for (const char *kind : {"vitals", "focus", "shelf", "weather", "audio", "network", "batteries", "shortcuts",
                             "keepAwake", "worldClock", "agents"})
        many.append(QString::fromLatin1(kind));
    settings.setValue(Keys::homeWidgets, many);
    open();
    ASSERT_EQ(model->homeRows(), 3);
    model->homeScrolled(0, 200);
    // Same instant: velocity 0, so the third row reveals animated rather than at once.
    model->homeScrolled(300, 200);
    EXPECT_TRUE(model->homeReveal().revealed().contains(2));
    EXPECT_FALSE(model->homeReveal().instant().contains(2));
}

TEST_F(NotchModelTest, HomeTakesADropWhenTheShelfSitsInTheFirstTwoRows)
{
    open();
    const auto place = [&](QStringList kinds) {
        settings.setValue(Keys::homeWidgets, kinds);
        return model->homeTakesDrop();
    };
    EXPECT_TRUE(place({QStringLiteral("nowPlaying"), QStringLiteral("shelf")}));
    settings.setValue(Keys::homeWidgetSizes, QMap<QString, QString>{{QStringLiteral("nowPlaying"), QStringLiteral("large")},
                                                                  {QStringLiteral("weather"), QStringLiteral("large")}});
    EXPECT_FALSE(place({QStringLiteral("nowPlaying"), QStringLiteral("weather"), QStringLiteral("shelf")}));
    EXPECT_FALSE(place({QStringLiteral("vitals")}));
    place({QStringLiteral("shelf")});
    model->setHomeEditing();
    EXPECT_FALSE(model->homeTakesDrop());
}

} // namespace quendle
