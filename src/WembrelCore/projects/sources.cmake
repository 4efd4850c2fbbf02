target_sources(WembrelCore PRIVATE
  projects/Editor.h
  projects/ProjectKeys.h
  projects/ProjectSource.cpp
  projects/ProjectSource.h
  projects/ProjectRecords.h
  projects/ProjectKeys.cpp
)
