target_sources(WembrelCore PRIVATE
  chat/ChatKeys.h
  chat/ChatProviderID.h
  chat/PetVoiceStyle.h
  chat/ChatThread.h
  chat/ChatKeys.cpp
)
