target_sources(WembrelCore PRIVATE
  app/LaunchAtLogin.h
  app/LaunchAtLogin.cpp
  app/LoginItemService.h
  app/MenuBarModel.h
  app/MenuBarModel.cpp
  app/MemoryWatch.h
  app/MemoryWatch.cpp
  app/InstanceLineReader.h
  app/InstanceLineReader.cpp
  app/SettingKeyCatalog.cpp
)
