target_sources(Wembrel PRIVATE
  keepawake/SystemPower.h
  keepawake/SystemPower.cpp
)
