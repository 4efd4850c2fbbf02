target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  alerts/AlertCenterTest.cpp
  alerts/AlertListViewTest.cpp
)
