target_sources(WembrelCore PRIVATE
  shelf/ShelfItem.h
)
