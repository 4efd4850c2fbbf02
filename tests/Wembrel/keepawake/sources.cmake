target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  keepawake/SystemPowerTest.cpp
  keepawake/ClosedLidSafetyCardTest.cpp
  keepawake/KeepAwakeRulesEditorTest.cpp
  keepawake/KeepAwakeModuleFixture.h
  keepawake/KeepAwakeModuleTest.cpp
  keepawake/KeepAwakeSystemTest.cpp
  keepawake/KeepAwakeViewsTest.cpp
  keepawake/KeepAwakeSettingsViewTest.cpp
)
