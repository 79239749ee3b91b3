# Runs quarvel-calc once and checks what it did. Called by ctest as
#   cmake -DPROGRAMM=... -DARGUMENTE=a|b|c -DSTATUS=n [checks] -P lauf.cmake
# Checks (each optional):
#   AUSGABE / FEHLER   regular expression standard output / error must match
#   ZEILEN             number of lines of standard output
#   DATEI, DATEI_DA    a file that must (ON) or must not (OFF) exist afterwards;
#                      it is removed before the run
#   DATEI_ZEILEN       number of lines of DATEI
#   UNVERAENDERT       a file copied to DATEI before the run; DATEI must still
#                      hold its bytes afterwards
#   GLEICH_WIE         other arguments (| separated): standard output must be
#                      byte for byte the same as theirs
#   JSON_ZEILEN        standard output parses as JSON with that many rows
#   JSON_GUELTIG       the value of "gueltig" as CMake reads it (ON/OFF)
#   JSON_WIE_TEXT      other arguments (| separated) whose standard output is
#                      the result file text: the JSON rows must be its rows,
#                      digit for digit
#   JSON_KENNWERTE     keys (| separated) that the object "kennwerte" of the
#                      JSON must hold, and no others
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" argumente "${ARGUMENTE}")
if(DEFINED DATEI)
  file(REMOVE "${DATEI}")
  if(DEFINED UNVERAENDERT)
    file(COPY_FILE "${UNVERAENDERT}" "${DATEI}")
  endif()
endif()
execute_process(COMMAND "${PROGRAMM}" ${argumente}
  RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)

set(probleme "")
if(NOT status STREQUAL "${STATUS}")
  string(APPEND probleme "exit status ${status}, expected ${STATUS}\n")
endif()
if(DEFINED AUSGABE AND NOT ausgabe MATCHES "${AUSGABE}")
  string(APPEND probleme "standard output does not match ${AUSGABE}\n")
endif()
if(DEFINED FEHLER AND NOT fehler MATCHES "${FEHLER}")
  string(APPEND probleme "standard error does not match ${FEHLER}\n")
endif()

function(zeilen_zaehlen text ergebnis)
  string(REGEX MATCHALL "\n" umbrueche "${text}")
  list(LENGTH umbrueche n)
  set(${ergebnis} ${n} PARENT_SCOPE)
endfunction()

if(DEFINED ZEILEN)
  zeilen_zaehlen("${ausgabe}" n)
  if(NOT n EQUAL ZEILEN)
    string(APPEND probleme "${n} lines on standard output, expected ${ZEILEN}\n")
  endif()
endif()
if(DEFINED DATEI)
  if(DATEI_DA AND NOT EXISTS "${DATEI}")
    string(APPEND probleme "${DATEI} was not written\n")
  elseif(NOT DATEI_DA AND EXISTS "${DATEI}")
    string(APPEND probleme "${DATEI} was written\n")
  endif()
  if(DEFINED UNVERAENDERT AND EXISTS "${DATEI}")
    file(SHA256 "${DATEI}" nachher)
    file(SHA256 "${UNVERAENDERT}" vorher)
    if(NOT nachher STREQUAL vorher)
      string(APPEND probleme "${DATEI} was changed\n")
    endif()
  endif()
  if(DEFINED DATEI_ZEILEN AND EXISTS "${DATEI}")
    file(READ "${DATEI}" inhalt)
    zeilen_zaehlen("${inhalt}" n)
    if(NOT n EQUAL DATEI_ZEILEN)
      string(APPEND probleme "${n} lines in ${DATEI}, expected ${DATEI_ZEILEN}\n")
    endif()
  endif()
endif()
if(DEFINED GLEICH_WIE)
  string(REPLACE "|" ";" andere "${GLEICH_WIE}")
  execute_process(COMMAND "${PROGRAMM}" ${andere} OUTPUT_VARIABLE vergleich)
  if(NOT ausgabe STREQUAL vergleich)
    string(APPEND probleme "standard output differs from that of: ${andere}\n")
  endif()
endif()
if(DEFINED JSON_ZEILEN)
  string(JSON n ERROR_VARIABLE json_fehler LENGTH "${ausgabe}" rows)
  if(json_fehler)
    string(APPEND probleme "not JSON: ${json_fehler}\n")
  elseif(NOT n EQUAL JSON_ZEILEN)
    string(APPEND probleme "${n} rows in the JSON, expected ${JSON_ZEILEN}\n")
  else()
    string(JSON gueltig GET "${ausgabe}" gueltig)
    if(DEFINED JSON_GUELTIG AND NOT gueltig STREQUAL "${JSON_GUELTIG}")
      string(APPEND probleme "gueltig is ${gueltig}, expected ${JSON_GUELTIG}\n")
    endif()
    # Every row holds four numbers (checked on the text: one string(JSON)
    # call per row would take quadratic time); from 1e15 in exponent form.
    set(zahl "-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?")
    string(REGEX MATCHALL "\\[${zahl}, ${zahl}, ${zahl}, ${zahl}\\]" zeilen "${ausgabe}")
    list(LENGTH zeilen vier)
    if(NOT vier EQUAL n)
      string(APPEND probleme "${vier} of ${n} rows are four numbers\n")
    endif()
  endif()
endif()

if(DEFINED JSON_KENNWERTE)
  string(REPLACE "|" ";" schluessel "${JSON_KENNWERTE}")
  string(JSON anzahl ERROR_VARIABLE json_fehler LENGTH "${ausgabe}" kennwerte)
  list(LENGTH schluessel erwartet)
  if(json_fehler)
    string(APPEND probleme "no object kennwerte: ${json_fehler}\n")
  elseif(NOT anzahl EQUAL erwartet)
    string(APPEND probleme "kennwerte holds ${anzahl} keys, expected ${erwartet}\n")
  endif()
  foreach(name IN LISTS schluessel)
    string(JSON typ ERROR_VARIABLE json_fehler TYPE "${ausgabe}" kennwerte ${name})
    if(json_fehler)
      string(APPEND probleme "kennwerte has no key ${name}\n")
    endif()
  endforeach()
endif()

if(DEFINED JSON_WIE_TEXT)
  string(REPLACE "|" ";" andere "${JSON_WIE_TEXT}")
  execute_process(COMMAND "${PROGRAMM}" ${andere} OUTPUT_VARIABLE text)
  # Both sides as lines "  [z, rhob, sigmav, sigmaw],". A single regular
  # expression around the rows gives up on text this long.
  string(FIND "${text}" "\n" kopf_ende)
  math(EXPR kopf_ende "${kopf_ende} + 1")
  string(SUBSTRING "${text}" ${kopf_ende} -1 text)
  string(REGEX REPLACE " *([^;]*); *([^;]*); *([^;]*); *([^\r\n]*)\r?\n" "  [\\1, \\2, \\3, \\4],\n" text "${text}")
  string(FIND "${ausgabe}" "\"rows\": [\n" anfang)
  string(SUBSTRING "${ausgabe}" ${anfang} -1 zeilen)
  string(REPLACE "\"rows\": [\n" "" zeilen "${zeilen}")
  string(REGEX REPLACE "\\]\n}\n$" ",\n" zeilen "${zeilen}")
  if(NOT zeilen STREQUAL text)
    string(APPEND probleme "the JSON rows differ from the rows of: ${andere}\n")
  endif()
endif()

if(probleme)
  message(FATAL_ERROR "quarvel-calc ${argumente}:\n${probleme}--- stderr:\n${fehler}")
endif()
