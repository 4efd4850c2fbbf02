target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  phone/PhoneTextTest.cpp
  phone/TelegramSetupTest.cpp
  phone/PhoneServicesTest.cpp
)
