target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  keepawake/KeepAwakeSessionTest.cpp
  keepawake/KeepAwakeStatusTest.cpp
  keepawake/KeepAwakeRulesMetricsTest.cpp
  keepawake/PowerSupplyFactsTest.cpp
  keepawake/AgentActivityTest.cpp
  keepawake/ClosedLidLaunchCheckTest.cpp
  keepawake/GuardrailPolicyTest.cpp
  keepawake/KeepAwakeHoldersTest.cpp
  keepawake/KeepAwakeLogTest.cpp
  keepawake/KeepAwakeMetricsTest.cpp
  keepawake/KeepAwakePlanTest.cpp
  keepawake/KeepAwakeRecapTest.cpp
  keepawake/KeepAwakeRecordsTest.cpp
  keepawake/KeepAwakeRuleEngineTest.cpp
  keepawake/WorkloadMatcherTest.cpp
  keepawake/WorkloadScannerTest.cpp
)
