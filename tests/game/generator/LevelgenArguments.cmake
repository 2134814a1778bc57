# Each bad command line makes levelgen exit with status 2 and a message.
set(bad_lines
  ""
  "--count 0 --max 10 --out x.json"
  "--count 5 --max 0 --out x.json"
  "--count five --max 10 --out x.json"
  "--count 5 --out x.json"
  "--count 5 --max 10"
  "--count 5 --max 10 --seed -3 --out x.json"
  "--count 5 --max 10 --out"
  "--count 5 --max 10 --colour red --out x.json")
foreach(line IN LISTS bad_lines)
  separate_arguments(args UNIX_COMMAND "${line}")
  execute_process(COMMAND ${LEVELGEN} ${args} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE message)
  if(NOT result EQUAL 2 OR NOT message MATCHES "^levelgen: ")
    message(FATAL_ERROR "levelgen ${line}: exit ${result}, message '${message}'")
  endif()
endforeach()
