#pragma once

#include "DesignSystem/controls/AlertCardModel.h"
#include "WembrelCore/ears/ActivityArbiter.h"
#include "WembrelCore/events/AlertCountdown.h"
#include "WembrelCore/hotkeys/ShortcutGuide.h"
#include "WembrelCore/design/AdaptiveDisclosure.h"
#include "WembrelCore/notch/AlertCardSize.h"
#include "WembrelCore/panel/DockLayout.h"
#include "WembrelCore/home/HomeRowReveal.h"
#include "WembrelCore/motion/MotionSpec.h"
#include "WembrelCore/navigation/NavSpec.h"
#include "WembrelCore/notch/NotchGeometry.h"
#include "WembrelCore/notch/NotchStateMachine.h"
#include "WembrelCore/panel/PanelFocus.h"
#include "WembrelCore/panel/PanelScroll.h"
#include "WembrelCore/notch/PinReasons.h"
#include "WembrelCore/panel/Surface.h"
#include "WembrelCore/panel/SurfaceSection.h"
#include "Wembrel/notch/NotchAnimation.h"
#include "Wembrel/notch/NotchScheduler.h"
#include "Wembrel/panel/PanelFocusState.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

namespace quendle {

class HotkeyBinder;
class MenuBarScanner;
class SettingsStore;
enum class HomeWidgetKind;
enum class WidgetSize;
enum class AdaptiveListID;

// True exactly while a notch keyboard session runs; read from the key tap's thread.
extern std::atomic<bool> notchKeyboardActive;

// What the open panel shows: a dock surface or a detail page.
struct PanelContent {
    std::optional<Surface> surface; // set for a surface
    QString detail;                 // set for a detail page

    static PanelContent of(Surface s) { return {s, {}}; }
    static PanelContent detailPage(const QString &id) { return {std::nullopt, id}; }
    bool isDetail() const { return !surface.has_value(); }

