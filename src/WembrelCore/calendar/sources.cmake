target_sources(WembrelCore PRIVATE
  calendar/BrewTool.h
  calendar/BrewTool.cpp
)
