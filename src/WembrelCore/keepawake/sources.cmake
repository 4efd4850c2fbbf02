target_sources(WembrelCore PRIVATE
  keepawake/KeepAwakeKeys.h
  keepawake/KeepAwakeMode.cpp
  keepawake/KeepAwakeMode.h
  keepawake/KeepAwakeSession.cpp
  keepawake/KeepAwakeSession.h
)
