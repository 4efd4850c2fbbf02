# Shared helpers for the project's targets.

# The Qt headers nearly every translation unit uses, precompiled once per target.
set(QUENDLE_CORE_PCH
  <QByteArray> <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
  <QJsonValue> <QList> <QMap> <QObject> <QString> <QStringList>
  <functional> <memory> <optional> <variant> <vector>)

# The same plus the Qt Widgets headers every view uses.
set(QUENDLE_WIDGETS_PCH ${QUENDLE_CORE_PCH}
  <QColor> <QFont> <QPainter> <QPainterPath> <QWidget> <QHBoxLayout> <QVBoxLayout> <QLabel>)

# Adds the given area folders' sources.cmake fragments to a target. Each fragment
# calls target_sources() on the target with paths relative to the target's folder.
macro(quendle_include_areas)
  foreach(_area IN ITEMS ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_area}/sources.cmake)
      message(FATAL_ERROR "no area '${_area}' in ${CMAKE_CURRENT_SOURCE_DIR} (no ${_area}/sources.cmake)")
    endif()
    include(${CMAKE_CURRENT_SOURCE_DIR}/${_area}/sources.cmake)
  endforeach()
endmacro()
