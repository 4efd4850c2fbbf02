// Every record starts with the same declared field values, whoever builds it.
#include "WembrelCore/agents/AISetup.h"
#include "WembrelCore/agents/AgentActivity.h"
#include "WembrelCore/agents/AgentAsk.h"
#include "WembrelCore/agents/AgentSteps.h"
#include "WembrelCore/agents/ClaudeAskHook.h"
#include "WembrelCore/agents/AgentHistory.h"
#include "WembrelCore/agents/AgentSessionGroups.h"
#include "WembrelCore/agents/AgentTimeline.h"
#include "WembrelCore/agents/CodexParser.h"
#include "WembrelCore/agents/JSONLTailer.h"
#include "WembrelCore/agents/SessionTitle.h"
#include "WembrelCore/agents/TokenUsage.h"
#include "WembrelCore/agents/UsageAggregator.h"
#include "WembrelCore/agents/UsageHeatmap.h"
#include "WembrelCore/agents/UsageIndexer.h"
#include "WembrelCore/agents/UsageLimits.h"
#include "WembrelCore/audio/AppMixer.h"
#include "WembrelCore/audio/AudioRecords.h"
#include "WembrelCore/calendar/CalendarRecords.h"
#include "WembrelCore/chat/ChatThread.h"
#include "WembrelCore/clipboard/ClipItem.h"
#include "WembrelCore/events/AlertCardPlan.h"
#include "WembrelCore/events/AlertRecord.h"
#include "WembrelCore/events/EventState.h"
#include "WembrelCore/events/InboxPlan.h"
#include "WembrelCore/events/NotchSoundRules.h"
#include "WembrelCore/foundation/DistantPast.h"
#include "WembrelCore/home/HomeRecords.h"
#include "WembrelCore/hotkeys/KeyGuardRecords.h"
#include "WembrelCore/integrations/IntegrationRecords.h"
#include "WembrelCore/keepawake/KeepAwakeInputs.h"
#include "WembrelCore/keepawake/KeepAwakeRecords.h"
#include "WembrelCore/keepawake/StepAwayRecords.h"
#include "WembrelCore/maintenance/MaintenanceRecords.h"
#include "WembrelCore/maintenance/ScanCancel.h"
#include "WembrelCore/media/MediaRecords.h"
#include "WembrelCore/network/NetworkRecords.h"
#include "WembrelCore/onboarding/PaletteItem.h"
#include "WembrelCore/pet/PetRecords.h"
#include "WembrelCore/projects/ProjectRecords.h"
#include "WembrelCore/runtime/RuntimeRecords.h"
#include "WembrelCore/shelf/ShelfItem.h"
#include "WembrelCore/timers/BreakClock.h"
#include "WembrelCore/timers/Forecast.h"
#include "WembrelCore/toolbox/DetectionRecords.h"
#include "WembrelCore/vitals/VitalsRecords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace quendle;

namespace {

struct Case {
    const char *field;
    std::function<bool()> holds;
};

void expectAll(std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_TRUE(c.holds()) << c.field;
}

// A record's field starts absent, empty, false or zero, or with the value given.
#define NONE(T, f) Case{#T "." #f " is none", [] { return !T{}.f.has_value(); }}
#define EMPTY(T, f) Case{#T "." #f " is empty", [] { return T{}.f.isEmpty(); }}
#define IS(T, f, v) Case{#T "." #f " is " #v, [] { return T{}.f == (v); }}

const QDateTime kDistantPast(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);

} // namespace

TEST(DeclaredDefaults, DistantPastIsTheFirstInstantOfYearOneInUtc)
{
    EXPECT_EQ(distantPast(), kDistantPast);
    EXPECT_EQ(distantPast().timeSpec(), Qt::UTC);
    EXPECT_LT(distantPast(), QDateTime::fromSecsSinceEpoch(0, Qt::UTC));
}

TEST(DeclaredDefaults, Events)
{
    expectAll({
        NONE(AlertCardPlan, brand), NONE(AlertCardPlan, badge), NONE(AlertCardPlan, context),
        NONE(AlertRecord, action),
        IS(AlertHistory, lastSeen, kDistantPast), EMPTY(AlertHistory, records),
        IS(InboxEntry, timeSensitive, false),
        NONE(EventState, visible), EMPTY(EventState, lastShown),
        IS(CardShortcutState, held, false),
        NONE(NotchSoundRules::Limiter, last),
    });
}

