target_sources(WembrelCore PRIVATE
  motion/MotionPreset.h
  motion/MotionPreset.cpp
  motion/MotionSpec.h
  motion/MotionSpec.cpp
  motion/AffineTransform.h
)
