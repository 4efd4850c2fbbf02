target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  foundation/ReferenceDateTest.cpp
  foundation/SerialQueueTest.cpp
  foundation/ByteFormatTest.cpp
  foundation/SaveDebounceTest.cpp
)