TEST(DeclaredDefaults, KeepAwake)
{
    struct Scanner : WorkloadScanner {
        bool fresh() const { return m_sampler.last.isEmpty() && m_argvCache.isEmpty(); }
    };
    expectAll({
        EMPTY(AgentCPUActivity, lastBusy),
        NONE(AutoModeController, graceUntil), IS(AutoModeController, holding, false),
        NONE(PowerAssertion, reason), NONE(PowerAssertion, timeLeft), NONE(PowerAssertion, path),
        NONE(PowerAssertion, started),
        EMPTY(CPUSampler, last),
        NONE(GuardrailInput, batteryPercent),
        NONE(KeepAwakeHolder, stop),
        IS(Workload, cpu, -1.0), NONE(Workload, cwd), NONE(Workload, started),
        Case{"WorkloadScanner starts with no samples and no argument cache", [] { return Scanner{}.fresh(); }},
        NONE(KeepAwakeStop, who),
        IS(KeepAwakeInputs, rule, KeepAwakeRuleState{KeepAwakeRuleState::Off{}}),
        IS(KeepAwakeInputs, helper, HelperState::unknown), NONE(KeepAwakeInputs, manual), NONE(KeepAwakeInputs, who),
        NONE(KeepAwakeInputs, stay), NONE(KeepAwakeInputs, lidGuard), NONE(KeepAwakeInputs, stopped),
        NONE(KeepAwakeInputs, recap), NONE(KeepAwakeInputs, sleepNote), NONE(KeepAwakeInputs, ruleSince),
        IS(KeepAwakeInputs, away, false), IS(KeepAwakeInputs, lidClosed, false),
        IS(KeepAwakeInputs, allowDisplaySleep, false), IS(KeepAwakeInputs, sleepBlocked, false),
        NONE(KeepAwakeRuleInputs, guardStop),
        NONE(KeepAwakeStatus, since),
    });
}

TEST(DeclaredDefaults, StepAway)
{
    expectAll({
        Case{"AwaySession.phase is idle",
             [] { return std::holds_alternative<AwaySession::Idle>(AwaySession{}.phase); }},
        IS(AwaySession, released, false),
        NONE(PhysicalState, batteryPercent),
        NONE(AwaySummary, stopped), NONE(AwaySummary, droppedSeconds),
        NONE(AwayTally::Item, app),
        EMPTY(AwayTally, needs), EMPTY(AwayTally, needsOrder), EMPTY(AwayTally, latest), EMPTY(AwayTally, finished),
        IS(StepAway::Card, tintHex, QStringLiteral("#AC8E68")),
        NONE(StepAway::Card, context), NONE(StepAway::Card, badge), NONE(StepAway::Card, secondary),
        NONE(StepAway::Card, secondarySymbol),
        NONE(StepAway::LidRow, button), NONE(StepAway::PhoneRow, link),
        NONE(StepAwayLid, override),
        IS(AwayTimeline::Entry, sent, false),
        NONE(AwayTimeline, batteryStart), NONE(AwayTimeline, batteryEnd), NONE(AwayTimeline, startedAt),
        NONE(AwayTimeline, endedAt), IS(AwayTimeline, lidWasClosed, false), EMPTY(AwayTimeline, entries),
        EMPTY(AwayTimeline, last),
        EMPTY(AwayForwarding::RateGate, last),
        NONE(StepAwayPresence, waitingSince),
    });
}

TEST(DeclaredDefaults, AgentSessions)
{
    expectAll({
        IS(AgentActivity, phase.isIdle(), true),
        NONE(AgentHistoryEntry, path), NONE(AgentHistoryEntry, branch),
        NONE(SessionTitle::Meta, title), NONE(SessionTitle::Meta, branch), NONE(SessionTitle::Meta, start),
        EMPTY(AgentSessionGroups, needsYou), EMPTY(AgentSessionGroups, working),
        EMPTY(AgentSessionGroups, finishedToday),
        EMPTY(AgentStepIndex, sessions), EMPTY(AgentStepIndex, order),
        NONE(AgentStep, subject), NONE(AgentStep, id), NONE(AgentStep, failed),
        IS(SessionSteps, updated, kDistantPast), NONE(SessionSteps, contextTokens),
        NONE(SessionSteps, contextWindow), NONE(SessionSteps, model), EMPTY(SessionSteps, steps),
        EMPTY(SessionSteps, pending),
        NONE(AgentTimeline::Session, app), NONE(AgentTimeline::Session, tty), NONE(AgentTimeline::Session, branch),
        NONE(AgentTimeline::Session, path),
        EMPTY(AgentTimeline, sessions),
        IS(AgentTimeline::DailySummary, finished, 0), IS(AgentTimeline::DailySummary, neededYou, 0),
        IS(AgentTimeline::DailySummary, working, 0),
        IS(CodexParser::State, last, (CodexParser::Totals{0, 0, 0, 0})),
        NONE(CodexParser::State, sessionID), NONE(CodexParser::State, cwd), NONE(CodexParser::State, model),
        NONE(CodexParser::State, limitsAt), EMPTY(CodexParser::State, limits),
        IS(TailState, skipping, false),
    });
}

