target_sources(WembrelCore PRIVATE
  runtime/Runtime.h
  runtime/Framework.h
  runtime/RuntimeText.h
  runtime/RuntimeText.cpp
)
