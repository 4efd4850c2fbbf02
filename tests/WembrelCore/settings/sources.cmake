target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  settings/SettingCodecTest.cpp
  settings/SettingsPageTest.cpp
  settings/SettingsIndexTest.cpp
  settings/SettingsSearchKeysTest.cpp
)
