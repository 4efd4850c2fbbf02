target_sources(WembrelCore PRIVATE
  services/AdminRunner.h
  services/AdminRunner.cpp
  services/HttpClient.h
  services/HttpClient.cpp
  services/Keychain.h
  services/Keychain.cpp
  services/TelegramSender.h
  services/TelegramSender.cpp
  services/ReminderChannel.h
  services/ReminderChannel.cpp
  services/PhoneDelivery.h
  services/PhoneDelivery.cpp
  services/ReportClient.h
  services/ReportClient.cpp
  services/FeedbackModel.h
  services/FeedbackModel.cpp
)
