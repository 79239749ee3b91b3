# Writes the catalogue template with WERKZEUG into AUS and compares it with
# the one in the sources, VORLAGE.
execute_process(COMMAND ${WERKZEUG} ${AUS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quarvel-katalogvorlage failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${AUS} ${VORLAGE} RESULT_VARIABLE anders)
if(NOT anders EQUAL 0)
  message(FATAL_ERROR "po/quarvel.pot is not the template of the current texts: run scripts/update-catalogues")
endif()
