target_sources(WembrelCore PRIVATE
  ears/Activity.h
)
