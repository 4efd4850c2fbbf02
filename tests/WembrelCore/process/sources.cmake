target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  process/BoundedCallTest.cpp
  process/ChildLauncherTest.cpp
  process/ExecutableLocatorTest.cpp
  process/HelperSupervisorTest.cpp
  process/LineProcessTest.cpp
  process/LineSplitterTest.cpp
  process/ManagedProcessTest.cpp
  process/PermissionCheckQueueTest.cpp
  process/ProcessRegistryTest.cpp
  process/ProcessArgsTest.cpp
  process/ProcessInspectorTest.cpp
  process/ProcessRunnerTest.cpp
  process/ProcessTestSupport.h
  process/SafeFileTest.cpp
  process/TransientMessageTest.cpp
  process/SpawnEnvironmentTest.cpp
  process/AdminRunnerTest.cpp
)
# Built on their own, so the other tests keep their unity batches.
set_source_files_properties(process/ProcessArgsTest.cpp process/ProcessInspectorTest.cpp
  TARGET_DIRECTORY ${QUENDLE_TEST_TARGET} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
