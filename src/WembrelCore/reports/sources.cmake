target_sources(WembrelCore PRIVATE
  reports/Graphemes.h
  reports/Graphemes.cpp
)
