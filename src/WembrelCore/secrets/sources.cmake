target_sources(WembrelCore PRIVATE
  secrets/Keychain.h
  secrets/Keychain.cpp
  secrets/SecretStore.h
)
