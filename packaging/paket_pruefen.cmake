# Builds the Debian package into a folder of its own and checks its file
# list, so that a file the installation misses shows as a failing test.
#   cmake -DBAUORDNER=... -DZIEL=... -DCPACK=... -P paket_pruefen.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CPACK}" --config "${BAUORDNER}/CPackConfig.cmake" -B "${ZIEL}"
  RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed (${status}):\n${ausgabe}\n${fehler}")
endif()
file(GLOB pakete "${ZIEL}/quarvel_*_amd64.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "expected one quarvel_<version>_amd64.deb in ${ZIEL}, found: ${pakete}")
endif()
execute_process(COMMAND dpkg-deb -c ${pakete} OUTPUT_VARIABLE liste RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c failed")
endif()
execute_process(COMMAND dpkg-deb -f ${pakete} Depends OUTPUT_VARIABLE abhaengig)

set(fehlt "")
foreach(eintrag
    "./usr/bin/quarvel -> ../lib/quarvel/quarvel" ./usr/bin/quarvel-calc
    ./usr/lib/quarvel/quarvel ./usr/lib/quarvel/FOLDER.DAT
    "./usr/lib/quarvel/Par -> ../../share/quarvel/Par" "./usr/lib/quarvel/Flyer -> ../../share/quarvel/Flyer"
    "./usr/lib/quarvel/doc -> ../../share/doc/quarvel/html"
    ./usr/share/quarvel/Par/default_set.par ./usr/share/quarvel/Par/circular_heap_discharge.par
    ./usr/share/quarvel/Par/wedge_hopper_end_walls.par ./usr/share/quarvel/Par/fitted_density.par
    ./usr/share/quarvel/Par/funnel_flow.par ./usr/share/quarvel/Par/press_surcharge.par
    ./usr/share/quarvel/Flyer/FlyerQuarvelPulver.pdf ./usr/share/quarvel/Flyer/FlyerQuarvelPowders.pdf
    ./usr/share/doc/quarvel/html/index.html ./usr/share/doc/quarvel/html/buch.html
    ./usr/share/doc/quarvel/html/buche.html ./usr/share/doc/quarvel/html/buch_es.html
    ./usr/share/doc/quarvel/copyright ./usr/share/doc/quarvel/changelog.gz ./usr/share/doc/quarvel/LICENCE.TXT
    ./usr/share/applications/org.quarvel.Quarvel.desktop ./usr/share/metainfo/org.quarvel.Quarvel.metainfo.xml
    ./usr/share/mime/packages/quarvel.xml ./usr/share/icons/hicolor/scalable/apps/quarvel.svg
    ./usr/share/icons/hicolor/48x48/apps/quarvel.png ./usr/share/icons/hicolor/256x256/apps/quarvel.png
    ./usr/share/man/man1/quarvel.1.gz ./usr/share/man/man1/quarvel-calc.1.gz)
  string(FIND "${liste}" " ${eintrag}\n" stelle)
  if(stelle EQUAL -1)
    string(APPEND fehlt "  ${eintrag}\n")
  endif()
endforeach()
if(NOT abhaengig MATCHES "fonts-liberation" OR NOT abhaengig MATCHES "libqt6widgets6"
   OR NOT abhaengig MATCHES "qt6-translations-l10n")
  string(APPEND fehlt "  Depends: fonts-liberation, qt6-translations-l10n and the Qt libraries (got: ${abhaengig})\n")
endif()
if(fehlt)
  message(FATAL_ERROR "the package lacks:\n${fehlt}\nit holds:\n${liste}")
endif()
