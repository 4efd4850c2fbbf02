#pragma once

#include "DesignSystem/surfaces/NextTurnCall.h"
#include "Wembrel/panel/PanelHooks.h"
#include "Wembrel/panel/PanelKey.h"
#include "WembrelCore/panel/PanelScreenPlan.h"

#include <QPointer>
#include <QWidget>

namespace quendle {

class DetailHost;
class DSButton;
class DSLabel;
class NavStack;
class NotchNavSource;
class PanelScrollArea;
class SurfaceContent;

// One screen of the panel: the header row level with the notch (back button,
// title and shortcut button of a detail page, media controls right of the
// notch) above the surface content or the detail page in its scroll area.
class PanelScreen : public QWidget {
    Q_OBJECT
public:
    PanelScreen(const PanelKey &key, const PanelContext &context, QWidget *parent = nullptr);

    const PanelKey &key() const { return m_key; }
    const PanelScreenPlan::Header &plan() const { return m_plan; }
    QWidget *header() const { return m_header; }
    QWidget *leading() const { return m_leading; }
    DSButton *backButton() const { return m_back; }
    DSLabel *titleLabel() const { return m_title; }
    QWidget *mediaBand() const { return m_mediaBand; }
    QWidget *content() const { return m_content; }
    SurfaceContent *surfaceContent() const;
    DetailHost *detailHost() const;
    PanelScrollArea *scrollArea() const;

    static PanelScreenPlan::Header planFor(const PanelKey &key, const PanelContext &context);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PanelKey m_key;
    PanelContext m_context;
    PanelScreenPlan::Header m_plan;
    QWidget *m_header = nullptr;
    QWidget *m_leading = nullptr;
    DSButton *m_back = nullptr;
    DSLabel *m_title = nullptr;
    QWidget *m_mediaBand = nullptr;
    QWidget *m_content = nullptr;
};

// The content of the open panel: one screen at a time, named by the model's
// detail page or surface, moved between by the screen stack. It takes the
// model's panel size as it is, follows the scrub offset and hands the focus
// stops of the screen to the model.
class PanelView : public QWidget {
    Q_OBJECT
public:
    PanelView(const PanelContext &context, QWidget *parent = nullptr);
    ~PanelView() override;

    NavStack *stack() const { return m_stack; }
    PanelKey key() const { return currentPanelKey(m_context.model); }
    PanelScreen *currentScreen() const;
    QWidget *mediaLight() const { return m_light; }
    // Whether the stack is given a height per key (only while navigating).
    bool sizesScreensByKey() const { return m_heightByKey; }

    // Collects the focus stops of the current screen for the model.
    void publishFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void evaluate();
    void place();
    void schedulePublish();

    PanelContext m_context;
    NotchNavSource *m_source;
    NavStack *m_stack;
    QPointer<QWidget> m_light;
    QPointer<QWidget> m_cardLayer;
    bool m_heightByKey = false;
    NextTurnCall m_publish{this, [this] { publishFocus(); }};
};

} // namespace quendle
