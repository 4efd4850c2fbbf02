target_sources(${QUENDLE_TEST_TARGET} PRIVATE
  motion/MotionPresetTest.cpp
)
