# A sweep of three points against three single runs. Called by ctest as
#   cmake -DPROGRAMM=... -DDATEI=x.par -DZEILE=n -DNAME=name -DWERTE=a|b|c -DAUS=dir -P studie_vergleich.cmake
# The sweep runs from the first to the last of WERTE (the middle one must be
# their mean); for each value a copy of DATEI with line ZEILE holding it is
# computed alone, and its masse and sigmav_outlet must be the sweep's point,
# digit for digit. A value the checks refuse must be refused by both, with
# the same code.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" werte "${WERTE}")
list(GET werte 0 von)
list(GET werte 2 bis)
execute_process(COMMAND "${PROGRAMM}" --json --sweep "${NAME}=${von}:${bis}:3" "${DATEI}"
  RESULT_VARIABLE status OUTPUT_VARIABLE studie)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sweep exit status ${status}")
endif()

# One point a line.
string(REGEX MATCHALL "\n {[^\n]*" punkte "${studie}")
file(STRINGS "${DATEI}" zeilen)
set(i 0)
foreach(wert ${werte})
  list(GET punkte ${i} punkt)
  set(neu "")
  set(n 1)
  foreach(z ${zeilen})
    string(REPLACE "\r" "" z "${z}")
    if(n EQUAL ZEILE)
      set(z "${wert}")
    endif()
    string(APPEND neu "${z}\r\n")
    math(EXPR n "${n} + 1")
  endforeach()
  set(kopie "${AUS}/studie_${NAME}_${i}.par")
  file(WRITE "${kopie}" "${neu}")
  execute_process(COMMAND "${PROGRAMM}" --json "${kopie}" RESULT_VARIABLE s OUTPUT_VARIABLE einzeln ERROR_VARIABLE fehler)
  string(REGEX MATCH "\"code\": ([0-9]+)" _ "${punkt}")
  set(code ${CMAKE_MATCH_1})
  if(s EQUAL 2)
    string(REGEX MATCH "\\(([0-9]+)\\)\n$" _ "${fehler}")
    if(NOT code STREQUAL CMAKE_MATCH_1)
      message(FATAL_ERROR "${NAME} = ${wert}: refused with ${CMAKE_MATCH_1} alone, code ${code} in the sweep")
    endif()
  else()
    foreach(feld masse sigmav_outlet)
      string(REGEX MATCH "\"${feld}\": ([^,]+)," _ "${punkt}")
      set(a "${CMAKE_MATCH_1}")
      string(REGEX MATCH "\"${feld}\": ([^,]+)," _ "${einzeln}")
      if(NOT a STREQUAL CMAKE_MATCH_1)
        message(FATAL_ERROR "${NAME} = ${wert}: ${feld} ${a} in the sweep, ${CMAKE_MATCH_1} alone")
      endif()
    endforeach()
  endif()
  math(EXPR i "${i} + 1")
endforeach()
