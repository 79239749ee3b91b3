# Cross-compiling the window program for 64-bit Windows against the Qt that
# scripts/build-qt-windows builds: the compilers of mingw-w64.cmake, but the
# compiler's runtime as DLLs, as Qt's DLLs link it, so that one C++ runtime
# serves the program and Qt (exceptions, new and delete across the DLLs).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")

# Where that Qt is: QUARVEL_QT_WINDOWS (cache or environment), by default
# the script's cache folder.
if(NOT QUARVEL_QT_WINDOWS)
  if(DEFINED ENV{QUARVEL_QT_WINDOWS})
    set(QUARVEL_QT_WINDOWS "$ENV{QUARVEL_QT_WINDOWS}")
  else()
    set(QUARVEL_QT_WINDOWS "$ENV{HOME}/.cache/quarvel/qt-6.4.2-mingw64")
  endif()
endif()
set(QUARVEL_QT_WINDOWS "${QUARVEL_QT_WINDOWS}" CACHE PATH "Qt for Windows (scripts/build-qt-windows)")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUARVEL_QT_WINDOWS}")
# moc, rcc and uic are the build machine's, of the same Qt version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
