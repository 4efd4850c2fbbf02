target_sources(WembrelCore PRIVATE
  reports/AnonymousMachineId.cpp
  reports/AnonymousMachineId.h
  reports/CrashLog.cpp
  reports/CrashLog.h
  reports/CrashReport.h
  reports/CrashReportChoice.cpp
  reports/CrashReportChoice.h
  reports/Diagnostics.cpp
  reports/Diagnostics.h
  reports/Redact.cpp
  reports/Redact.h
  reports/ReportKeys.h
  reports/ReportKind.cpp
  reports/ReportKind.h
  reports/ReportPayload.cpp
  reports/ReportPayload.h
)
