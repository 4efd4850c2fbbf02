target_sources(Wembrel PRIVATE
  alerts/AlertCenterHost.h
  alerts/AlertHistoryService.h
  alerts/AlertCenter.h
  alerts/AlertCenter.cpp
  alerts/InboxRowView.h
  alerts/InboxRowView.cpp
  alerts/AlertListView.h
  alerts/AlertListView.cpp
  alerts/InboxSnapshots.h
  alerts/InboxSnapshots.cpp
  alerts/DesktopAlertCenterHost.h
  alerts/DesktopAlertCenterHost.cpp
)
