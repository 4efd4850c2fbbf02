target_sources(WembrelCore PRIVATE
  foundation/EnumNames.h
  foundation/GlobalQueue.h
  foundation/GlobalQueue.cpp
  foundation/ReferenceDate.h
  foundation/ReferenceDate.cpp
  foundation/SerialQueue.h
  foundation/SerialQueue.cpp
  foundation/GraphemeText.h
  foundation/GraphemeText.cpp
  foundation/DistantPast.h
  foundation/ByteFormat.h
  foundation/JsonFields.h
  foundation/SaveDebounce.h
  foundation/ByteFormat.cpp
  foundation/PlatformWords.h
  foundation/PlatformWords.cpp
)