TEST(DeclaredDefaults, AgentUsageAndApprovals)
{
    // A new indexer over empty roots and no stored files holds nothing.
    auto freshIndexer = [] {
        QTemporaryDir dir;
        UsageIndexer indexer(dir.path() + "/claude", dir.path() + "/codex", dir.path() + "/ai-index.json");
        return indexer.aggregator() == UsageAggregator{} && indexer.stats() == UsageIndexer::Stats{}
            && indexer.stepsSnapshot().isEmpty() && indexer.sessionFiles().isEmpty()
            && indexer.tailsSnapshot().isEmpty() && indexer.codexSnapshot().isEmpty() && indexer.unsavedCount() == 0;
    };
    expectAll({
        NONE(UsageWindow, windowMinutes), NONE(UsageWindow, resetsAt),
        NONE(ProviderUsage, contextPercent), NONE(ProviderUsage, account),
        NONE(ClaudeAccount, label), NONE(ClaudeAccounts::Identity, label),
        NONE(ClaudeAccounts::Target, key), NONE(ClaudeAccounts::Target, label), NONE(ClaudeAccounts::Target, adopted),
        EMPTY(BurnEstimator, series), EMPTY(LimitAlertTracker, states), NONE(NearLimit::Pick, account),
        EMPTY(LimitIngest::Plan, alerts), EMPTY(LimitIngest::Plan, samples), NONE(LimitIngest::Sample, resetsAt),
        IS(UsageSummary, tokens, TokenUsage{}), IS(UsageSummary, cost, 0.0), IS(UsageSummary, unpricedTokens, 0),
        IS(UsageSummary, sessions, 0),
        EMPTY(UsageAggregator, byID), EMPTY(UsageAggregator, buckets), EMPTY(UsageAggregator, names),
        EMPTY(UsageAggregator, nameIndex),
        IS(UsageHeatmap::Cell, tokens, 0), IS(UsageHeatmap::Cell, sessions, 0), IS(UsageHeatmap::Cell, cost, 0.0),
        IS(UsageHeatmap::Cell, level, 0), NONE(UsageHeatmap, busiest),
        IS(UsageIndexer::Stats, parsedLines, 0), IS(UsageIndexer::Stats, skippedLines, 0),
        IS(UsageIndexer::Stats, files, 0),
        NONE(UsageIndexer::SessionFile, project), NONE(UsageIndexer::SessionFile, branch),
        NONE(UsageIndexer::SessionFile, folder),
        Case{"UsageIndexer starts empty", freshIndexer},
        IS(TokenUsage, total(), 0), NONE(UsageRecord, project),
        IS(AgentAskRequest, v, 1), NONE(AgentAskRequest, app), NONE(AgentAskRequest, term),
        NONE(AgentAskRequest, tty), NONE(AgentAskRequest, suggestions), NONE(AgentAskRequest, agent),
        NONE(AgentAskReply, message), NONE(AgentAskReply, answers), NONE(AgentAskReply, forSession),
        NONE(ClaudeAskHook::Parsed, transcript),
        NONE(AgentAskContent, risk), NONE(AgentAskContent, sessionLabel), IS(AgentAskContent, assessed, false),
        NONE(AgentAskLockout, id), IS(AgentAskLockout, since, 0.0),
        NONE(AICleanup::Item, lock), NONE(AICleanup::Item, branch), NONE(AICleanup::Item, merged),
        IS(AICleanup::Outcome, deleted, 0), IS(AICleanup::Outcome, trashed, 0), EMPTY(AICleanup::Outcome, failures),
        NONE(AISetup::Item, path), NONE(AISetup::Issue, path), EMPTY(AISetup::Issue, explanation),
        NONE(AISetup::Input, hooks), NONE(AISetup::Input, statusline),
    });
}

