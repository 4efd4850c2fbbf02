target_sources(WembrelCore PRIVATE
  toolbox/ResultChip.h
)
