target_sources(DesignSystem PRIVATE
  snapshots/ControlSnapshots.cpp
  snapshots/DesignSystemSnapshots.cpp
  snapshots/GaugesSnapshots.h
  snapshots/GaugesSnapshots.cpp
  snapshots/FormsSnapshots.cpp
  snapshots/SnapshotKit.h
  snapshots/PointerSimulation.h
  snapshots/PointerSimulation.cpp
  snapshots/SnapshotCatalogue.h
  snapshots/SnapshotCatalogue.cpp
)
