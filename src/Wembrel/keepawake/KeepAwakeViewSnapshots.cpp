#include "Wembrel/keepawake/KeepAwakeViewSnapshots.h"

#include "DesignSystem/snapshots/SnapshotKit.h"
#include "Wembrel/keepawake/ClosedLidSafetyCard.h"
#include "Wembrel/keepawake/KeepAwakeRulesEditor.h"
#include "Wembrel/notch/NotchModel.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "Wembrel/stepaway/AwayReturnCard.h"
#include "WembrelCore/keepawake/KeepAwakeKeys.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/settings/MemoryUserDefaults.h"
#include "WembrelCore/settings/SettingsStore.h"

#include <QTimeZone>

namespace quendle {

namespace {

// Keeps the settings and model of one picture alive as long as its view.
class KeepAwakeSnapshotDesk : public QObject {
public:
    explicit KeepAwakeSnapshotDesk(QObject *parent, double adaptiveLimit = 520) : QObject(parent)
    {
        model.animationsEnabled = false;
        NotchLayoutConfig config;
        model.setMetrics(NotchGeometry::metrics(QRectF(0, 0, 1920, 1080), std::nullopt, std::nullopt, 0, config));
        model.setPanelLimits(0, std::nullopt, adaptiveLimit);
    }
    MemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    NotchModel model{settings};
    QtNotchScheduler scheduler;
};

QWidget *keepAwakeSnapshotSafety(bool ready, bool custom)
{
    auto *root = new QWidget;
    auto *desk = new KeepAwakeSnapshotDesk(root);
    if (custom) {
        desk->settings.setValue(Keys::keepAwakeGuardrails, GuardrailPolicy{25, true});
        desk->settings.setValue(Keys::keepAwakeLidHours, 2.0);
    }
    auto *card = new ClosedLidSafetyCard(desk->settings, nullptr, &desk->model);
    card->setHelper(ready ? HelperState::ready : HelperState::notInstalled);
    auto *column = snapshot::column({card}, 12, {});
    desk->setParent(column);
    delete root;
    return column;
}

AwayTimeline keepAwakeSnapshotTimeline(int rows)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::systemTimeZone());
    AwayTimeline timeline;
    timeline.start(start, 82);
    const QList<std::tuple<QString, QString, QString>> events{
        {QStringLiteral("ai.finished"), QStringLiteral("Claude Code finished"), QStringLiteral("quendle")},
        {QStringLiteral("ai.stuck"), QStringLiteral("Codex needs you"), QStringLiteral("Allow edits to main.cpp?")},
        {QStringLiteral("keepAwake.awayPhysical"), QStringLiteral("Charger unplugged"), QString()},
        {QStringLiteral("git.ciFail"), QStringLiteral("CI failed on main"), QStringLiteral("3 jobs failed")},
        {QStringLiteral("ai.finished"), QStringLiteral("Codex finished"), QStringLiteral("shop")},
        {QStringLiteral("ai.finished"), QStringLiteral("Gemini finished"), QStringLiteral("notes")},
        {QStringLiteral("ai.finished"), QStringLiteral("Aider finished"), QStringLiteral("site")},
    };
    for (int i = 0; i < rows && i < events.size(); ++i) {
        const auto &event = events.at(i);
        if (auto id = timeline.record(std::get<0>(event), std::get<1>(event), std::get<2>(event),
                                      start.addSecs(600 * (i + 1))))
            if (i == 1)
                timeline.markSent(*id);
    }
    timeline.end(start.addSecs(5400), 74, 0, 0);
    return timeline;
}

QWidget *keepAwakeSnapshotReturn(int rows, double adaptiveLimit)
{
    auto *root = new QWidget;
    auto *desk = new KeepAwakeSnapshotDesk(root, adaptiveLimit);
    auto *card = new AwayReturnCard(nullptr, desk->model, desk->scheduler);
    card->setTimeline(keepAwakeSnapshotTimeline(rows));
    auto *column = snapshot::column({card}, 12, {});
    desk->setParent(column);
    delete root;
    return column;
}

QWidget *keepAwakeSnapshotRules(bool appsOn, int apps)
{
    auto *root = new QWidget;
    auto *desk = new KeepAwakeSnapshotDesk(root);
    auto rules = std::make_shared<KeepAwakeRules>();
    rules->apps = appsOn;
    rules->power = true;
    const QStringList ids{"org.gnome.Terminal", "com.visualstudio.code", "org.mozilla.firefox", "org.gimp.GIMP",
                          "org.blender.Blender", "org.kde.krita", "com.obsproject.Studio", "org.inkscape.Inkscape",
                          "org.libreoffice.LibreOffice", "org.videolan.VLC"};
    rules->appBundleIDs = ids.mid(0, apps);
    KeepAwakeRulesView::Source source;
    source.rules = [rules] { return *rules; };
    source.setRules = [rules](const KeepAwakeRules &next) { *rules = next; };
    source.appName = [](const QString &id) { return id.section(u'.', -1); };
    auto *view = new KeepAwakeRulesView(source, desk->model);
    auto *column = snapshot::column({view}, 12, {});
    desk->setParent(column);
    delete root;
    return column;
}

} // namespace

void registerKeepAwakeViewSnapshots()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    snapshot::add(QStringLiteral("keepawake/safety-helper-missing"), QSize(460, 220),
                  [] { return keepAwakeSnapshotSafety(false, false); });
    snapshot::add(QStringLiteral("keepawake/safety-helper-ready"), QSize(460, 320),
                  [] { return keepAwakeSnapshotSafety(true, true); });
    snapshot::add(QStringLiteral("keepawake/rules-editor"), QSize(640, 400),
                  [] { return keepAwakeSnapshotRules(true, 4); });
    snapshot::add(QStringLiteral("keepawake/rules-editor-many-apps-off"), QSize(640, 400),
                  [] { return keepAwakeSnapshotRules(false, 10); });
    snapshot::add(QStringLiteral("stepaway/return-card"), QSize(460, 340),
                  [] { return keepAwakeSnapshotReturn(4, 520); });
    snapshot::add(QStringLiteral("stepaway/return-card-scrolls"), QSize(460, 300),
                  [] { return keepAwakeSnapshotReturn(7, 300); });
    registerKeepAwakeSettingsSnapshots();
}

} // namespace quendle
