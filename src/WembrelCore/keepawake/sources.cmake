target_sources(WembrelCore PRIVATE
  keepawake/KeepAwakeKeys.h
  keepawake/KeepAwakeMode.cpp
  keepawake/KeepAwakeMode.h
  keepawake/KeepAwakeSession.cpp
  keepawake/KeepAwakeSession.h
  keepawake/WorkloadRule.h
  keepawake/WorkloadRule.cpp
  keepawake/GuardrailPolicy.h
  keepawake/GuardrailPolicy.cpp
  keepawake/KeepAwakeRules.h
  keepawake/KeepAwakeRules.cpp
  keepawake/AwayAfterUnlock.h
  keepawake/StepAwayRestoreRecord.h
  keepawake/StepAwayRestoreRecord.cpp
)
target_sources(WembrelCore PRIVATE
  keepawake/KeepAwakeLog.h
  keepawake/KeepAwakeLog.cpp
  keepawake/CPUSampler.h
  keepawake/KeepAwakeRecords.h
  keepawake/LidChoice.h
  keepawake/StepAwayRecords.h
  keepawake/KeepAwakeInputs.h
)
