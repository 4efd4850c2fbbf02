target_sources(Wembrel PRIVATE
  modules/PlaceholderModule.h
  modules/PlaceholderModule.cpp
)
target_sources(Wembrel PRIVATE
  modules/ModuleSnapshots.h
  modules/ModuleSnapshots.cpp
)
