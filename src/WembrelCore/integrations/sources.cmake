target_sources(WembrelCore PRIVATE
  integrations/KnownPaths.h
  integrations/KnownPaths.cpp
  integrations/IntegrationKeys.h
  integrations/IntegrationRecords.h
  integrations/IntegrationKeys.cpp
)