    friend bool operator==(const PanelContent &, const PanelContent &) = default;
};

// What the notch model needs of the world; every member may stay empty. What is
// given must outlive the model (it releases its hot keys and callbacks on the way out).
struct NotchModelServices {
    NotchScheduler *scheduler = nullptr; // none: Qt timers owned by the model
    HotkeyBinder *hotkeys = nullptr;     // none: no global Escape keys
    MenuBarScanner *menuBar = nullptr;   // none: the ears never fit a menu bar
    bool registersCardKeys = true;
};

// The one observable object holding the notch interface's state: presentation,
// ears, surfaces and detail pages, navigation transitions, alert card, layout
// sizes, pins, keyboard focus and Home editing. Main thread only.
class NotchModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(quendle::NotchPresentation presentation READ presentation NOTIFY presentationChanged)
    Q_PROPERTY(std::optional<quendle::Activity> current READ current NOTIFY currentChanged)
    Q_PROPERTY(std::optional<quendle::Activity> second READ second NOTIFY secondChanged)
    Q_PROPERTY(bool clickHint READ clickHint NOTIFY clickHintChanged)
    Q_PROPERTY(double petTap READ petTap NOTIFY petTapChanged)
    Q_PROPERTY(bool chargeRim READ chargeRim NOTIFY chargeRimChanged)
    Q_PROPERTY(quendle::Surface surface READ surface NOTIFY surfaceChanged)
    Q_PROPERTY(quendle::NotchModel::SurfaceSections sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(std::optional<QString> detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(int navEpoch READ navEpoch NOTIFY navEpochChanged)
    Q_PROPERTY(int navSettled READ navSettled NOTIFY navSettledChanged)
    Q_PROPERTY(double navProgress READ navProgress NOTIFY navProgressChanged)
    Q_PROPERTY(double scrub READ scrub NOTIFY scrubChanged)
    Q_PROPERTY(QSizeF panelSize READ panelSize NOTIFY panelSizeChanged)
    Q_PROPERTY(std::optional<quendle::AlertCardModel> alert READ alert NOTIFY alertChanged)
    Q_PROPERTY(quendle::AlertCountdown alertCountdown READ alertCountdown NOTIFY alertCountdownChanged)
    Q_PROPERTY(quendle::NotchMetrics metrics READ metrics WRITE setMetrics NOTIFY metricsChanged)
    Q_PROPERTY(quendle::NotchLayoutConfig config READ config NOTIFY configChanged)
    Q_PROPERTY(bool overflowOpen READ overflowOpen WRITE setOverflowOpen NOTIFY overflowOpenChanged)
    Q_PROPERTY(std::optional<QString> detailOwner READ detailOwner NOTIFY detailOwnerChanged)
    Q_PROPERTY(bool mediaPinned READ mediaPinned WRITE setMediaPinned NOTIFY mediaPinnedChanged)
    Q_PROPERTY(std::optional<quendle::ShortcutGuide::Context> shortcutCard READ shortcutCard NOTIFY shortcutCardChanged)
    Q_PROPERTY(bool homeEditing READ homeEditing NOTIFY homeEditingChanged)
    Q_PROPERTY(bool homeGalleryOpen READ homeGalleryOpen WRITE setHomeGalleryOpen NOTIFY homeGalleryOpenChanged)
    Q_PROPERTY(bool contentScrolls READ contentScrolls NOTIFY contentScrollsChanged)
    Q_PROPERTY(int adaptiveRevision READ adaptiveRevision NOTIFY adaptiveRevisionChanged)
    Q_PROPERTY(quendle::AdaptiveDisclosure disclosure READ disclosure NOTIFY disclosureChanged)
    Q_PROPERTY(quendle::HomeRowReveal homeReveal READ homeReveal NOTIFY homeRevealChanged)
    Q_PROPERTY(bool movie READ movie WRITE setMovie NOTIFY movieChanged)

public:
    using SurfaceSections = QHash<Surface, SurfaceSection>;
    using AdaptiveProvider = std::function<std::optional<double>(double available)>;

    // A key press offered to the handler a module registers for its section.
    struct SectionKey {
        QString characters;
        bool command = false;
        bool editingText = false;
        friend bool operator==(const SectionKey &, const SectionKey &) = default;
    };

    // The ear width fitted into the menu bar.
    struct FittedEarWidth {
        enum class Kind { notApplicable, noRoom, width };
        Kind kind = Kind::notApplicable;
        double width = 0;
        friend bool operator==(const FittedEarWidth &, const FittedEarWidth &) = default;
    };

    struct LineupInputs {
        bool dual = false;
        MusicFront front;
        friend bool operator==(const LineupInputs &, const LineupInputs &) = default;
    };

    enum class HomeEditAction { reorder, remove, resize };

    explicit NotchModel(SettingsStore &settings, NotchModelServices services = {}, QObject *parent = nullptr);
    ~NotchModel() override;

    // --- observed state ---
    NotchPresentation presentation() const { return m_presentation; }
    const std::optional<Activity> &current() const { return m_current; }
    const std::optional<Activity> &second() const { return m_second; }
    bool clickHint() const { return m_clickHint; }
    double petTap() const { return m_petTap; }
    bool chargeRim() const { return m_chargeRim; }
    Surface surface() const { return m_surface; }
    const SurfaceSections &sections() const { return m_sections; }
    const std::optional<QString> &detail() const { return m_detail; }
    int navEpoch() const { return m_navEpoch; }
    int navSettled() const { return m_navSettled; }
    double navProgress() const { return m_navProgress; }
    double scrub() const { return m_scrub; }
    QSizeF panelSize() const { return m_panelSize; }
    const std::optional<AlertCardModel> &alert() const { return m_alert; }
    const AlertCountdown &alertCountdown() const { return m_alertCountdown; }
    const NotchMetrics &metrics() const { return m_metrics; }
    void setMetrics(const NotchMetrics &metrics);
    const NotchLayoutConfig &config() const { return m_config; }
    bool overflowOpen() const { return m_overflowOpen; }
    const std::optional<QString> &detailOwner() const { return m_detailOwner; }
    bool mediaPinned() const { return m_mediaPinned; }
    const std::optional<ShortcutGuide::Context> &shortcutCard() const { return m_shortcutCard; }
    bool homeEditing() const { return m_homeEditing; }
    bool homeGalleryOpen() const { return m_homeGalleryOpen; }
    bool contentScrolls() const { return m_contentScrolls; }
    int adaptiveRevision() const { return m_adaptiveRevision; }
    const AdaptiveDisclosure &disclosure() const { return m_disclosure; }
    const HomeRowReveal &homeReveal() const { return m_homeReveal; }
    bool movie() const { return m_movie; }

    // --- plain state, read by views and the window ---
    const std::optional<NavSpec> &navSpec() const { return m_navSpec; }
    double navTarget() const { return m_navTarget; }
    const std::optional<std::pair<QString, QString>> &navPair() const { return m_navPair; }
    bool navigationInFlight() const { return m_navEpoch != m_navSettled; }
    const std::optional<std::pair<Surface, QString>> &surfaceOrigin() const { return m_surfaceOrigin; }
    // A module screen records where a detail page was opened from.
    void setSurfaceOrigin(const std::optional<std::pair<Surface, QString>> &origin) { m_surfaceOrigin = origin; }
    const std::optional<std::pair<QDateTime, double>> &entrance() const { return m_entrance; }
    const std::optional<QString> &detailSource() const { return m_detailSource; }
    const std::optional<QDateTime> &alertDeadline() const { return m_alertDeadline; }
    const std::optional<double> &alertPausedLeft() const { return m_alertPausedLeft; }
    bool alertHeld() const { return m_alertHeld; }
    bool alertHovered() const { return m_alertHovered; }
    bool hasAlertTask() const { return m_alertTask && !m_alertTask->isCancelled(); }
    const NotchStateMachine &machine() const { return m_machine; }
    ActivityArbiter &arbiter() { return m_arbiter; }
    const PinReasons &pins() const { return m_pins; }
    bool editorPinned() const { return m_editorPinned; }
    bool editorVisited() const { return m_editorVisited; }
    bool keyboardSession() const { return m_keyboardSession; }
    bool registersCardKeys() const { return m_registersCardKeys; }
    bool moviePeek() const { return m_moviePeek; }
    PanelFocusState &focus() { return m_focus; }
    const QList<PanelFocusEntry> &focusEntries() const { return m_focusEntries; }
    double surfaceLimit() const { return m_surfaceLimit; }
    double homeLimit() const { return m_homeLimit; }
    double adaptiveLimit() const { return m_adaptiveLimit; }
    const std::optional<double> &lastAdaptive() const { return m_lastAdaptive; }
    int homeRows() const { return m_homeRows; }
    const std::optional<LineupInputs> &lastLineupInputs() const { return m_lastLineupInputs; }
    const QHash<QString, PanelScrollGeometry> &scrollGeometry() const { return m_scrollGeometry; }
    void setScrollGeometry(const QString &key, const PanelScrollGeometry &geometry) { m_scrollGeometry.insert(key, geometry); }
    QSet<QString> &scrollableAreas() { return m_scrollableAreas; }
    SettingsStore &settings() const { return m_settings; }
    // The animation of the change being applied; none outside an animation.
    const std::optional<NotchAnimation> &transaction() const { return m_transaction; }

    // --- installed by the environment, modules and views ---
    std::function<bool(const QString &moduleID)> isRunning = [](const QString &) { return true; };
    std::function<std::optional<QString>()> movieTimeLeft = [] { return std::optional<QString>(); };
    // The pointer's x in screen points; none is taken as the notch centre.
    std::function<std::optional<double>()> pointerX = [] { return std::optional<double>(); };
    std::function<bool()> systemReducesMotion = [] { return false; };
    std::function<void()> playHaptic;
    std::function<void(const QString &habit)> recordHabit;
    std::function<void()> checkForUpdates;
    // Height of the shortcut card for a context, measured by the card view.
    std::function<double(const ShortcutGuide::Context &)> shortcutCardHeight;
    std::function<void(bool)> onAlertHover;
    std::function<void()> onAlertHidden;
    std::function<void()> onAlertPresented;
    std::function<void()> onAlertReplaced;
    std::optional<QString> dragTargetModule;
    std::function<bool()> inlineBack;
    std::function<bool(int)> inlinePage;
    QHash<SurfaceSection, std::function<bool(const SectionKey &)>> sectionKeys;
    QHash<SurfaceSection, AdaptiveProvider> adaptiveSections;
    QHash<QString, AdaptiveProvider> adaptiveDetails;
    bool animationsEnabled = true;

    // --- event entry and presentation ---
    void send(const NotchEvent &event);
    void applyPresentation(NotchPresentation presentation, bool expanded);

    // --- alert card ---
    bool showAlert(const AlertCardModel &card, std::function<void()> primary = {},
                   QList<std::function<void()>> secondary = {}, bool held = false);
    void clearAlert();
    // The primary action of the card on show; empty without one.
    const std::function<void()> &alertAction() const { return m_alertAction; }
    std::optional<QString> alertID() const { return m_alert ? std::optional<QString>(m_alert->id) : std::nullopt; }
    void runAlertAction();
    void runAlertSecondaryAction(int index);
    void pauseAlertCountdown(double left, double duration);
    void startAlertTimer(double seconds);
    void setAlertHeld(bool held, const QString &cardID);
    void setAlertHovered(bool hovering);
    void bumpAlertRepeat(qint64 count);
    AlertCardSize effectiveAlertCardSize();

    // --- navigation ---
    void openModule(const QString &moduleID);
    void openDetail(const QString &id, const std::optional<QString> &source = std::nullopt);
    void closeDetail();
    void showSurface(Surface target);
    void jumpToSurface(Surface surface, std::optional<SurfaceSection> section = std::nullopt);
    void openPinnedEditor(const std::optional<QString> &detailID, const std::optional<QString> &moduleID = std::nullopt);
    void toggleInbox();
    void placeModule(const QString &moduleID);
    void beginNavTransition(const NavSpec &spec, const std::optional<std::pair<QString, QString>> &pair,
                            const std::function<void()> &apply, std::function<void()> completion = {});
    void settleNavigation();
    std::optional<double> navigationDuration(const std::optional<NavSpec> &spec = std::nullopt);

    // --- sections and keys ---
    std::optional<SurfaceSection> section(Surface surface) const;
    void selectSection(SurfaceSection section);
    void cycleSection(int step);
    NavSpec detailNavSpec(const QString &detailID, bool reverse) const;
    void escape();
    bool handleSectionKey(const QString &characters, bool command, bool editingText);
    void setFocusEntries(const QList<PanelFocusEntry> &entries);
    bool hasFocusTargets() const;
    void moveFocus(PanelFocus::Move move);
    void activateFocus(bool primary = false, bool alternate = false);
    bool focusedDeletable() const;
    void deleteFocused();
    void showFocus();
    void beginKeyboardSession();
    void endKeyboardSession();
    ShortcutGuide::Context shortcutContext() const;
    void toggleShortcutCard();
    void showShortcutCard(const ShortcutGuide::Context &context);
    void dismissShortcutCard();
    // A keyboard scroll command for the visible scroll area.
    void sendScrollCommand(PanelScrollKeys::Key key) { emit scrollCommand(key); }
    void moveDockSurface(Surface surface, int step);
    // Follows a horizontal swipe between surfaces.
    void scrubTo(double delta);
    void endScrub(double velocity);

    // --- media pin and movie mode ---
    void setMediaPinned(bool on);
    void setMovie(bool on);
    std::optional<Activity> movieFiltered(const std::optional<Activity> &activity) const;

    // --- ears ---
    // Module paths edit the arbiter through these, then refresh the lineup.
    void postActivity(const Activity &activity, const QDateTime &now) { m_arbiter.post(activity, now); }
    void removeActivity(const QString &id) { m_arbiter.remove(id); }
    void removeActivities(const QString &moduleID) { m_arbiter.removeAll(moduleID); }
    void refreshLineup();
    std::optional<Activity> activityUnderPointer() const;
    LineupInputs lineupInputs();

    // --- layout ---
    void refreshLayout();
    bool reducesMotion();
    void setPanelLimits(double surfaceLimit, std::optional<double> homeLimit = std::nullopt,
                        std::optional<double> adaptiveLimit = std::nullopt);
    double panelWidth(const PanelContent &content);
    double contentHeight(const PanelContent &content);
    double detailHeight(const QString &detailID);
    std::optional<double> adaptiveDetailHeight(const QString &detailID);
    std::optional<double> adaptiveSectionHeight(SurfaceSection section);
    void applyPanelSize(double width, double height, double notchHeight);
    void updateEarExtraRight();
    void toggleDisclosure(AdaptiveListID list);
    void adaptiveContentChanged();

    // --- dock ---
    DockLayout dockLayout();
    void applyDockLayout(const DockLayout &layout);
    void changeDock(const DockLayout &next);
    void setDockPlacement(Surface surface, DockLayout::Placement placement);
    void resetDock();
    void setOverflowOpen(bool open);
    void setOverflowWidth(double width);
    void setDockWidth(double width);
    FittedEarWidth fittedEarWidth();
    QList<std::pair<HomeWidgetKind, WidgetSize>> visibleHomeWidgets();

    // --- Home editing ---
    void setHomeEditing();
    void endHomeEditing();
    void setHomeGalleryOpen(bool open);
    void toggleHomeEditing();
    void homeEditKey(PanelFocus::Move move, HomeEditAction action);
    void saveHomeLayout(const QStringList &kinds, const QMap<QString, QString> &sizes);
    bool homeWidgetAvailable(HomeWidgetKind kind) const;
    void homeScrolled(double offset, double visible);
    bool homeTakesDrop();

    // --- click and feedback ---
    void clickNotch();
    void petTapped();
    void flashChargeRim();
    void setClickHint(bool on);

    // --- motion ---
    std::optional<NotchAnimation> animation(MotionPreset preset);
    std::optional<MotionSpec> motionSpec(MotionPreset preset);
    // Runs `change` with `animation` as the transaction views read.
    void withAnimation(const std::optional<NotchAnimation> &animation, const std::function<void()> &change);

signals:
    void presentationChanged();
    // Every assignment of the presentation, an unchanged one included.
    void presentationAssigned(quendle::NotchPresentation presentation);
    void currentChanged();
    void secondChanged();
    void clickHintChanged();
    void petTapChanged();
    void chargeRimChanged();
    void surfaceChanged();
    void sectionsChanged();
    void detailChanged();
    void navEpochChanged();
    void navSettledChanged();
    void navProgressChanged();
    void scrubChanged();
    void panelSizeChanged();
    void alertChanged();
    void alertCountdownChanged();
    void metricsChanged();
    void configChanged();
    void overflowOpenChanged();
    void detailOwnerChanged();
    void mediaPinnedChanged();
    void shortcutCardChanged();
    void homeEditingChanged();
    void homeGalleryOpenChanged();
    void contentScrollsChanged();
    void adaptiveRevisionChanged();
    void disclosureChanged();
    void homeRevealChanged();
    void movieChanged();
    void scrollCommand(quendle::PanelScrollKeys::Key key);

private:
    template <typename T>
    bool assign(T &field, const T &value, void (NotchModel::*changed)())
    {
        if (field == value)
            return false;
        field = value;
        emit(this->*changed)();
        return true;
    }
    void setConfig(const std::function<void(NotchLayoutConfig &)> &edit);
    void setPresentation(NotchPresentation presentation);
    void setDetail(const std::optional<QString> &detail) { assign(m_detail, detail, &NotchModel::detailChanged); }
    void setSurface(Surface surface) { assign(m_surface, surface, &NotchModel::surfaceChanged); }
    void setScrub(double scrub) { assign(m_scrub, scrub, &NotchModel::scrubChanged); }
    void setSectionChoice(Surface surface, SurfaceSection section);
    void bumpAdaptiveRevision();

    NotchTaskHandle schedule(double seconds, std::function<void(NotchModel &)> action);
    static void cancel(NotchTaskHandle &task);
    void bindEscape(const QString &id, std::function<void(NotchModel &)> action);
    void unbindEscape(const QString &id);
    double clampedSpeed();

    void releaseEditorPin();
    void setPin(PinReasons::Reason reason, bool on);
    QString fromKey() const;
    void forgetScroll(const QString &key) { m_scrollGeometry.remove(key); }
    void runNavigationMotion(const NavSpec &spec);
    bool canReverseNavigation(const NavSpec &spec, const std::optional<std::pair<QString, QString>> &pair) const;
    void resumeAlertCountdown();
    void pauseRunningAlertCountdown();
    int beginSignpost(const char *name);
    void endSignpost(int id, const char *name);

    SettingsStore &m_settings;
    std::unique_ptr<NotchScheduler> m_ownedScheduler;
    NotchScheduler *m_scheduler = nullptr;
    HotkeyBinder *m_hotkeys = nullptr;
    MenuBarScanner *m_menuBar = nullptr;
    std::optional<NotchAnimation> m_transaction;

    NotchPresentation m_presentation = NotchPresentation::closed;
    std::optional<Activity> m_current;
    std::optional<Activity> m_second;
    bool m_clickHint = false;
    double m_petTap = 0;
    NotchTaskHandle m_petTapTask;
    bool m_chargeRim = false;
    NotchTaskHandle m_chargeRimTask;
    Surface m_surface = Surface::home;
    SurfaceSections m_sections;
    std::optional<QString> m_detail;
    std::optional<NavSpec> m_navSpec;
    int m_navEpoch = 0;
    int m_navSettled = 0;
    double m_navProgress = 1;
    double m_navTarget = 1;
    std::optional<std::pair<QString, QString>> m_navPair;
    std::function<void()> m_navSettledAction;
    NotchTaskHandle m_navWarmTask;
    NotchTaskHandle m_navSettleTask;
    std::optional<std::pair<Surface, QString>> m_surfaceOrigin;
    std::optional<std::pair<QDateTime, double>> m_entrance;
    double m_scrub = 0;
    QSizeF m_panelSize{708, 260};
    std::optional<AlertCardModel> m_alert;
    AlertCountdown m_alertCountdown{6, std::nullopt, std::nullopt};
    std::function<void()> m_alertAction;
    NotchTaskHandle m_alertTask;
    std::optional<QDateTime> m_alertDeadline;
    std::optional<double> m_alertPausedLeft;
    bool m_alertHeld = false;
    bool m_alertHovered = false;
    NotchMetrics m_metrics{QSizeF(185, 32), 0, 0, 0, true};
    NotchLayoutConfig m_config;
    NotchStateMachine m_machine;
    ActivityArbiter m_arbiter;
    NotchTaskHandle m_dwellTask;
    NotchTaskHandle m_collapseTask;
    NotchTaskHandle m_tickTask;
    bool m_overflowOpen = false;
    std::optional<QString> m_detailOwner;
    std::optional<QString> m_detailSource;
    PanelFocusState m_focus;
    PinReasons m_pins;
    bool m_editorPinned = false;
    bool m_mediaPinned = false;
    bool m_editorVisited = false;
    QList<PanelFocusEntry> m_focusEntries;
    PanelFocus::WrapToEnd m_focusWrap;
    bool m_keyboardSession = false;
    std::optional<ShortcutGuide::Context> m_shortcutCard;
    bool m_registersCardKeys = true;
    bool m_homeEditing = false;
    bool m_homeGalleryOpen = false;
    bool m_contentScrolls = false;
    double m_surfaceLimit = 520;
    double m_homeLimit = 520;
    double m_adaptiveLimit = 520;
    int m_adaptiveRevision = 0;
    std::optional<double> m_lastAdaptive;
    AdaptiveDisclosure m_disclosure;
    QHash<QString, PanelScrollGeometry> m_scrollGeometry;
    QSet<QString> m_scrollableAreas;
    HomeRowReveal m_homeReveal;
    int m_homeRows = 0;
    std::optional<std::pair<double, double>> m_lastHomeScroll;
    std::optional<LineupInputs> m_lastLineupInputs;
    bool m_movie = false;
    bool m_moviePeek = false;
    QList<std::function<void()>> m_alertSecondaryActions;
    int m_nextSignpost = 0;
};

} // namespace quendle
