target_sources(WembrelCore PRIVATE
  chat/ChatKeys.h
)
