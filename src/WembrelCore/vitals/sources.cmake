target_sources(WembrelCore PRIVATE
  vitals/VitalsKeys.h
)
