# Runs quorb-calc on a record (and a progress, when given) that no person can
# have and expects a non-zero exit with a message on stderr that names the
# broken rule (MESSAGE).
set(arguments ${RECORD} --today ${TODAY})
if(PROGRESS)
  list(APPEND arguments --progress ${PROGRESS})
endif()
execute_process(COMMAND ${CALC} ${arguments}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "quorb-calc accepted ${RECORD}:\n${output}")
endif()
string(FIND "${errors}" "${MESSAGE}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "quorb-calc refused ${RECORD} without the message '${MESSAGE}': ${errors}")
endif()
if(NOT output STREQUAL "")
  message(FATAL_ERROR "quorb-calc printed figures for the refused ${RECORD}:\n${output}")
endif()
