target_sources(WembrelCore PRIVATE
  health/FeatureHealth.h
  health/FeatureHealth.cpp
  health/FeatureIssue.h
  health/FeatureIssue.cpp
  health/FeatureReason.h
  health/FeatureReason.cpp
)
