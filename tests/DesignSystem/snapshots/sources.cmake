target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  snapshots/SnapshotGalleryTest.cpp
)
