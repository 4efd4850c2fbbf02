target_sources(WembrelCore PRIVATE
  calendar/CalendarKeys.h
  calendar/MeetingLink.h
  calendar/BrewTool.h
  calendar/BrewTool.cpp
  calendar/MeetingLinkCheck.h
  calendar/MeetingLinkCheck.cpp
  calendar/CalendarRecords.h
  calendar/CalendarKeys.cpp
)
