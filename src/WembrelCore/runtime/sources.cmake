target_sources(WembrelCore PRIVATE
  runtime/DevServerCount.h
  runtime/Framework.h
  runtime/Runtime.h
  runtime/RuntimeKeys.h
  runtime/RuntimeText.cpp
  runtime/RuntimeText.h
  runtime/DevServerScanner.h
  runtime/DevServerScanner.cpp
  runtime/RuntimeRecords.h
  runtime/RuntimeLinks.h
  runtime/RuntimeLinks.cpp
  runtime/RuntimeMetrics.h
  runtime/RuntimeMetrics.cpp
  runtime/RuntimeKeys.cpp
)
