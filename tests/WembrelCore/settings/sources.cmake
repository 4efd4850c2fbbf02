target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  settings/SettingCodecTest.cpp
  settings/ModuleCatalogTest.cpp
  settings/SettingsJsonTest.cpp
  settings/SettingsStoreTest.cpp
  settings/CorruptFileTest.cpp
  settings/FileUserDefaultsTest.cpp
  settings/LegacyMigrationTest.cpp
  settings/SettingsSchemaTest.cpp
  settings/SettingsTransferTest.cpp
  settings/AISummaryPolicyTest.cpp
  settings/KeysTest.cpp
  settings/ProcessStampTest.cpp
  settings/RestingEarContentTest.cpp
  settings/SettingsPageTest.cpp
  settings/SettingsIndexTest.cpp
  settings/SettingsSearchKeysTest.cpp
)
