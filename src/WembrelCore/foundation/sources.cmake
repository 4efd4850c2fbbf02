target_sources(WembrelCore PRIVATE
  foundation/EnumNames.h
  foundation/GraphemeText.h
  foundation/GraphemeText.cpp
  foundation/ReferenceDate.h
  foundation/ReferenceDate.cpp
)
