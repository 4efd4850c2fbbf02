target_sources(Wembrel PRIVATE
  app/AppBundle.h
  app/AppBundle.cpp
  app/AppEnvironment.h
  app/AppEnvironment.cpp
  app/CommandLine.h
  app/CommandLine.cpp
  app/InstanceChannel.h
  app/InstanceChannel.cpp
  app/ModuleContext.h
  app/ModuleContext.cpp
  app/ModuleRegistry.h
  app/ModuleRegistry.cpp
  app/NotchAccess.h
  app/NotchModule.h
  app/NotchModule.cpp
  app/StatusReport.h
  app/StatusReport.cpp
  app/Termination.h
  app/Termination.cpp
  app/UrlScheme.h
  app/UrlScheme.cpp
)
target_sources(Wembrel PRIVATE
  app/AlertActions.h
  app/AlertActions.cpp
  app/AppDelegate.h
  app/AppDelegate.cpp
  app/Notifier.h
  app/Notifier.cpp
)
target_sources(Wembrel PRIVATE
  app/NotchScreenChoice.h
  app/NotchScreenChoice.cpp
)
target_sources(Wembrel PRIVATE
  app/EventDelivery.h
  app/EventDelivery.cpp
  app/NotchModelAccess.h
  app/NotchModelAccess.cpp
)
target_sources(Wembrel PRIVATE
  app/PhoneCleanUp.h
  app/PhoneCleanUp.cpp
)
