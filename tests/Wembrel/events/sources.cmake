target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  events/EventCenterTest.cpp
  events/EventSnapshotsTest.cpp
  events/HookInboxTest.cpp
  events/NotchSoundsTest.cpp
  events/QuietModeTest.cpp
)
