#include "ClosedLidKit/HelperTrust.h"

#include "TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quendle {
namespace {

TEST(HelperTrust, DigestsFilesAndRefusesLinksUnlessAsked)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("helper"));
    writeFile(file, "abc");
    const QByteArray abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(HelperTrust::sha256OfFile(file, false), abc);
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_FALSE(HelperTrust::sha256OfFile(link, false));
    EXPECT_EQ(HelperTrust::sha256OfFile(link, true), abc);
    EXPECT_FALSE(HelperTrust::sha256OfFile(dir.filePath(QStringLiteral("missing")), true));

    EXPECT_TRUE(HelperTrust::isDigest(abc));
    EXPECT_FALSE(HelperTrust::isDigest(abc.toUpper()));
    EXPECT_FALSE(HelperTrust::isDigest(abc.left(63)));
    EXPECT_FALSE(HelperTrust::installedHelperValid(file, QByteArray()));
}

TEST(HelperTrust, OnlyRootOwnedFilesThatOthersCannotWriteAreTrusted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("helper"));
    writeFile(file, "abc");
    const QByteArray abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_FALSE(HelperTrust::isRootOnlyFile(dir.path()));
    if (::geteuid() != 0) {
        EXPECT_FALSE(HelperTrust::isRootOnlyFile(file));
        EXPECT_FALSE(HelperTrust::installedHelperValid(file, abc));
        return;
    }
    struct Case {
        QFile::Permissions mode;
        bool trusted;
    };
    const auto rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Case cases[] = {
        {rw | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther, true},
        {rw, true},
        {rw | QFile::WriteGroup, false},
        {rw | QFile::WriteOther, false},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(QFile::setPermissions(file, c.mode));
        EXPECT_EQ(HelperTrust::isRootOnlyFile(file), c.trusted);
        EXPECT_EQ(HelperTrust::installedHelperValid(file, abc), c.trusted);
    }
    EXPECT_FALSE(HelperTrust::installedHelperValid(file, QByteArray(64, '0')));
}

} // namespace
} // namespace quendle
