target_sources(WembrelCore PRIVATE
  calendar/MeetingLink.h
)
