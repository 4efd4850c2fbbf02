target_sources(WembrelCore PRIVATE
  settings/AISummaryPolicy.cpp
  settings/AISummaryPolicy.h
  settings/AlertStyle.h
  settings/DisplayChoice.h
  settings/GeneralKeys.h
  settings/Keys.h
  settings/ProcessStamp.cpp
  settings/ProcessStamp.h
  settings/RestingEarContent.cpp
  settings/RestingEarContent.h
  settings/SavedKeepAwake.cpp
  settings/SavedKeepAwake.h
)
