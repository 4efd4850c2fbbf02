#include "Wembrel/app/AlertActions.h"

#include "FakeNotchAccess.h"

#include <gtest/gtest.h>

using namespace quendle;

namespace {

class RecordingOpener : public DesktopOpener {
public:
    QStringList opened;
    void openUrl(const QUrl &url) override { opened << url.toString(); }
    void openTerminal() override { opened << "terminal"; }
};

} // namespace

TEST(AlertActionsTest, CardsOpenOnlyWebPagesAndOurOwnLinks)
{
    struct Case {
        QString url;
        bool opens;
    };
    const QList<Case> cases{
        {"https://example.com/pr/1", true},     {"http://localhost:5173/", true},
        {"quendle://open?module=ai", true},     {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"ssh://host", false},
        {"vscode://file/x", false},             {"https:///nohost", false},
    };
    for (const Case &c : cases) {
        RecordingOpener opener;
        AlertActions::performPrimary(AlertCardPlan::Primary::openURL(QUrl(c.url)), nullptr, opener);
        EXPECT_EQ(!opener.opened.isEmpty(), c.opens) << c.url.toStdString();
    }
}

TEST(AlertActionsTest, JoinOpensOnlyMeetingLinks)
{
    RecordingOpener opener;
    AlertActions::performPrimary(AlertCardPlan::Primary::join(QUrl("https://example.com/j/1")), nullptr, opener);
    AlertActions::performPrimary(AlertCardPlan::Primary::join(QUrl("http://zoom.us/j/1")), nullptr, opener);
    EXPECT_TRUE(opener.opened.isEmpty());
    AlertActions::performPrimary(AlertCardPlan::Primary::join(QUrl("https://us02web.zoom.us/j/1")), nullptr, opener);
    AlertActions::performPrimary(AlertCardPlan::Primary::join(QUrl("https://meet.google.com/abc-defg-hij")), nullptr, opener);
    EXPECT_EQ(opener.opened, (QStringList{"https://us02web.zoom.us/j/1", "https://meet.google.com/abc-defg-hij"}));
}

TEST(AlertActionsTest, OpenNeedsTheNotchAndTerminalStartsOne)
{
    RecordingOpener opener;
    FakeNotchAccess notch;
    AlertActions::performPrimary(AlertCardPlan::Primary::open("ai"), nullptr, opener);
    AlertActions::performPrimary(AlertCardPlan::Primary::open("ai"), &notch, opener);
    EXPECT_EQ(notch.opened, QStringList{"ai"});
    AlertActions::performPrimary(AlertCardPlan::Primary::openTerminal(), nullptr, opener);
    EXPECT_EQ(opener.opened, QStringList{"terminal"});
}
