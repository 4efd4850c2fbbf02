target_sources(WembrelCore PRIVATE
  services/BatteryReader.h
  services/BatteryReader.cpp
  services/PowerSupplyFacts.h
  services/PowerSupplyFacts.cpp
  services/MemoryWatch.h
  services/MemoryWatch.cpp
  services/LaunchAtLogin.h
  services/LaunchAtLogin.cpp
  services/UpdateCue.h
  services/UpdateCue.cpp
  services/MenuBarMenu.h
  services/MenuBarMenu.cpp
)
