target_sources(WembrelCore PRIVATE
  app/LaunchAtLogin.h
  app/LaunchAtLogin.cpp
  app/MenuBarModel.h
  app/MenuBarModel.cpp
  app/MemoryWatch.h
  app/MemoryWatch.cpp
  app/SettingKeyCatalog.cpp
)
