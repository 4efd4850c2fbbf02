target_sources(WembrelCore PRIVATE
  runtime/Framework.h
  runtime/Runtime.h
  runtime/RuntimeKeys.h
  runtime/RuntimeText.cpp
  runtime/RuntimeText.h
)
target_sources(WembrelCore PRIVATE
  runtime/DevServerScanner.h
  runtime/DevServerScanner.cpp
  runtime/RuntimeRecords.h
)
