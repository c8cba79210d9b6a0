# The app binary loads neither the web engine nor the media framework (nor
# the Quick and QML libraries they bring), nor OpenGL nor the sensors at
# start: those come with their modules, on first use.
# cmake -DAPP=<quorb> -P FirstScreenLibraries.cmake
execute_process(COMMAND ldd "${APP}" OUTPUT_VARIABLE libraries RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ldd failed on ${APP}")
endif()
string(REGEX MATCHALL "libQt6(WebEngine|Multimedia|Quick|Qml|OpenGL|Sensors)[A-Za-z]*\\.so" found "${libraries}")
if(found)
  list(REMOVE_DUPLICATES found)
  message(FATAL_ERROR "The app loads at start: ${found}")
endif()
