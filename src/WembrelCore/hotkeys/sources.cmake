target_sources(WembrelCore PRIVATE
  hotkeys/HotkeyBinder.h
  hotkeys/HotkeyKeys.h
  hotkeys/KeyCodes.cpp
  hotkeys/KeyCodes.h
  hotkeys/KeyCombo.cpp
  hotkeys/KeyCombo.h
  hotkeys/KeyModifiers.h
  hotkeys/QuitAppLists.cpp
  hotkeys/QuitAppLists.h
  hotkeys/QuitHow.h
  hotkeys/QuitScope.h
  hotkeys/ShortcutCatalog.cpp
  hotkeys/ShortcutCatalog.h
  hotkeys/ShortcutGuide.cpp
  hotkeys/ShortcutGuide.h
)