TEST(DeclaredDefaults, MediaAndClipboard)
{
    expectAll({
        IS(ArtworkBinding, since, kDistantPast), IS(ArtworkBinding, pendingAt, kDistantPast),
        NONE(ArtworkBinding, shown), NONE(ArtworkBinding, track), NONE(ArtworkBinding, stale),
        NONE(ArtworkBinding, pending), IS(ArtworkBinding, waiting, false), IS(ArtworkBinding, provisional, false),
        EMPTY(ArtworkBinding, album),
        Case{"BarLevels.lastLoud is negative infinity",
             [] { return std::isinf(BarLevels{}.lastLoud) && BarLevels{}.lastLoud < 0; }},
        IS(BarLevels, average, 0.0), IS(BarLevels, frames, 0),
        NONE(LyricState, index), NONE(LyricState, nextChange), NONE(LyricsCandidate, id),
        NONE(NowPlaying, bundleID), NONE(NowPlaying, artwork), NONE(NowPlaying, artworkID),
        IS(NowPlaying, artworkConfirmed, false),
        NONE(NowPlayingStaleness, item), NONE(NowPlayingStaleness, lastHeld),
        NONE(ClipItem, text), NONE(ClipItem, fileURLs), NONE(ClipItem, imageFile), NONE(ClipItem, blobFile),
        NONE(ClipItem, originalFile), NONE(ClipItem, richFile), NONE(ClipItem, originalLink),
        NONE(ClipItem, trackersRemoved), NONE(ClipItem, linkPreview), NONE(ClipItem, sourceApp),
        EMPTY(ClipHistory, items),
        NONE(ClipboardCurrent, itemID), NONE(ClipboardCurrent, armedCount),
        NONE(LinkPreview, title), NONE(LinkPreview, summary), NONE(LinkPreview, site), NONE(LinkPreview, icon),
        NONE(LinkMeta::Found, title), NONE(LinkMeta::Found, summary), NONE(LinkMeta::Found, site),
        NONE(LinkMeta::Found, icon),
        NONE(Snippet, keyword),
    });
}

TEST(DeclaredDefaults, RuntimeAndProjects)
{
    expectAll({
        NONE(DevServer, project), NONE(DevServer, cwd), EMPTY(RelaunchRegistry, entries),
        NONE(PortRow, identity), NONE(PortRow, cwd), EMPTY(ScanResult, loads),
        IS(DevServerTracker, isFirstScan, true), EMPTY(DevServerTracker, current), EMPTY(DevServerTracker, misses),
        EMPTY(DevServerTracker, adopting),
        NONE(ProcessSnapshot, cwd), NONE(RestartPlan, environment), NONE(RestartPlan::Hop, cwd),
        NONE(RuntimeProjectRef, logo), NONE(RuntimeProjectRef, branch), EMPTY(RuntimeHealth, states),
        NONE(RuntimeGroup, project),
        NONE(Tunnel, target), NONE(Tunnel, name), NONE(Tunnel, namespace_), NONE(Tunnel, identity),
        NONE(DockerContainer, project), NONE(DockerContainer, service), NONE(DockerContainer, workingDir),
        NONE(DockerEvent, exitCode), EMPTY(DockerLogDemux, buffer), EMPTY(ExitAlertThrottle, state),
        NONE(HTTPStreamDecoder, status), NONE(HTTPStreamDecoder, needChunkBytes),
        IS(HTTPStreamDecoder, finished, false), IS(HTTPStreamDecoder, chunked, false),
        EMPTY(HTTPStreamDecoder, buffer),
        NONE(GitStatus, branch), NONE(GitStatus, upstream), IS(GitStatus, isDetached, false),
        IS(GitStatus, ahead, 0), IS(GitStatus, behind, 0), IS(GitStatus, staged, 0), IS(GitStatus, unstaged, 0),
        IS(GitStatus, untracked, 0), IS(GitStatus, conflicted, 0),
        IS(RepoDebouncer, floor, 0.0), EMPTY(RepoDebouncer, cooldown), EMPTY(RepoDebouncer, pending),
        EMPTY(RepoDebouncer, lastRun),
        NONE(CIRun, conclusion), EMPTY(CITracker, lastStatus), NONE(ReviewTracker, known),
        NONE(ProjectActivity, via), NONE(ProjectSighting, source), NONE(ProjectSighting, activity),
        NONE(NeedsYouChip, path), NONE(ProjectInfo, packageManager), NONE(ProjectInfo, logo),
        EMPTY(CIWatchList, lastAhead), NONE(EditorRecents::Entry, opened), NONE(DiscoveredProject, activity),
    });
}

