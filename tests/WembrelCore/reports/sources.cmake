target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  reports/CrashLogTest.cpp
  reports/RedactTest.cpp
  reports/ReportPayloadTest.cpp
  reports/FeedbackModelTest.cpp
)
