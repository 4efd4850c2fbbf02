#pragma once

#include "Wembrel/panel/PanelHooks.h"
#include "WembrelCore/panel/Surface.h"
#include "WembrelCore/panel/SurfaceSection.h"

#include <QWidget>

class QBoxLayout;
class QTimer;

namespace quendle {

class DSLabel;
class DSSegmented;
class HomeEditControls;
class HomeStatusChips;
class NavStack;
class NotchNavSource;
class PanelScrollArea;
class SettingObserver;

// Turns one section's modules into views: a combined view where the section
// has one, else each module's own view, or its "is off" or "stopped" page.
class SectionHost : public QWidget {
    Q_OBJECT
public:
    SectionHost(SurfaceSection section, const PanelContext &context, QWidget *parent = nullptr);

    SurfaceSection section() const { return m_section; }
    const SurfacePlan::SectionChoice &choice() const { return m_choice; }
    // The host of one module id: its view or its off or stopped page.
    QWidget *moduleHost(const QString &moduleID);

private:
    void rebuild();
    QWidget *buildContent();

    SurfaceSection m_section;
    PanelContext m_context;
    SurfacePlan::SectionChoice m_choice;
    QWidget *m_content = nullptr;
    SettingObserver *m_switches;
};

// A surface screen: the header row (title, section picker and corner
// controls, or on Home the greeting with the chips) above one scrolling body.
class SurfaceContent : public QWidget {
    Q_OBJECT
public:
    SurfaceContent(Surface surface, const PanelContext &context, QWidget *parent = nullptr);

    Surface surface() const { return m_surface; }
    QWidget *header() const { return m_header; }
    PanelScrollArea *body() const { return m_body; }
    DSSegmented *picker() const { return m_picker; }
    NavStack *sectionStack() const { return m_sections; }
    DSLabel *greeting() const { return m_greeting; }
    DSLabel *dateLine() const { return m_dateLine; }
    HomeStatusChips *chips() const { return m_chips; }
    HomeEditControls *editControls() const { return m_editControls; }

private:
    void buildHeader();
    void buildHomeHeader(QBoxLayout *row);
    void buildSurfaceHeader(QBoxLayout *row);
    void updateClock();
    QWidget *sectionScreen(SurfaceSection section);
    double sectionHeight(SurfaceSection section) const;
    void refreshSectionHeights();

    Surface m_surface;
    PanelContext m_context;
    QWidget *m_header = nullptr;
    PanelScrollArea *m_body = nullptr;
    DSSegmented *m_picker = nullptr;
    NavStack *m_sections = nullptr;
    NotchNavSource *m_navSource = nullptr;
    DSLabel *m_greeting = nullptr;
    DSLabel *m_dateLine = nullptr;
    HomeStatusChips *m_chips = nullptr;
    HomeEditControls *m_editControls = nullptr;
    QTimer *m_minute = nullptr;
};

} // namespace quendle
