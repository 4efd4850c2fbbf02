target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  permissions/PermissionGuideTest.cpp
  permissions/PermissionPlannerTest.cpp
  permissions/ServicePermissionProbeTest.cpp
)
