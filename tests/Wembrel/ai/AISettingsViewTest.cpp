#include "Wembrel/ai/AISettingsView.h"

#include "WembrelCore/agents/AISettingsRules.h"
#include "WembrelCore/agents/AgentKeys.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"
#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace quendle;

namespace {

AISettingsContext settingsContext(const QString &home)
{
    AISettingsContext c;
    c.home = home;
    c.helperPath = "/opt/q/wembrel-statusline";
    c.executable = "/opt/q/quendle";
    c.confirmInstall = [](const QString &, const QString &) { return true; };
    return c;
}

} // namespace

TEST(UsageLimitsSection, PollTurnsOnOnlyThroughTheDisclosure)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    UsageLimitsSection section(settings, nullptr, settingsContext("/home/u"));
    EXPECT_FALSE(settings.value(Keys::aiLimitsClaudeOAuth));
    EXPECT_FALSE(section.oauthDisclosure());
    EXPECT_FALSE(section.findChild<QWidget *>("pollNote"));

    section.setPollSwitch(true); // shows the disclosure, writes nothing
    EXPECT_TRUE(section.oauthDisclosure());
    EXPECT_FALSE(settings.value(Keys::aiLimitsClaudeOAuth));
    section.cancelDisclosure();
    EXPECT_FALSE(section.oauthDisclosure());
    EXPECT_FALSE(settings.value(Keys::aiLimitsClaudeOAuth));

    section.setPollSwitch(true);
    section.confirmDisclosure();
    EXPECT_FALSE(section.oauthDisclosure());
    EXPECT_TRUE(settings.value(Keys::aiLimitsClaudeOAuth));
    EXPECT_TRUE(section.findChild<QWidget *>("pollNote")); // status row and note while on

    section.setPollSwitch(false); // off at once, no disclosure
    EXPECT_FALSE(section.oauthDisclosure());
    EXPECT_FALSE(settings.value(Keys::aiLimitsClaudeOAuth));
}

TEST(UsageLimitsSection, SnippetFollowsThePastePanel)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    UsageLimitsSection section(settings, nullptr, settingsContext("/home/u"));
    const QString standalone = AISettingsRules::snippet("/opt/q/wembrel-statusline", false, {}).text;
    EXPECT_EQ(section.snippetText(), standalone);
    section.setKeepExisting(true);
    section.setExisting("  \t ");
    EXPECT_EQ(section.snippetText(), standalone); // only white space: still the tool alone
    section.setExisting(R"(printf \"%s\" hi)");
    EXPECT_TRUE(section.snippetText().contains("--wrap 'printf \\\"%s\\\" hi'")) << section.snippetText().toStdString();
    EXPECT_TRUE(section.findChild<QWidget *>("unescaped")->isVisibleTo(&section));
}

TEST(AISettingsRules, ThresholdsPricesAgentsAndTexts)
{
    using T = QList<qint64>;
    EXPECT_EQ(AISettingsRules::withFirst({75, 90}, 95), (T{89, 90}));
    EXPECT_EQ(AISettingsRules::withLast({75, 90}, 60), (T{75, 76}));
    EXPECT_EQ(AISettingsRules::shownThresholds({}), (std::pair<qint64, qint64>{75, 90}));
    EXPECT_EQ(AISettingsRules::withFirst({}, 80), (T{80, 90}));
    EXPECT_EQ(AISettingsRules::shownThresholds({60, 70, 80}), (std::pair<qint64, qint64>{60, 80}));

    const auto set = AISettingsRules::parsePrice(" GPT-5-Codex\t", "1.25", "10");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->first, "gpt-5-codex");
    EXPECT_EQ(set->second, (ModelPrice{1.25, 10, 0.1}));
    for (auto [model, in, out] : {std::tuple{"a", "1", "1"}, {"abc def", "1", "1"}, {"a+b", "1", "1"},
                                  {"ok-id", "1,5", "1"}, {"ok-id", " 1", "1"}, {"ok-id", "10000", "1"},
                                  {"ok-id", "nan", "1"}, {"ok-id", "", "1"}})
        EXPECT_FALSE(AISettingsRules::parsePrice(model, in, out)) << model << " " << in;
    EXPECT_FALSE(AISettingsRules::parsePrice(QString(81, 'a'), "1", "1"));
    EXPECT_TRUE(AISettingsRules::parsePrice("ok-id", "0", "9999.99"));

    EXPECT_EQ(AISettingsRules::toggledAgents({"claudeCode", "codex", "cursor"}, "codex", false),
              (QStringList{"claudeCode", "cursor"}));
    EXPECT_EQ(AISettingsRules::toggledAgents({"claudeCode", "cursor"}, "codex", true),
              (QStringList{"claudeCode", "cursor", "codex"}));
    EXPECT_EQ(AISettingsRules::toggledAgents({"codex", "codex"}, "codex", true), QStringList{"codex"});
    EXPECT_EQ(AISettingsRules::indexFigures(1, 1, 1234),
              QString::fromUtf8("1 session file \u00B7 1 usage line \u00B7 1,234 unreadable"));
    EXPECT_EQ(AISettingsRules::counted(1234567, "usage line"), "1,234,567 usage lines");

    const QDateTime now(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(AISettingsRules::statuslineStatus(std::nullopt, now), "Not connected");
    EXPECT_EQ(AISettingsRules::statuslineStatus(now.addSecs(-90), now),
              QString::fromUtf8("Connected \u00B7 last update 1 m ago"));
}

