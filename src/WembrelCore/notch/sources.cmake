target_sources(WembrelCore PRIVATE
  notch/AffineTransform.h
  notch/RectEdges.h
  notch/NotchGeometry.h
  notch/NotchGeometry.cpp
)
