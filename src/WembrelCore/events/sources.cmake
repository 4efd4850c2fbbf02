target_sources(WembrelCore PRIVATE
  events/AlertCountdown.h
  events/AlertCountdown.cpp
)
