# Runs quorb-calc on one record with a fixed today and compares its output
# with the checked-in golden file, byte for byte.
execute_process(COMMAND ${CALC} ${RECORD} --today ${TODAY}
                OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorb-calc failed (${status}) on ${RECORD}: ${errors}")
endif()
file(READ ${GOLDEN} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "Output for ${RECORD} differs from ${GOLDEN}:\n${actual}")
endif()
