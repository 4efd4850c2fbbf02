target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  settings/SettingCodecTest.cpp
  settings/ModuleCatalogTest.cpp
  settings/SettingsJsonTest.cpp
  settings/SettingsStoreTest.cpp
  settings/CorruptFileTest.cpp
  settings/FileUserDefaultsTest.cpp
  settings/LegacyMigrationTest.cpp
)
