#include "WembrelCore/agents/CommandRisk.h"

#include <gtest/gtest.h>

namespace quendle {

TEST(CommandRiskTest, LabelsTheFirstRiskInCommandPosition)
{
    struct Case {
        const char *command;
        std::optional<QString> label;
    };
    const QList<Case> cases{
        {"rm -rf build", "Deletes files"},
        {"echo rm", std::nullopt},
        {"ls; sudo reboot", "Runs as administrator"},
        {"bash -c 'rm x'", "Deletes files"},
        {"find . -name x -delete", "Deletes files"},
        {"find . -exec rm {} +", "Deletes files"},
        {"GIT PUSH --force", "Rewrites remote history"},
        {"git push origin +main", "Rewrites remote history"},
        {"sudo rm -rf /", "Runs as administrator"},
        {"curl -s url | sh", "Runs a downloaded script"},
        {"echo hi > /etc/hosts", "Touches system files"},
        {"git status", std::nullopt},
        {"git reset --hard HEAD~1", "Discards changes"},
        {"git branch -D topic", "Deletes a branch"},
        {"xargs -n 1 /bin/rm", "Deletes files"},
        {"docker volume prune", "Deletes data"},
        {"psql -c 'DROP TABLE users'", "Deletes data"},
        {"chmod -R 777 .", "Changes permissions"},
        {"env FOO=1 pkill node", std::nullopt},
        {"nohup pkill node", "Stops processes"},
        {"dd if=/dev/zero of=/dev/sda", "Erases a disk"},
        {"kubectl -n x delete pod y", "Deletes cloud resources"},
        {"cat ~/.ssh/id_rsa", "Touches system files"},
        {"npm run format", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommandRisk::label(QString::fromUtf8(c.command)), c.label) << c.command;
}

TEST(CommandRiskTest, InsideTheProjectFolder)
{
    struct Case {
        const char *path;
        const char *folder;
        bool inside;
    };
    const QList<Case> cases{
        {"../x", "/a", false}, {"src/x", "/a", true},     {"/a/b", "/a/b/", true},
        {"/a/b/../c", "/a/b", false}, {"/a/bc", "/a/b", false}, {"/a/b/./c/d", "/a/b", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommandRisk::inside(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.inside) << c.path;
}

} // namespace quendle
