target_sources(WembrelCore PRIVATE
  calendar/MeetingLink.h
  calendar/BrewTool.h
  calendar/BrewTool.cpp
)
