target_sources(Wembrel PRIVATE
  ai/AIModule.cpp
  ai/AIModule.h
  ai/AILimits.cpp
  ai/AILimits.h
  ai/AILimitsViews.cpp
  ai/AILimitsViews.h
  ai/AISettingsView.cpp
  ai/AISettingsView.h
  ai/ClaudeAccountAccess.cpp
  ai/ClaudeAccountAccess.h
)
