# A wizard render tool run on a copy of the package whose stage configuration
# the wizard refuses (the character's clips without a frame rate): the tool
# exits 1 and names the refusal.
#   cmake -DTOOL=<tool> -DPACKAGE=<package dir> -DSTAGE=<stage id> -DWORK=<scratch dir> -P RenderToolRefusal.cmake
file(REMOVE_RECURSE "${WORK}")
file(COPY "${PACKAGE}/assets" DESTINATION "${WORK}/package")
set(config "${WORK}/package/assets/wizard/stages/data/${STAGE}.json")
file(READ "${config}" json)
string(JSON json SET "${json}" humanProps "{\"ammountIdleAnims\": 3}")
file(WRITE "${config}" "${json}")
execute_process(COMMAND "${TOOL}" "${WORK}/out" "${WORK}/package" RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
file(REMOVE_RECURSE "${WORK}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit ${rc} instead of 1; stderr:\n${err}")
endif()
set(refusal "refused stage configuration of ${STAGE}: humanProps")
string(FIND "${err}" "${refusal}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "stderr does not name the refusal '${refusal}':\n${err}")
endif()
