target_sources(WembrelCore PRIVATE
  reports/AnonymousMachineId.h
  reports/AnonymousMachineId.cpp
  reports/CrashLog.h
  reports/CrashLog.cpp
  reports/CrashReport.h
  reports/Diagnostics.h
  reports/Diagnostics.cpp
  reports/Graphemes.h
  reports/Graphemes.cpp
  reports/Redact.h
  reports/Redact.cpp
  reports/ReportKind.h
  reports/ReportKind.cpp
  reports/ReportPayload.h
  reports/ReportPayload.cpp
)
