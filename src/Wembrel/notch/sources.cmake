target_sources(Wembrel PRIVATE
  notch/NotchAnimation.h
  notch/NotchLog.h
  notch/NotchModel.cpp
  notch/NotchModel.h
  notch/NotchModelAlerts.cpp
  notch/NotchModelEars.cpp
  notch/NotchModelEvents.cpp
  notch/NotchModelHome.cpp
  notch/NotchModelKeys.cpp
  notch/NotchModelLayout.cpp
  notch/NotchModelNavigation.cpp
  notch/NotchScheduler.cpp
  notch/NotchScheduler.h
)
