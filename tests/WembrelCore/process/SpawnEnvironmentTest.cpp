#include "WembrelCore/process/SpawnEnvironment.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace quendle;

TEST(SpawnEnvironment, OneNulTerminatedEntryPerVariable)
{
    const QHash<QString, QString> env{
        {"PATH", "/usr/bin:/bin"},
        {"EMPTY", ""},
        {"GREETING", QString::fromUtf8("grüße=ja")},
    };
    const auto entries = SpawnEnvironment::entries(env);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3);
    QSet<QByteArray> texts;
    for (int i = 0; i < entries->size(); ++i) {
        texts.insert(QByteArray(entries->at(i)));
        EXPECT_EQ(entries->envp()[i], entries->at(i));
    }
    EXPECT_EQ(entries->envp()[3], nullptr);
    EXPECT_EQ(texts, (QSet<QByteArray>{"PATH=/usr/bin:/bin", "EMPTY=", QString::fromUtf8("GREETING=grüße=ja").toUtf8()}));

    const auto none = SpawnEnvironment::entries({});
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->size(), 0);
    EXPECT_EQ(none->envp()[0], nullptr);
}

TEST(SpawnEnvironment, RefusesAmbiguousEntries)
{
    const QString nul(QChar(u'\0'));
    const QHash<QString, QString> bad[] = {
        {{"", "x"}},
        {{"A=B", "c"}},
        {{"A" + nul + "B", "c"}},
        {{"OK", "x"}, {"VALUE", "a" + nul + "b"}},
    };
    for (const auto &env : bad) {
        QString error;
        EXPECT_FALSE(SpawnEnvironment::entries(env, &error).has_value()) << env.keys().join(',').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}
