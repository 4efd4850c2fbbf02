target_sources(WembrelCore PRIVATE
  home/WidgetSize.h
)
