target_sources(WembrelCore PRIVATE
  calendar/CalendarKeys.h
  calendar/MeetingLink.h
)
