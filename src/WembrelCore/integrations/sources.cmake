target_sources(WembrelCore PRIVATE
  integrations/KnownPaths.h
  integrations/KnownPaths.cpp
)
target_sources(WembrelCore PRIVATE
  integrations/IntegrationKeys.h
  integrations/IntegrationRecords.h
)
