target_sources(WembrelCore PRIVATE
  services/UpdateCue.h
  services/UpdateCue.cpp
  services/MenuBarModel.h
  services/MenuBarModel.cpp
  services/PowerSupplyFacts.h
  services/PowerSupplyFacts.cpp
  services/UpdateEar.h
  services/UpdateEar.cpp
)