TEST(DeclaredDefaults, HomeAudioNetworkVitals)
{
    expectAll({
        NONE(VolumeFacts, isInternal),
        NONE(QuickTogglesModel, dark), NONE(QuickTogglesModel, desktopShown), NONE(QuickTogglesModel, trashBytes),
        NONE(QuickTogglesModel, notice), NONE(QuickTogglesModel, noticeToggle), NONE(QuickTogglesModel, arm),
        NONE(QuickTogglesModel, trashCountedAt), IS(QuickTogglesModel, trashArmed, false),
        IS(QuickTogglesModel, askingConsent, false), IS(QuickTogglesModel, trashCounted, false),
        EMPTY(QuickTogglesModel, disks), EMPTY(QuickTogglesModel, working),
        NONE(NetworkReachability, online), NONE(NetworkReachability, offlineSince), NONE(ConfirmArm, armedAt),
        IS(GainRamp, increment, 0.0f), IS(GainRamp, remaining, 0),
        NONE(HeadphoneDisconnectRule, last), NONE(HeadphoneDisconnectRule, pending),
        NONE(AppMixer, outputUID), EMPTY(AppMixer, apps), EMPTY(AppMixer, levels), EMPTY(AppMixer, failed),
        EMPTY(AppMixer, taps), EMPTY(AppMixer, order), EMPTY(AppMixer, retiring), EMPTY(AppMixer, missing),
        EMPTY(AppMixer, silentSince),
        EMPTY(MicMuter, unmutable), EMPTY(MicMuter, live), EMPTY(MicMuter, present), EMPTY(MicMuter, restored),
        NONE(AudioProcess, appID), IS(EventCoalescer, scheduled, false), NONE(MixerRow, sub),
        IS(MicMuteLedger, active, false), EMPTY(MicMuteLedger, saved), EMPTY(MicMuteLedger, pending),
        NONE(KeptMicRule, known), NONE(KeptMicRule, lastInput), NONE(KeptMicRule, userChoice),
        NONE(KeptMicRule, connectAt), NONE(KeptMicRule, disconnectAt), NONE(KeptMicRule, switchedBackAt),
        IS(KeptMicRule, budget, 0),
        NONE(AudioHUDThrottle, lastShown), NONE(AudioHUDThrottle, pending), NONE(AudioHUDThrottle, lastEmitAt),
        IS(MicLevelWindow, sum, 0.0f), IS(MicLevelWindow, count, 0), IS(MicLevelWindow, last, 0),
        NONE(MixerPermissionFlow, askedAt),
        NONE(PingParser::Result, avgMs),
        NONE(WiFiDetails, ssid), NONE(WiFiDetails, rssi), NONE(WiFiDetails, band), NONE(WiFiDetails, channel),
        NONE(WiFiDetails, txRateMbps),
        NONE(AddressRow, copy), NONE(AddressRow, help), IS(AddressRow, isWord, false),
        NONE(ConnectivityEarRule, online), NONE(ConnectivityEarRule, offlineAt), NONE(ConnectivityEarRule, wokeAt),
        IS(ConnectivityEarRule, announced, false), IS(ConnectivityEarRule, asleep, false),
        NONE(SpeedTestResult, rpm),
        EMPTY(NetTotalsAccumulator, last), EMPTY(NetTotalsAccumulator, banked), EMPTY(NetTotalsAccumulator, lastLife),
        NONE(BatteryAlerts, last), EMPTY(BatteryAlerts, fired), EMPTY(BatteryAlerts, told),
        IS(HysteresisAlarm, latched, false), IS(VitalsAlertRules::Thermal, alarm.latched, false),
        NONE(VitalsAlertRules::Memory, normalSince), IS(VitalsAlertRules::Memory, latched, false),
        IS(VitalsAlertRules::Disk, alarm.latched, false), EMPTY(AlertEnableEdges, on),
        IS(CPUBusyRule, alarm.latched, false), NONE(CPUBusyRule, busySince),
        NONE(BatteryHealth, cycles), NONE(BatteryHealth, watts), NONE(BatteryHealth, temperatureC),
        EMPTY(TopProcessSampler, cpu.last),
    });
}

