target_sources(WembrelCore PRIVATE
  foundation/EnumNames.h
  foundation/ReferenceDate.h
  foundation/ReferenceDate.cpp
)
