target_sources(WembrelCore PRIVATE
  navigation/NavSpec.h
  navigation/NavRoutes.h
  navigation/NavRoutes.cpp
  navigation/NavMotion.h
  navigation/NavMotion.cpp
  navigation/HeroID.h
  navigation/HeroID.cpp
)
