# Runs quarvel-calc and quarvel --report with the same options on the same
# parameter file; both must end with the status given and with the same
# messages on standard error (after the program's name), which must match
# FEHLER. Called by ctest as
#   cmake -DRECHNER=quarvel-calc -DQUARVEL=quarvel -DZIEL=stem -DARGUMENTE=a|b
#         -DDATEI=file.par -DSTATUS=n -DFEHLER=regex -P gleiche_optionen.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" argumente "${ARGUMENTE}")
execute_process(COMMAND "${RECHNER}" -o "${ZIEL}.txt" ${argumente} "${DATEI}"
  RESULT_VARIABLE status_rechner ERROR_VARIABLE fehler_rechner OUTPUT_QUIET)
execute_process(COMMAND "${QUARVEL}" --report "${ZIEL}.pdf" ${argumente} "${DATEI}"
  RESULT_VARIABLE status_quarvel ERROR_VARIABLE fehler_quarvel OUTPUT_QUIET)

# The program's messages on standard error, one a line, without its name
# (Qt may write lines of its own there, the usage line names the program).
function(meldungen programm text ergebnis)
  string(REGEX MATCHALL "(^|\n)${programm}: [^\n]*" zeilen "${text}")
  list(TRANSFORM zeilen REPLACE "^\n?${programm}: " "")
  list(JOIN zeilen "\n" r)
  set(${ergebnis} "${r}" PARENT_SCOPE)
endfunction()
meldungen(quarvel-calc "${fehler_rechner}" meldung_rechner)
meldungen(quarvel "${fehler_quarvel}" meldung_quarvel)

set(probleme "")
if(NOT status_rechner STREQUAL "${STATUS}")
  string(APPEND probleme "quarvel-calc: exit status ${status_rechner}, expected ${STATUS}\n")
endif()
if(NOT status_quarvel STREQUAL "${STATUS}")
  string(APPEND probleme "quarvel --report: exit status ${status_quarvel}, expected ${STATUS}\n")
endif()
if(NOT meldung_rechner STREQUAL meldung_quarvel)
  string(APPEND probleme "the messages differ:\n  ${meldung_rechner}\n  ${meldung_quarvel}\n")
endif()
if(NOT meldung_rechner MATCHES "${FEHLER}")
  string(APPEND probleme "the message does not match ${FEHLER}: ${meldung_rechner}\n")
endif()
if(probleme)
  message(FATAL_ERROR "${argumente}:\n${probleme}--- quarvel-calc:\n${fehler_rechner}--- quarvel:\n${fehler_quarvel}")
endif()
