# Runs levelgen with the recorded options (the list ARGS) into OUT and
# compares the result with SHIPPED byte for byte.
execute_process(COMMAND ${LEVELGEN} ${ARGS} --strict --out ${OUT} RESULT_VARIABLE result OUTPUT_QUIET)
list(JOIN ARGS " " shown)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "levelgen ${shown} failed (${result})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "data/levels.json is not what 'levelgen ${shown}' makes: rebuild the target shipped_levels")
endif()
