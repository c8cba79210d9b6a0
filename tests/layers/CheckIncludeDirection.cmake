# cmake -DSRC=<source root> -P CheckIncludeDirection.cmake
#
# Fails when a file under <source root>/<folder>/ includes a header of a
# folder that lies above its own in the order of building (the web views
# build on the screens, whose menu slide they follow); files directly in the
# root (the program) may include anything.
if(NOT SRC)
  message(FATAL_ERROR "Usage: cmake -DSRC=<source root> -P CheckIncludeDirection.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

# The order of building, lowest first.
# The modules build on the interfaces in platform/ alone.
set(levels platform modules quorbmath services shell security content views webview calculator wizard)

set(level 0)
foreach(entry IN LISTS levels)
  string(REPLACE "|" ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    set(level_of_${folder} ${level})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
set(violations)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" own "${file}")
  if(own STREQUAL file OR NOT DEFINED level_of_${own})
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" target "${line}")
    if(target STREQUAL own OR NOT DEFINED level_of_${target})
      continue()
    endif()
    if(NOT level_of_${target} LESS level_of_${own})
      string(STRIP "${line}" line)
      list(APPEND violations "${file}: ${line} (${target}/ does not lie below ${own}/)")
    endif()
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  list(JOIN violations "\n  " listing)
  message(FATAL_ERROR "${count} include(s) point upwards:\n  ${listing}")
endif()
list(LENGTH files count)
message(STATUS "Include direction: ${count} files checked, every include points downwards")
