# quarvel-calc when standard output cannot take its text. Called by ctest as
#   cmake -DPROGRAMM=... -DARGUMENTE=a|b|c -P ausgabe_scheitert.cmake
# with arguments whose output is well over a pipe's 64 KiB.
#  - Into `| head -c 10`: the reader is gone before the last write. Status 1
#    (a failed write) and no message, as other tools end then; the reader
#    got the bytes it asked for. Not an end by SIGPIPE.
#  - Into /dev/full: a write that fails for a reason worth a message;
#    status 1 and the message.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" argumente "${ARGUMENTE}")
set(probleme "")

# An ignored signal stays ignored across exec: were SIGPIPE ignored by
# whatever runs the tests, a program that leaves it alone would pass. env
# gives the command the default action, as a shell does.
execute_process(COMMAND env --default-signal=PIPE "${PROGRAMM}" ${argumente}
                COMMAND head -c 10
                RESULTS_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler)
if(NOT status STREQUAL "1;0")
  string(APPEND probleme "| head -c 10: status of command and reader ${status}, expected 1;0\n")
endif()
if(NOT ausgabe STREQUAL "z[m];RHOB[")
  string(APPEND probleme "| head -c 10: the reader got \"${ausgabe}\"\n")
endif()
if(NOT fehler STREQUAL "")
  string(APPEND probleme "| head -c 10: standard error holds \"${fehler}\"\n")
endif()

execute_process(COMMAND "${PROGRAMM}" ${argumente} OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE fehler)
if(NOT status STREQUAL "1")
  string(APPEND probleme "> /dev/full: status ${status}, expected 1\n")
endif()
if(NOT fehler MATCHES "^quarvel-calc: cannot write to standard output\\.\n$")
  string(APPEND probleme "> /dev/full: standard error holds \"${fehler}\"\n")
endif()

if(probleme)
  message(FATAL_ERROR "quarvel-calc ${argumente}:\n${probleme}")
endif()
