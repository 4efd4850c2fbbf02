target_sources(WembrelCore PRIVATE
  net/HttpClient.h
  net/HttpClient.cpp
  net/HttpTransport.h
)
