target_sources(Wembrel PRIVATE
  ai/AILimits.cpp
  ai/AILimits.h
  ai/AILimitsViews.cpp
  ai/AILimitsViews.h
  ai/AISettingsView.cpp
  ai/AISettingsView.h
  ai/ClaudeAccountAccess.cpp
  ai/ClaudeAccountAccess.h
  ai/UsageView.cpp
  ai/UsageView.h
)
