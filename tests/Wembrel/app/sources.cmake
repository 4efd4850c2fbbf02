target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  app/AlertActionsTest.cpp
  app/AppDelegateTest.cpp
  app/AppEnvironmentTest.cpp
  app/AppSnapshotsWordsTest.cpp
  app/CommandLineTest.cpp
  app/EventDeliveryTest.cpp
  app/FeatureRecipeTest.cpp
  app/HarnessFolderTest.cpp
  app/InstanceChannelTest.cpp
  app/ModuleContextTest.cpp
  app/NotchScreenChoiceTest.cpp
  app/ModuleRegistryTest.cpp
  app/StatusReportTest.cpp
  app/TerminationTest.cpp
  app/UrlSchemeTest.cpp
  app/MenuBarControllerTest.cpp
)
