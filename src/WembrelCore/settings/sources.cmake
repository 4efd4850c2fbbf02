target_sources(WembrelCore PRIVATE
  settings/ModuleCatalog.h
  settings/ModuleCatalog.cpp
  settings/SettingCodec.h
  settings/SettingKey.h
  settings/SettingsJson.h
  settings/SettingsJson.cpp
  settings/SettingsStore.h
  settings/SettingsStore.cpp
  settings/SettingObserver.h
  settings/SettingObserver.cpp
  settings/UserDefaults.h
  settings/MemoryUserDefaults.h
  settings/MemoryUserDefaults.cpp
)
