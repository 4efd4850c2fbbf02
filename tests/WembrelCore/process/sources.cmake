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
  process/ProcessRunnerTest.cpp
  process/ProcessTestSupport.h
  process/SafeFileTest.cpp
  process/TransientMessageTest.cpp
  process/SpawnEnvironmentTest.cpp
  process/AdminRunnerTest.cpp
)
