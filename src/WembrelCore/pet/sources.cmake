target_sources(WembrelCore PRIVATE
  pet/PetAct.h
  pet/PetCardStyle.cpp
  pet/PetCardStyle.h
  pet/PetChattiness.cpp
  pet/PetChattiness.h
  pet/PetDelivery.cpp
  pet/PetDelivery.h
  pet/PetKeys.h
  pet/PetKind.h
  pet/PetPlace.cpp
  pet/PetPlace.h
  pet/PetRoute.h
  pet/PetArt.h
  pet/PetArt.cpp
  pet/PetRouteKeys.h
  pet/PetRecords.h
)
