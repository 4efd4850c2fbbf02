target_sources(Wembrel PRIVATE
  projects/CommandFinishedAlerts.cpp
  projects/CommandFinishedAlerts.h
)
