target_sources(WembrelCore PRIVATE
  services/AdminRunner.h
  services/AdminRunner.cpp
)
