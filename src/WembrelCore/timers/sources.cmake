target_sources(WembrelCore PRIVATE
  timers/ClockFormat.cpp
  timers/ClockFormat.h
  timers/ClockZone.cpp
  timers/ClockZone.h
  timers/Countdown.cpp
  timers/Countdown.h
  timers/HydrationSchedule.cpp
  timers/HydrationSchedule.h
  timers/Place.cpp
  timers/Place.h
  timers/QuickTimer.cpp
  timers/QuickTimer.h
  timers/TimerKeys.h
  timers/BreakClock.h
  timers/Forecast.h
  timers/TimerKeys.cpp
)
