target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  maintenance/UninstallTest.cpp
)
