target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  settings/SettingCodecTest.cpp
  settings/KeysTest.cpp
)
