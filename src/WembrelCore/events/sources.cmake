target_sources(WembrelCore PRIVATE
  events/CopyToastMode.h
  events/EventCatalog.cpp
  events/EventCatalog.h
  events/EventKeys.cpp
  events/EventKeys.h
  events/EventKindSpec.h
  events/EventSettings.h
  events/EventStyle.h
  events/NotchSoundRules.cpp
  events/NotchSoundRules.h
  events/NotificationGrouping.h
  events/AlertCountdown.h
  events/AlertCountdown.cpp
)
target_sources(WembrelCore PRIVATE
  events/EventDecision.h
)
target_sources(WembrelCore PRIVATE
  events/AlertPrimary.h
  events/AlertRecord.h
  events/AlertCardPlan.h
  events/EventState.h
)
