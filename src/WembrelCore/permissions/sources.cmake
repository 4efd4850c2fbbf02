target_sources(WembrelCore PRIVATE
  permissions/BusServiceDirectory.h
  permissions/PermissionFlow.h
  permissions/PermissionFlow.cpp
  permissions/PermissionGuide.h
  permissions/PermissionGuide.cpp
  permissions/PermissionID.h
  permissions/PermissionID.cpp
  permissions/PermissionKeys.h
  permissions/PermissionProbe.h
  permissions/PermissionProbe.cpp
  permissions/PermissionPlanner.h
  permissions/PermissionPlanner.cpp
  permissions/ServicePermissionProbe.h
  permissions/ServicePermissionProbe.cpp
  permissions/PermissionKeys.cpp
)
