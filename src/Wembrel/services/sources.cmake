target_sources(Wembrel PRIVATE
  services/SystemPower.h
  services/SystemPower.cpp
  services/AppUpdater.h
  services/AppUpdater.cpp
  services/ClosureMenuItem.h
  services/ClosureMenuItem.cpp
  services/MenuBarController.h
  services/MenuBarController.cpp
  services/ServiceSnapshots.h
  services/ServiceSnapshots.cpp
)
