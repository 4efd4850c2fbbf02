target_sources(Wembrel PRIVATE
  ai/AILimits.cpp
  ai/AILimits.h
  ai/AILimitsViews.cpp
  ai/AILimitsViews.h
  ai/AIViewSnapshots.cpp
  ai/AISettingsView.cpp
  ai/AISettingsView.h
  ai/ClaudeAccountAccess.cpp
  ai/ClaudeAccountAccess.h
  ai/RestartCard.cpp
  ai/RestartCard.h
  ai/SessionRow.cpp
  ai/SessionRow.h
  ai/UsageView.cpp
  ai/UsageView.h
)