TEST(DeclaredDefaults, MaintenanceCalendarShelfTimers)
{
    struct Reader : SQLiteReader {
        bool closed() const { return m_db == nullptr; }
    };
    struct Watcher : WALWatcher {
        bool idle() const
        {
            return !m_source && !m_dirSource && !m_pending && !m_watchingWAL && !m_stopped;
        }
    };
    expectAll({
        NONE(CleanupRoot, requiredName),
        Case{"ScanCancel starts not cancelled", [] { return !ScanCancel{}.isCancelled(); }},
        NONE(AdminRemoval::Item, path), NONE(AdminRemoval::Item, label), NONE(AdminRemoval::Item, receiptID),
        NONE(AppIdentity, executable), NONE(AppIdentity, teamID), NONE(AppIdentity, version),
        NONE(Leftover, launchLabel), NONE(Leftover, receiptID), NONE(Leftover, bytes),
        EMPTY(AppRemovalDetector, known), EMPTY(AppRemovalDetector, pending),
        NONE(AppIndexFile, stamps), NONE(AppIndexFile, sizes),
        NONE(CleanTarget, url), NONE(CleanTarget, runningName), NONE(CleanTarget, note), NONE(CleanTarget, bytes),
        NONE(LeftoverMatcher, listings), NONE(LeftoverMatcher, index),
        NONE(MatchIndex::Launchd, label), NONE(MatchIndex::Launchd, program),
        EMPTY(MatchIndex, launchd), EMPTY(MatchIndex, pluginIDs), EMPTY(MatchIndex, containerIDs),
        NONE(LaunchItem, program),
        NONE(AgendaEvent, meeting), NONE(MessagesQuery::ChatRow, handle), NONE(MeetingLink::Link, appURL),
        Case{"SQLiteReader starts without a connection", [] { return Reader{}.closed(); }},
        Case{"WALWatcher starts idle", [] { return Watcher{}.idle(); }},
        IS(WALWatcher, queueLabel(), QStringLiteral("com.quendle.walwatch")), IS(WALWatcher, retryDelay(), 15.0),
        NONE(ShelfItem, title), EMPTY(ShelfStore, items()),
        NONE(BreakClock, activeSince), NONE(BreakClock, skippedDay), NONE(BreakClock, takenDay),
        NONE(BreakClock, snoozedUntil), NONE(BreakClock, pendingSince), NONE(BreakClock, eyeLast),
        IS(BreakClock, taken, 0), EMPTY(BreakClock, fired),
        NONE(BreakContext, meetingEndedAt), NONE(WeatherCache, forecast),
    });
}

