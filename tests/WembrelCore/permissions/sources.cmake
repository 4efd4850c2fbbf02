target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  permissions/PermissionGuideTest.cpp
)
