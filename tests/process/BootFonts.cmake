# Whole-process check of the brand's shipped fonts, on copies of the asset folder:
#  - a font file that exists nowhere but in the brand's font folder (so not in
#    the system's) still lets the app start and draw its first screen;
#  - a damaged shipped font stops the start-up with a message and exit code 3.
# cmake -DAPP=<quorb> -DASSETS=<asset dir> -DWORK=<scratch dir> -P BootFonts.cmake
file(REMOVE_RECURSE "${WORK}")

function(run_app assets out_code out_err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QUORB_ASSET_DIR=${assets}
            "${APP}" --screenshot "${assets}/shot.png" --after 1500
    RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_err} "${err}" PARENT_SCOPE)
endfunction()

set(fonts velmora/res/fonts)

# Shipped only: the library points at a renamed copy that no system folder has.
file(COPY "${ASSETS}/" DESTINATION "${WORK}/shipped")
file(RENAME "${WORK}/shipped/${fonts}/Lato-Light.ttf" "${WORK}/shipped/${fonts}/QuorbShipped-Light.ttf")
file(READ "${WORK}/shipped/${fonts}/fonts" library)
string(REPLACE "\"Lato-Light.ttf\"" "\"QuorbShipped-Light.ttf\"" library "${library}")
file(WRITE "${WORK}/shipped/${fonts}/fonts" "${library}")
run_app("${WORK}/shipped" code err)
if(NOT code EQUAL 0 OR NOT EXISTS "${WORK}/shipped/shot.png")
  message(FATAL_ERROR "The app did not start on its shipped font (exit ${code}):\n${err}")
endif()

# Damaged: the shipped file is no font any more.
file(COPY "${ASSETS}/" DESTINATION "${WORK}/damaged")
file(WRITE "${WORK}/damaged/${fonts}/Lato-Light.ttf" "not a font")
run_app("${WORK}/damaged" code err)
if(NOT code EQUAL 3)
  message(FATAL_ERROR "A damaged font did not stop the start-up (exit ${code}):\n${err}")
endif()
if(NOT err MATCHES "start-up stopped: Couldn't load font TolvaneLight from [^\n]*Lato-Light.ttf")
  message(FATAL_ERROR "The start-up stopped without the font's message:\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
