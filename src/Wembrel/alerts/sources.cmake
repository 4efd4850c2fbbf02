target_sources(Wembrel PRIVATE
  alerts/AlertCenterHost.h
  alerts/AlertCenter.h
  alerts/AlertCenter.cpp
)
