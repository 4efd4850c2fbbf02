#include "WembrelCore/settings/SettingsSchema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quendle;

namespace {
enum Verdict { Skip, Accept, Refuse };

Verdict judge(const QString &name, const QByteArray &bytes)
{
    const auto v = SettingsSchema::validate("wembrel." + name, bytes);
    return !v ? Skip : (*v ? Accept : Refuse);
}
} // namespace

TEST(SettingsSchema, TableCoversTheImportableSettings)
{
    EXPECT_EQ(SettingsSchema::validators().size(), 186);
    EXPECT_EQ(SettingsSchema::knownModuleIDs().size(), 24);
    EXPECT_EQ(SettingsSchema::knownAlertKinds().size(), 64);
    for (const char *neverImported : {"general.launchAtLogin", "onboarding.progress", "reports.crashSeen", "ai.restart.boot"})
        EXPECT_FALSE(SettingsSchema::validators().contains(QString("wembrel.") + neverImported)) << neverImported;
}

TEST(SettingsSchema, ValueChecks)
{
    const QByteArray longPath = "\"/" + QByteArray(1024, 'a') + "\"";
    const auto rules = [](const QByteArray &ids) {
        return "{\"agents\":true,\"apps\":true,\"appBundleIDs\":" + ids + ",\"power\":false,\"display\":false}";
    };
    const auto rule = [](const QByteArray &match) {
        return "[{\"kind\":\"build\",\"match\":\"" + match + "\",\"minCPU\":5}]";
    };
    const auto audio = [](const QByteArray &name) {
        return "{\"lowerOnHeadphonesOff\":true,\"headphonesOffPercent\":10,\"keepMic\":true,"
               "\"keptMicUID\":null,\"keptMicName\":\"" + name + "\",\"showMutedEar\":false}";
    };
    const struct {
        const char *name;
        QByteArray bytes;
        Verdict expected;
    } cases[] = {
        {"general.haptics", "true", Accept},
        {"general.haptics", "1", Refuse},
        {"general.haptics", "tru", Refuse},
        {"aiLimits.claudeOAuth", "false", Accept},
        {"aiLimits.claudeOAuth", "true", Refuse},
        {"git.trusted", "[]", Accept},
        {"git.trusted", "[\"\\/Users\\/me\\/repo\"]", Refuse},
        {"notch.earWidth", "\"wide\"", Accept},
        {"notch.earWidth", "\"Wide\"", Refuse},
        {"pet.voice.speaking", "\"babble\"", Accept},
        {"away.afterUnlock", "\"keepOn\"", Accept},
        {"away.afterUnlock", "\"later\"", Refuse},
        {"general.hoverDelayMs", "1000", Accept},
        {"general.hoverDelayMs", "1001", Refuse},
        {"general.hoverDelayMs", "150.5", Refuse},
        {"pet.voice.speed", "0.7", Accept},
        {"pet.voice.speed", "1.41", Refuse},
        {"vitals.diskFreeGB", "20", Accept},
        {"vitals.diskFreeGB", "25", Refuse},
        {"events.quietUntil", "792000000.5", Accept},
        {"hotkey.notch", "{\"keyCode\":45,\"modifiers\":3}", Accept},
        {"hotkey.notch", "{\"keyCode\":45,\"modifiers\":4}", Refuse},
        {"hotkey.notch", "null", Refuse},
        {"hotkey.cleaning", "null", Accept},
        {"pet.chat.provider", "\"auto\"", Accept},
        {"pet.chat.provider", "\"ollama\"", Accept},
        {"pet.chat.provider", "\"gpt\"", Refuse},
        {"projects.terminal", "\"ghostty\"", Accept},
        {"projects.terminal", "\"vscode\"", Refuse},
        {"pet.name", "\"\"", Accept},
        {"integrations.exportsFolder", "\"~\\/Movies\"", Accept},
        {"integrations.exportsFolder", "\"Movies\"", Refuse},
        {"integrations.exportsFolder", "\"\\/etc\\/cron.d\"", Refuse},
        {"integrations.exportsFolder", "\"~\\/..\\/..\\/etc\"", Refuse},
        {"integrations.exportsFolder", "\"" + QDir::homePath().toUtf8().replace("/", "\\/") + "\\/..\\/x\"", Refuse},
        {"integrations.exportsFolder", "\"" + QDir::homePath().toUtf8().replace("/", "\\/") + "\\/Movies\"", Accept},
        {"integrations.exportsFolder", longPath, Refuse},
        {"onboarding.completedVersion", "null", Accept},
        {"ai.limitThresholds", "[75,90]", Accept},
        {"ai.limitThresholds", "[90,75]", Refuse},
        {"ai.limitThresholds", "[75,75]", Refuse},
        {"ai.limitThresholds", "[49,90]", Refuse},
        {"ai.limitThresholds", "[75,100]", Refuse},
        {"ai.limitThresholds", "[75]", Refuse},
        {"notch.dockOrder", "[]", Accept},
        {"notch.dockOrder", "[\"home\",\"dev\",\"stash\",\"focus\",\"system\",\"home\"]", Refuse},
        {"notch.dockOrder", "[\"settings\"]", Refuse},
        {"toolbox.recent", "[\"json\",\"json\"]", Refuse},
        {"toolbox.recent", "[\"json\",\"jwt\",\"url\",\"uuid\"]", Accept},
        {"ai.agents", "[\"codex\",\"codex\",\"cursor\",\"claudeCode\",\"codex\"]", Accept},
        {"ai.agents", "[\"gemini\"]", Refuse},
        {"devServers.watchedPorts", "[3000,65535]", Accept},
        {"devServers.watchedPorts", "[0]", Refuse},
        {"weather.place", "null", Accept},
        {"weather.place", "{\"name\":\"Oslo\",\"latitude\":59.9,\"longitude\":10.7}", Accept},
        {"weather.place", "{\"name\":\"Nowhere\",\"latitude\":90.5,\"longitude\":0}", Refuse},
        {"worldClock.zones", "[{\"label\":\"Tokyo\",\"tzID\":\"Asia\\/Tokyo\"}]", Accept},
        {"worldClock.zones", "[{\"label\":\"Atlantis\",\"tzID\":\"Ocean\\/Atlantis\"}]", Refuse},
        {"home.widgetSizes", "{\"vitals\":\"large\"}", Accept},
        {"home.widgetSizes", "{\"vitals\":\"huge\"}", Refuse},
        {"timers.hydration", "{\"intervalMinutes\":45,\"startHour\":18,\"endHour\":9}", Refuse},
        {"keepAwake.customRules", "[{\"kind\":\"custom\",\"match\":\"cargo build\",\"minCPU\":20}]", Accept},
        {"keepAwake.customRules", "[{\"kind\":\"custom\",\"match\":\" \\t\",\"minCPU\":20}]", Refuse},
        {"keepAwake.customRules", "[{\"kind\":\"custom\",\"match\":\"x\",\"minCPU\":101}]", Refuse},
        {"keepAwake.guardrails", "{\"batteryFloor\":101,\"onlyWhileCharging\":false}", Refuse},
        {"keepAwake.rules",
         "{\"agents\":true,\"apps\":true,\"appBundleIDs\":[\"com.example.app\"],\"power\":false,\"display\":false}", Accept},
        {"keepAwake.rules",
         "{\"agents\":true,\"apps\":true,\"appBundleIDs\":[\".bad.\"],\"power\":false,\"display\":false}", Refuse},
        {"audio.rules",
         "{\"lowerOnHeadphonesOff\":true,\"headphonesOffPercent\":25,\"keepMic\":false,\"showMutedEar\":true}", Accept},
        {"audio.rules",
         "{\"lowerOnHeadphonesOff\":true,\"headphonesOffPercent\":30,\"keepMic\":false,\"showMutedEar\":true}", Refuse},
        {"ai.priceOverrides", "{\"opus\":{\"input\":15,\"output\":75,\"cacheReadMultiplier\":0.1}}", Accept},
        {"ai.priceOverrides", "{\"opus\":{\"input\":15,\"output\":75,\"cacheReadMultiplier\":1.5}}", Refuse},
        {"keepAwake.rules", rules("[\"com.a.b\",\"com.a.b\"]"), Refuse},
        {"keepAwake.rules", rules("[\"com.a b\"]"), Refuse},
        {"keepAwake.rules", rules("[\"a.\"]"), Refuse},
        {"keepAwake.customRules", rule(QByteArray(100, 'm')), Accept},
        {"keepAwake.customRules", rule(QByteArray(101, 'm')), Refuse},
        {"keepAwake.customRules", rule("make\\u0007"), Refuse}, // an escaped control character
        {"keepAwake.customRules", rule("make\\\\u0007"), Accept}, // a backslash, then text
        {"keepAwake.customRules", "[{\"kind\":\"robot\",\"match\":\"x\",\"minCPU\":5}]", Refuse},
        {"audio.rules", audio(QByteArray(200, 'n')), Accept},
        {"audio.rules", audio(QByteArray(201, 'n')), Refuse},
        {"general.launchAtLogin", "true", Skip},
    };
    for (const auto &c : cases)
        EXPECT_EQ(judge(c.name, c.bytes), c.expected) << c.name << " " << c.bytes.toStdString();
}

