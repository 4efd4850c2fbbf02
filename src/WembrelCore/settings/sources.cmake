target_sources(WembrelCore PRIVATE
  settings/SettingsPage.h
  settings/SettingsPage.cpp
  settings/SettingEntry.h
  settings/SettingsIndex.h
  settings/SettingsIndex.cpp
  settings/SettingsFold.h
  settings/SettingsFold.cpp
  settings/SettingsSearchKeys.h
  settings/SettingsSearchKeys.cpp
)
