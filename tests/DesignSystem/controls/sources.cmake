target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  controls/AdaptivePillTest.cpp
  controls/AlertCardTest.cpp
  controls/ButtonsTest.cpp
  controls/ChartsTest.cpp
  controls/MarksAndTilesTest.cpp
  controls/SegmentedAndTextTest.cpp
  controls/StockViewsTest.cpp
)
