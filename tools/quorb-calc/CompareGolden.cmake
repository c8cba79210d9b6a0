# Runs quorb-calc on one record (and a progress, when given) with a fixed
# today and compares its output with the checked-in golden file, byte for byte.
# After an intended change of a figure, renew the file with the same call:
#   quorb-calc RECORD.json --today 01.07.2025 [--progress RECORD.progress] > GOLDEN
set(arguments ${RECORD} --today ${TODAY})
if(PROGRESS)
  list(APPEND arguments --progress ${PROGRESS})
endif()
execute_process(COMMAND ${CALC} ${arguments} OUTPUT_VARIABLE actual ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorb-calc failed (${status}) on ${RECORD}: ${errors}")
endif()
file(READ ${GOLDEN} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "Output for ${RECORD} differs from ${GOLDEN}:\n${actual}")
endif()
