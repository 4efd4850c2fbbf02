target_sources(WembrelCore PRIVATE
  shelf/ShelfItem.h
  shelf/ShelfMetrics.h
  shelf/ShelfMetrics.cpp
)
