target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  services/AdminRunnerTest.cpp
  services/PhoneServicesTest.cpp
  services/FeedbackModelTest.cpp
)
