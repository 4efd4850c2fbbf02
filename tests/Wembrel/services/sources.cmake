target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/CurlHttpTransportTest.cpp
)
