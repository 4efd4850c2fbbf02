target_sources(DesignSystem PRIVATE
  snapshots/DesignSystemSnapshots.cpp
  snapshots/GaugesSnapshots.h
  snapshots/GaugesSnapshots.cpp
  snapshots/FormsSnapshots.cpp
  snapshots/PointerSimulation.h
  snapshots/PointerSimulation.cpp
  snapshots/SnapshotCatalogue.h
  snapshots/SnapshotCatalogue.cpp
)
