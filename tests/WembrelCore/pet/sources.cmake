target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  pet/PetDeliveryTest.cpp
)
