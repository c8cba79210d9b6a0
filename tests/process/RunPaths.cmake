# No program of the build tree looks for libraries in the working directory:
# an empty entry in a run path (a leading, trailing or doubled ':') names it,
# and a library planted where the app is started from would be loaded.
# cmake -DREADELF=<readelf> -DPROGRAMS=<file;file...> -P RunPaths.cmake
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND "${READELF}" -d "${program}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${program}:\n${err}")
  endif()
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${out}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" path "${entry}")
    if(path MATCHES "^:|:$|::")
      message(FATAL_ERROR "${program} searches the working directory for libraries: run path \"${path}\"")
    endif()
  endforeach()
endforeach()
