target_sources(Wembrel PRIVATE
  updates/AppUpdater.h
  updates/AppUpdater.cpp
)