TEST(DeclaredDefaults, ToolboxPetChat)
{
    expectAll({
        NONE(DetectionSummary::JWT, alg), NONE(DetectionSummary::JWT, sub), NONE(DetectionSummary::JWT, email),
        NONE(DetectionSummary::JWT, iat), NONE(DetectionSummary::JWT, exp), NONE(DetectionSummary::Link, cleanLink),
        NONE(DetectionCardText, context), NONE(DetectionCardText, detail), NONE(DetectionCardText, swatchHex),
        NONE(DetectionCardText, chip), NONE(DetectionCardText, secondary), IS(DetectionCardText, detailMono, false),
        NONE(JSONTool::Validation, line), NONE(JSONTool::Validation, column), NONE(JSONTool::Validation, message),
        NONE(JSONDiagnosis, location),
        IS(ToolOptions, indent, JSONTool::IndentStyle::two), IS(ToolOptions, decode, true), IS(ToolOptions, sort, true),
        IS(ToolOptions, dedupe, true), IS(ToolOptions, paragraphs, 2), IS(ToolOptions, toYAML, true),
        IS(ToolOptions, minify, false), IS(ToolOptions, urlSafe, false), IS(ToolOptions, caseInsensitive, false),
        IS(ToolOptions, removeEmpty, false), IS(ToolOptions, reverse, false), IS(ToolOptions, generation, 0),
        EMPTY(ToolOptions, regex),
        NONE(ResultRow, chip), NONE(ToolProblem, detail), NONE(ToolProblem, location), NONE(JWTOutput, expiry),
        NONE(ImagePreview, thumbnail),
        NONE(ToolOutput, status), NONE(ToolOutput, code), NONE(ToolOutput, jwt), NONE(ToolOutput, swatch),
        NONE(ToolOutput, problem), NONE(ToolOutput, image), IS(ToolOutput, json, false), EMPTY(ToolOutput, rows),
        EMPTY(ToolOutput, matches), EMPTY(ToolOutput, copyText),
        NONE(UUIDInspector::Info, date), NONE(JWTTool::Decoded, exp), NONE(JWTTool::Decoded, iat),
        NONE(JWTTool::Decoded, nbf),
        IS(BeatTracker, dev, 0.05), NONE(BeatTracker, mean), NONE(BeatTracker, lastBeat),
        NONE(BeatTracker, interval), IS(BeatTracker, prev, 0.0),
        IS(PetStayClear, active, false), NONE(PetFollow, last), NONE(PetWaitClock, since),
        IS(PetWaitLoop::Key, sx, 1.0), IS(PetWaitLoop::Key, sy, 1.0), IS(PetWaitLoop::Key, lift, 0.0),
        IS(PetWaitLoop::Key, angle, 0.0), IS(PetWaitLoop, bubble, false), IS(PetWaitLoop, pebble, false),
        NONE(PetMemory, petsDay), NONE(PetMemory, hiDay), NONE(PetMemory, wrapUpDay), NONE(PetMemory, hiddenDay),
        NONE(PetMemory, snacksDay), NONE(PetMemory, snacks), NONE(PetMemory, fedAt), IS(PetMemory, petsToday, 0),
        NONE(PetBrain, restNight), NONE(PetBrain, activeSince), NONE(PetBrain, nextPatrol),
        NONE(PetBrain, stretchSnoozed), IS(PetBrain, pauseDone, false), IS(PetBrain, patsInARow, 0),
        IS(PetGateInputs, enabled, true), IS(PetGateInputs, onAC, true), IS(PetGateInputs, batteryFloor, 20),
        NONE(PetGateInputs, batteryPercent), IS(PetGateInputs, hiddenToday, false),
        IS(PetGateInputs, fullScreen, false), IS(PetGateInputs, locked, false), IS(PetGateInputs, quiet, false),
        IS(PetGateInputs, inMeeting, false), IS(PetGateInputs, reduceMotion, false), IS(PetGateInputs, idle, 0.0),
        NONE(PetBriefRow, action),
        Case{"PetMusicDance.last is negative infinity",
             [] { return std::isinf(PetMusicDance{}.last) && PetMusicDance{}.last < 0; }},
        NONE(PetMusicDance, track), IS(PetMusicDance, count, 0),
        NONE(PetMessage, sign), NONE(PetMessage, subtitle), NONE(PetMessage, why), NONE(PetMessage, tintHex),
        NONE(PetMessage, brand), NONE(PetMessage, source), IS(PetMessage, gestureOnly, false),
        EMPTY(PetMessage, menu),
        NONE(PetQueue, current), EMPTY(PetQueue, waiting),
        NONE(PetNeedsState, lastTick), NONE(PetNeedsState, lastGrumble), NONE(PetNeedsState, snackLowSince),
        IS(PetNeedsState, snackHunger, 0.0), IS(PetNeedsState, playBoredom, 0.0),
        NONE(NotchStep, effect),
        NONE(PetRhythm::Stats, notNowDay), IS(PetRhythm::Stats, never, false), IS(PetRhythm::Stats, shown, 0),
        IS(PetRhythm::Stats, accepted, 0), IS(PetRhythm::Stats, notNow, 0),
        IS(PetRhythm::Context, enabled, true), NONE(PetRhythm::Context, meetingSoon),
        IS(PetRhythm::Context, quiet, false), IS(PetRhythm::Context, muteAll, false),
        IS(PetRhythm::Context, typing, false), IS(PetRhythm::Context, lowBattery, false),
        IS(PetRhythm::Context, callSoon, false),
        NONE(PetRhythm, lastShown), EMPTY(PetRhythm, stamps), EMPTY(PetRhythm, stats),
        EMPTY(PetRhythm, acceptedDays), EMPTY(PetRhythm, labels),
        EMPTY(PetNotebook, notes),
        NONE(PetSmartMemory, briefDay), NONE(PetSmartMemory, recapDay), NONE(PetSmartMemory, recapDue),
        NONE(PetSmartMemory, activeDay), NONE(PetSmartMemory, rhythm), NONE(PetSmartMemory, speechDay),
        NONE(PetSmartMemory, spoken), NONE(PetSmartMemory, confirmedTools), NONE(PetSmartMemory, moments),
        NONE(PetSmartMemory, lastNudge), NONE(PetSmartMemory, lastSeen), IS(PetSmartMemory, activeMinutes, 0),
        EMPTY(PetSmartMemory, waterDays), EMPTY(PetSmartMemory, focusDays), EMPTY(PetSmartMemory, ciFails),
        EMPTY(PetSmartMemory, declined),
        EMPTY(MomentLedger, shown), EMPTY(MomentLedger, snoozedUntil),
        NONE(Babble::Note, letter), IS(Babble::Segment, noise, 0.0), IS(Babble::Segment, tremble, 0.0),
        IS(Babble::Segment, gap, 0.0),
        IS(ChatMessage, state, ChatMessage::State::done), NONE(ChatMessage, thought), NONE(ChatMessage, handoff),
        NONE(ChatMessage, checked),
        IS(ChatThread, origin, QStringLiteral("card")), NONE(ChatThread, session), IS(ChatThread, inTerminal, false),
        EMPTY(ChatThread, messages),
        NONE(ChatHandoff, project), IS(ChatHandoff, terminal, false), IS(ChatHandoff, claude, false),
        EMPTY(ChatCoalescer, pending),
    });
}

