target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  settings/SettingCodecTest.cpp
  settings/AISummaryPolicyTest.cpp
  settings/KeysTest.cpp
  settings/ProcessStampTest.cpp
  settings/RestingEarContentTest.cpp
  settings/SettingsPageTest.cpp
  settings/SettingsIndexTest.cpp
  settings/SettingsSearchKeysTest.cpp
)
