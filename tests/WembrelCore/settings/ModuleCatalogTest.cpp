#include "WembrelCore/settings/ModuleCatalog.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {
QStringList ids(const QList<ModuleDescriptor> &modules)
{
    QStringList out;
    for (const auto &m : modules)
        out.append(m.id);
    return out;
}
} // namespace

TEST(ModuleCatalog, TableHoldsTheModulesInCatalogueOrder)
{
    EXPECT_EQ(ids(ModuleCatalog::all()),
              (QStringList{"home", "devServers", "docker", "git", "projects", "ai", "brew", "toolbox", "clipboard",
                           "shelf", "notes", "capture", "media", "calendar", "weather", "worldClock", "timers",
                           "messages", "camera", "vitals", "network", "disk", "audio", "keepAwake"}));
    int kinds = 0;
    QStringList withoutKinds;
    for (const auto &m : ModuleCatalog::all()) {
        kinds += int(m.alertKinds.size());
        if (m.alertKinds.isEmpty())
            withoutKinds.append(m.id);
        EXPECT_TRUE(m.accentHex.size() == 7 && m.accentHex.startsWith('#')) << m.id.toStdString();
    }
    EXPECT_EQ(kinds, 61);
    EXPECT_EQ(withoutKinds, (QStringList{"home", "notes", "capture", "media", "weather", "worldClock", "camera"}));

    const auto keepAwake = ModuleCatalog::descriptor("keepAwake");
    ASSERT_TRUE(keepAwake);
    EXPECT_EQ(keepAwake->summary,
              QString::fromUtf8("Keep your computer awake for AI agents and builds \u2014 even with the lid closed."));
    EXPECT_EQ(keepAwake->stage, 1);
    EXPECT_EQ(ModuleCatalog::descriptor("clipboard")->summary,
              QString::fromUtf8("Searchable history; pinned items and snippets under Saved. Ctrl+Shift+V palette."));
    EXPECT_EQ(ModuleCatalog::alertKind("shelf.needsFinder")->title, QString::fromUtf8("Couldn\u2019t reach the file manager"));
}

TEST(ModuleCatalog, LookupsAreExactAndFirstMatch)
{
    EXPECT_EQ(ModuleCatalog::descriptor("home"), ModuleCatalog::all().first());
    EXPECT_FALSE(ModuleCatalog::descriptor("Home"));
    EXPECT_FALSE(ModuleCatalog::descriptor(""));

    const auto chat = ModuleCatalog::alertKind("pet.chatAnswer");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->title, "Chat answer ready");
    EXPECT_EQ(*chat, ModuleCatalog::petChatAnswer());
    EXPECT_EQ(ModuleCatalog::alertKind("ai.finished")->title, "Agent finished");
    EXPECT_FALSE(ModuleCatalog::alertKind("ai"));
}

TEST(ModuleCatalog, FallbackDescribesUnknownIds)
{
    const ModuleDescriptor expected{"notch", "notch", "questionmark.square", ModuleGroup::system, "", "#8E8E93", {}, true, 0};
    EXPECT_EQ(ModuleCatalog::fallback("notch"), expected);
}

TEST(ModuleCatalog, GroupsAndDefaults)
{
    EXPECT_EQ(ids(ModuleCatalog::modules(ModuleGroup::home)), QStringList{"home"});
    EXPECT_EQ(ids(ModuleCatalog::modules(ModuleGroup::life)),
              (QStringList{"media", "calendar", "weather", "worldClock", "timers", "messages", "camera"}));
    EXPECT_EQ(ids(ModuleCatalog::modules(ModuleGroup::system)).last(), "keepAwake");

    QStringList off, kindsOff, noEars, notify;
    for (const auto &m : ModuleCatalog::all()) {
        if (!m.defaultEnabled)
            off.append(m.id);
        for (const auto &k : m.alertKinds) {
            if (!k.defaultOn)
                kindsOff.append(k.id);
            if (!k.defaultEars)
                noEars.append(k.id);
            if (k.defaultNotify)
                notify.append(k.id);
        }
    }
    EXPECT_EQ(off, (QStringList{"clipboard", "weather", "messages", "camera"}));
    EXPECT_EQ(kindsOff, (QStringList{"devServers.up", "git.ciPass", "git.ciFail", "git.review", "brew.outdated"}));
    EXPECT_EQ(noEars, QStringList{"calendar.reminder"});
    EXPECT_EQ(notify, (QStringList{"vitals.hot", "vitals.diskFull"}));
}

TEST(ModuleCatalog, GroupRawValues)
{
    EXPECT_FALSE(enumFromName<ModuleGroup>(u"Life"));
    ASSERT_EQ(enumFromName<ModuleGroup>(u"life"), ModuleGroup::life);
    EXPECT_EQ(ModuleGroups::title(ModuleGroup::life), "Life");
    EXPECT_EQ(ModuleGroups::symbol(ModuleGroup::dev), "chevron.left.forwardslash.chevron.right");
}

TEST(ModuleCatalog, ReturnedDescriptorsAreCopies)
{
    auto copy = *ModuleCatalog::descriptor("ai");
    copy.title = "changed";
    copy.alertKinds.clear();
    EXPECT_EQ(ModuleCatalog::descriptor("ai")->title, "AI Agents");
    EXPECT_EQ(ModuleCatalog::descriptor("ai")->alertKinds.size(), 10);
}
