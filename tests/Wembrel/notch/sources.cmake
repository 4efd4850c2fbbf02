target_sources(WembrelTests PRIVATE
  notch/NotchModelAlertTest.cpp
  notch/NotchModelEarsTest.cpp
  notch/NotchModelEscapeKeyTest.cpp
  notch/NotchModelFocusTest.cpp
  notch/NotchModelHomeTest.cpp
  notch/NotchModelLayoutTest.cpp
  notch/NotchModelNavigationTest.cpp
  notch/NotchModelSendTest.cpp
  notch/NotchSchedulerTest.cpp
)
