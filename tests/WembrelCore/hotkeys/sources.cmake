target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  hotkeys/KeyComboTest.cpp
  hotkeys/ShortcutGuideTest.cpp
)
