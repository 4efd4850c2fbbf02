target_sources(WembrelCore PRIVATE
  maintenance/ScanCancel.h
)
