target_sources(WembrelCore PRIVATE
  integrations/KnownPaths.h
  integrations/KnownPaths.cpp
)
