target_sources(WembrelCore PRIVATE
  home/HomeKeys.h
  home/HomeWidgetKind.h
  home/HomeWidgetLayout.cpp
  home/HomeWidgetLayout.h
  home/MediaSize.h
  home/QuickToggles.cpp
  home/QuickToggles.h
  home/WidgetSize.h
)
target_sources(WembrelCore PRIVATE
  home/MinutesLeftText.h
  home/MinutesLeftText.cpp
  home/HomeRecords.h
)