TEST(CustomPricesSection, SetRefuseAndRevert)
{
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    CustomPricesSection prices(settings);
    prices.modelField()->setText("x");
    prices.inputField()->setText("1");
    prices.outputField()->setText("2");
    prices.set();
    EXPECT_EQ(prices.priceError(), AISettingsRules::priceError);
    EXPECT_EQ(prices.modelField()->text(), "x"); // kept as typed
    EXPECT_TRUE(settings.value(Keys::aiPriceOverrides).isEmpty());

    prices.modelField()->setText(" My-Model ");
    prices.set();
    EXPECT_EQ(prices.priceError(), std::nullopt);
    EXPECT_EQ(settings.value(Keys::aiPriceOverrides).value("my-model"), (ModelPrice{1, 2, 0.1}));
    EXPECT_TRUE(prices.modelField()->text().isEmpty());
    const auto rows = AISettingsRules::priceRows(settings.value(Keys::aiPriceOverrides));
    const auto mine = std::find_if(rows.cbegin(), rows.cend(), [](const auto &r) { return r.id == "my-model"; });
    ASSERT_NE(mine, rows.cend());
    EXPECT_TRUE(mine->custom);
    EXPECT_EQ(mine->text, QString::fromUtf8("in $1.00 \u00B7 out $2.00"));
    prices.revert("my-model");
    EXPECT_TRUE(settings.value(Keys::aiPriceOverrides).isEmpty());
}

TEST(AISettingsView, SkillFileInstallsAtomicallyAndRefusesPlantedLinks)
{
    QTemporaryDir home;
    MemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    AISettingsView page(settings, nullptr, settingsContext(home.path()));
    EXPECT_FALSE(page.skillInstalled());
    page.installSkill();
    EXPECT_EQ(page.skillMessage(), QString("Installed."));
    EXPECT_TRUE(page.skillInstalled());
    QFile skill(AISettingsRules::skillFile(home.path()));
    ASSERT_TRUE(skill.open(QIODevice::ReadOnly));
    EXPECT_TRUE(skill.readAll().startsWith("---\nname: quendle\n"));
    page.askRemoveSkill(); // no confirmation given: nothing happens
    EXPECT_TRUE(page.skillInstalled());
    page.removeSkill();
    page.removeSkill(); // already gone: still "Removed."
    EXPECT_EQ(page.skillMessage(), QString("Removed."));
    EXPECT_FALSE(page.skillInstalled());

    // A link planted where the skill's folder belongs is never written through.
    QTemporaryDir elsewhere;
    QDir().mkpath(home.path() + "/.agents/skills");
    QDir(home.path() + "/.agents/skills").removeRecursively();
    QDir().mkpath(home.path() + "/.agents/skills");
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere.path()).constData(),
                        QFile::encodeName(home.path() + "/.agents/skills/quendle").constData()),
              0);
    page.installSkill();
    EXPECT_TRUE(page.skillMessage()->startsWith("Couldn't write the file: "));
    EXPECT_FALSE(QFile::exists(elsewhere.path() + "/SKILL.md"));

    AISettingsContext test = settingsContext(home.path());
    test.testBuild = true;
    AISettingsView testPage(settings, nullptr, test);
    testPage.installSkill();
    EXPECT_TRUE(testPage.skillMessage()->startsWith("This is a test build of Quendle"));

    page.setAgent("codex", false);
    EXPECT_EQ(settings.value(Keys::aiAgents), (QStringList{"claudeCode", "cursor"}));
}

TEST(AISettingsView, SnapshotsRender)
{
    registerAISettingsSnapshots();
    const QString dir = QStringLiteral(QUENDLE_SNAPSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("ai/settings")), 3);
    EXPECT_EQ(SnapshotCatalogue::writeAll(dir, QStringLiteral("ai/oauth")), 1);
}
