target_sources(WembrelCore PRIVATE
  integrations/KnownPaths.h
  integrations/KnownPaths.cpp
  integrations/IntegrationKeys.h
  integrations/IntegrationRecords.h
  integrations/IntegrationKeys.cpp
  integrations/InboxFileName.h
  integrations/ContextApp.h
  integrations/ContextApp.cpp
  integrations/CommandInbox.h
  integrations/CommandInbox.cpp
  integrations/CodexNotifyHelper.h
  integrations/CodexNotifyHelper.cpp
  integrations/AppPresence.h
  integrations/AppPresence.cpp
)
