target_sources(Wembrel PRIVATE
  keepawake/SystemPower.h
  keepawake/KeepAwakeContributions.h
  keepawake/KeepAwakeContributions.cpp
  keepawake/KeepAwakeRulesEditor.h
  keepawake/KeepAwakeRulesEditor.cpp
  keepawake/ClosedLidSafetyCard.h
  keepawake/ClosedLidSafetyCard.cpp
  keepawake/KeepAwakeViewSnapshots.h
  keepawake/KeepAwakeViewSnapshots.cpp
  keepawake/SystemPower.cpp
  keepawake/KeepAwakeModule.h
  keepawake/KeepAwakePanelParts.h
  keepawake/KeepAwakePanelParts.cpp
  keepawake/KeepAwakePanel.h
  keepawake/KeepAwakePanel.cpp
  keepawake/AwakeRadarQuit.h
  keepawake/AwakeRadarQuit.cpp
  keepawake/AwakeRadarPage.h
  keepawake/AwakeRadarPage.cpp
  keepawake/ClosedLidHelperPage.h
  keepawake/ClosedLidHelperPage.cpp
  keepawake/KeepAwakePanelSnapshots.h
  keepawake/KeepAwakePanelSnapshots.cpp
  keepawake/KeepAwakeModule.cpp
  keepawake/KeepAwakePlanApply.cpp
  keepawake/KeepAwakeAutoRules.cpp
  keepawake/KeepAwakeLidLease.cpp
  keepawake/KeepAwakeRuleWatcher.h
  keepawake/KeepAwakeRuleWatcher.cpp
  keepawake/HelperInstallPrep.h
  keepawake/HelperInstallPrep.cpp
  keepawake/KeepAwakeSettingsView.h
  keepawake/KeepAwakeSettingsView.cpp
  keepawake/KeepAwakeSettingsSnapshots.cpp
)

# The closed-lid daemon this build ships and trusts: its files and their
# SHA-256. A build without the daemon's digest trusts no daemon (it cannot
# install one either); the units' digests come from the shipped units.
set(QUENDLE_CLOSEDLID_HELPER_SHA256 "" CACHE STRING
  "SHA-256 (lower-case hex) of the closed-lid daemon executable this app installs and trusts; empty: none")
if(QUENDLE_CLOSEDLID_HELPER_SHA256 AND NOT QUENDLE_CLOSEDLID_HELPER_SHA256 MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "QUENDLE_CLOSEDLID_HELPER_SHA256 is not a lower-case SHA-256 digest")
endif()
file(SHA256 ${PROJECT_SOURCE_DIR}/resources/systemd/com.quendle.closedlid-helper.service QUENDLE_CLOSEDLID_SERVICE_DIGEST)
file(SHA256 ${PROJECT_SOURCE_DIR}/resources/systemd/com.quendle.closedlid-helper.socket QUENDLE_CLOSEDLID_SOCKET_DIGEST)
set_source_files_properties(keepawake/HelperInstallPrep.cpp PROPERTIES
  SKIP_UNITY_BUILD_INCLUSION ON
  COMPILE_DEFINITIONS "QUENDLE_CLOSEDLID_HELPER_SHA256=\"${QUENDLE_CLOSEDLID_HELPER_SHA256}\";QUENDLE_CLOSEDLID_SERVICE_SHA256=\"${QUENDLE_CLOSEDLID_SERVICE_DIGEST}\";QUENDLE_CLOSEDLID_SOCKET_SHA256=\"${QUENDLE_CLOSEDLID_SOCKET_DIGEST}\";QUENDLE_CLOSEDLID_SHIPPED_BINARY=\"${CMAKE_BINARY_DIR}/src/WembrelClosedLidHelper/com.quendle.closedlid-helper\";QUENDLE_CLOSEDLID_SHIPPED_UNITS=\"${PROJECT_SOURCE_DIR}/resources/systemd\"")
