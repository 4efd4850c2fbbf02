target_sources(WembrelCore PRIVATE
  network/CloudflareDNS.cpp
  network/CloudflareDNS.h
  network/NetToday.cpp
  network/NetToday.h
  network/NetworkRecords.h
)