TEST(DeclaredDefaults, IntegrationsHotkeysOnboarding)
{
    struct Tap : KeyTapLifecycle {};
    struct Engine : KeyGuardEngine {
        bool idle() const { return !m_cleaning && !m_front && !m_armedFor; }
    };
    struct Deadline : WallClockDeadline {
        bool unset() const { return !m_timer; }
    };
    expectAll({
        NONE(CommandFinished, term), NONE(CommandFinished, app), NONE(CatalogApp, termProgram),
        IS(InstallRecord, createdFile, false), EMPTY(InstallRecord, created), EMPTY(InstallRecord, replacedRaw),
        NONE(CodexNotifyHelper::Plan, inbox), NONE(CodexNotifyHelper::Plan, exec), NONE(WritableTarget, blocked),
        NONE(ClaudeState, hooksLockedBy), NONE(ClaudeState, statuslineLockedBy), NONE(CodexState, notify),
        NONE(ShellSetup, kind), NONE(ShellSetup, rcPath),
        NONE(InboundEar::Request, progress), NONE(InboundEar::Request, tintHex), NONE(InboundEar::Request, openPath),
        NONE(LocalModels::Model, bytes), NONE(LocalModels::Model, expiresAt),
        EMPTY(ExportStability, pending), EMPTY(ExportStability, done), EMPTY(InboundEarBook, until),
        NONE(MoveProgress, fraction), NONE(MoveProgress, bytesTotal), NONE(MovePlan, totalBytes),
        NONE(FinderFocus::Element, subrole),
        IS(ShortcutGuide::State, surfaceCount, 5), IS(ShortcutGuide::State, focusable, true),
        IS(ShortcutGuide::State, moduleReady, true), IS(ShortcutGuide::State, toolboxLauncher, true),
        IS(ShortcutGuide::State, codeList, true), IS(ShortcutGuide::State, homeEditing, false),
        IS(ShortcutGuide::State, clipboardPreview, false), IS(ShortcutGuide::State, clipboardSaved, false),
        IS(ShortcutGuide::State, toolboxRecents, 0), IS(ShortcutGuide::State, previewPages, 0),
        NONE(ShortcutGuide::Resolved, hint), NONE(CleaningMode, session),
        IS(Tap, mode(), KeyTapMode{KeyTapMode::None{}}),
        IS(Deadline, queueLabel(), QStringLiteral("wembrel.key-guard.deadline")),
        Case{"WallClockDeadline starts without a timer", [] { return Deadline{}.unset(); }},
        Case{"KeyGuardEngine starts with quit protection off, hold, all apps, Q",
             [] {
                 const QuitSettings s = Engine{}.settings();
                 return !s.on && s.how == QuitHow::hold && s.scope == QuitScope::all && s.apps.leftOut.isEmpty()
                     && s.apps.only.isEmpty() && s.quitKeyCode == 12;
             }},
        Case{"KeyGuardEngine starts with no cleaning, front app or armed app", [] { return Engine{}.idle(); }},
        NONE(KeyGuardEvent, targetPID), NONE(FrontApp, bundleID),
        Case{"QuitGuard.state is idle", [] { return std::holds_alternative<QuitGuard::Idle>(QuitGuard{}.state); }},
        IS(FileMover, cancelled, false), NONE(CleaningSession, escDownAt),
        NONE(PaletteItem, iconPath),
    });
}

TEST(DeclaredDefaults, FreshIdentifiersDifferPerRecord)
{
    EXPECT_NE(AlertRecord{}.id, AlertRecord{}.id);
    EXPECT_NE(ClipItem{}.id, ClipItem{}.id);
    EXPECT_NE(Snippet{}.id, Snippet{}.id);
    EXPECT_NE(ShelfItem{}.id, ShelfItem{}.id);
    EXPECT_FALSE(ShelfItem{}.id.isNull());
}

TEST(DeclaredDefaults, CreationTimesAreTheMomentOfCreation)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const ShelfItem item;
    const AICleanup::Outcome outcome;
    const QDateTime after = QDateTime::currentDateTimeUtc();
    for (const QDateTime &at : {item.addedAt, outcome.finishedAt}) {
        EXPECT_LE(before, at);
        EXPECT_LE(at, after);
    }
}
