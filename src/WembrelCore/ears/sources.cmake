target_sources(WembrelCore PRIVATE
  ears/Activity.cpp
  ears/Activity.h
  ears/ActivityArbiter.cpp
  ears/ActivityArbiter.h
  ears/EarContent.cpp
  ears/EarContent.h
  ears/MenuBarScanner.h
  ears/SmartEars.h
  ears/WindowStack.h
  ears/EarsHealth.h
  ears/SmartEars.cpp
  ears/EarFit.h
  ears/EarFit.cpp
  ears/EarRoute.h
  ears/EarRoute.cpp
  ears/EarWidth.h
)
