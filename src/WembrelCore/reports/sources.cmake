target_sources(WembrelCore PRIVATE
  reports/CrashReportChoice.cpp
  reports/CrashReportChoice.h
  reports/ReportKeys.h
)
