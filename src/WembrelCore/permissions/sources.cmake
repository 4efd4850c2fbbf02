target_sources(WembrelCore PRIVATE
  permissions/PermissionFlow.h
  permissions/PermissionFlow.cpp
  permissions/PermissionGuide.h
  permissions/PermissionGuide.cpp
  permissions/PermissionID.h
  permissions/PermissionID.cpp
  permissions/PermissionKeys.h
  permissions/PermissionProbe.h
  permissions/PermissionProbe.cpp
)
