target_sources(Wembrel PRIVATE
  ears/EarsLook.h
  ears/EarsLook.cpp
  ears/EarGlyphs.h
  ears/EarGlyphs.cpp
  ears/EarContentView.h
  ears/EarContentView.cpp
  ears/EarsView.h
  ears/EarsView.cpp
  ears/EarsSnapshots.h
  ears/EarsSnapshots.cpp
  ears/MovieWatch.h
  ears/MovieWatch.cpp
  ears/EarsPlatform.h
  ears/EarsPlatform.cpp
)
