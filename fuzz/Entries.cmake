# The sources of the fuzz entry points, shared by the fuzz targets and by the
# test that replays their inputs in the ordinary builds.
set(WELLPORT_FUZZ_ENTRY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AsciiImportEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FuzzSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeaderLinesEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LxsLoadEntry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundTripEntry.cpp)
