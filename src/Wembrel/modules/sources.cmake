target_sources(Wembrel PRIVATE
  modules/PlaceholderModule.h
  modules/PlaceholderModule.cpp
  modules/ModuleSnapshots.h
  modules/ModuleSnapshots.cpp
)
