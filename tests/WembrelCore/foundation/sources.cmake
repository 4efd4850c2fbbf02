target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  foundation/ReferenceDateTest.cpp
  foundation/SerialQueueTest.cpp
  foundation/ByteFormatTest.cpp
  foundation/SaveDebounceTest.cpp
  foundation/PlatformWordsTest.cpp
)
# Built on its own, so the other tests keep their unity batches.
set_source_files_properties(foundation/SaveDebounceTest.cpp TARGET_DIRECTORY ${QUENDLE_TEST_TARGET}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
