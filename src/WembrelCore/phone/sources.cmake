target_sources(WembrelCore PRIVATE
  phone/PhoneWhen.h
  phone/PhoneKeys.h
  phone/PhonePolicy.h
  phone/PhonePolicy.cpp
  phone/PhoneText.h
  phone/PhoneText.cpp
  phone/ReminderStore.h
  phone/TelegramConfig.h
  phone/TelegramConfig.cpp
  phone/TelegramSetup.h
  phone/TelegramSetup.cpp
)
