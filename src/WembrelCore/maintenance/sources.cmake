target_sources(WembrelCore PRIVATE
  maintenance/ScanCancel.h
  maintenance/AppDeleteAction.h
  maintenance/MaintenanceKeys.h
)
