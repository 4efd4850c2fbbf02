target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  ears/ActivityArbiterTest.cpp
  ears/EarFitTest.cpp
  ears/EarRouteTest.cpp
  ears/RestingEarContentTest.cpp
  ears/EarContentTest.cpp
)