TEST(SettingsSchema, KeyFamilies)
{
    const struct {
        const char *name;
        QByteArray bytes;
        Verdict expected;
    } cases[] = {
        {"alert.ai.finished.durationSec", "30", Accept},
        {"alert.ai.finished.durationSec", "31", Refuse},
        {"alert.ai.finished.rateLimitSec", "0", Accept},
        {"alert.pet.chatAnswer.enabled", "false", Accept},
        {"alert.ai.finished.style", "\"ear\"", Accept},
        {"alert.ai.finished.style", "\"toast\"", Refuse},
        {"alert.timers.hydrate.petRoute", "\"both\"", Accept},
        {"alert.network.online.petRoute", "\"both\"", Skip},
        {"alert.unknown.kind.enabled", "true", Skip},
        {"alert.ai.finished.colour", "true", Skip},
        {"module.clipboard.enabled", "true", Accept},
        {"module.clipboard.tab", "\"x\"", Refuse},
        {"module.notch.enabled", "true", Skip},
        {"ears.copied.open", "false", Accept},
        {"ears.copied.close", "false", Skip},
        {"ears.pasted.open", "false", Skip},
        {"away.forward.ai.stuck", "true", Accept},
        {"away.forward.ai.stuck", "1", Refuse},
        {"away.forward.ai.working", "true", Skip},
        {"ai.finished", "true", Skip},
    };
    for (const auto &c : cases)
        EXPECT_EQ(judge(c.name, c.bytes), c.expected) << c.name << " " << c.bytes.toStdString();
    EXPECT_FALSE(SettingsSchema::validate("other.alert.ai.finished.enabled", "true"));
}

// A folder inside the home that is a link to elsewhere is outside too.
TEST(SettingsSchema, ExportsFolderThroughALinkOutOfHomeIsRefused)
{
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), home.filePath("Exports")));
    ASSERT_TRUE(QDir(home.path()).mkdir("Movies"));
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const auto verdict = [](const QByteArray &bytes) { return judge("integrations.exportsFolder", bytes) == Accept; };
    const bool viaLink = verdict("\"~\\/Exports\"");
    const bool plain = verdict("\"~\\/Movies\"");
    const bool notYetMade = verdict("\"~\\/Later\\/Exports\"");
    const bool notYetMadeViaLink = verdict("\"~\\/Exports\\/Later\\/More\"");
    qputenv("HOME", saved);
    EXPECT_FALSE(viaLink);
    EXPECT_TRUE(plain);
    EXPECT_TRUE(notYetMade);
    EXPECT_FALSE(notYetMadeViaLink) << "a folder made later under the link lands outside the home";
}
