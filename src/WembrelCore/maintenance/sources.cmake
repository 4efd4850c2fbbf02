target_sources(WembrelCore PRIVATE
  maintenance/AppDeleteAction.h
  maintenance/MaintenanceKeys.h
  maintenance/ScanCancel.h
  maintenance/MaintenanceRecords.h
  maintenance/Uninstall.h
  maintenance/Uninstall.cpp
  maintenance/MaintenanceKeys.cpp
)
