# The installed tree runs on its own wherever it is copied: installed into a
# scratch prefix and then moved, the app reaches its first form and, on the
# way, touches no file of the source or the build tree (strace follows the
# app and every thread and child it starts).
# cmake -DBUILD=<build dir> -DSOURCE=<source dir> [-DSTRACE=<strace>] -P InstalledTree.cmake
if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
  set(scratch "$ENV{TMPDIR}")
else()
  set(scratch /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(work "${scratch}/quorb-installed-${tag}")

function(fail text)
  file(REMOVE_RECURSE "${work}")
  message(FATAL_ERROR "${text}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${work}/prefix"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  fail("cmake --install failed (exit ${code}):\n${err}")
endif()
file(RENAME "${work}/prefix" "${work}/moved")
set(tree "${work}/moved")
foreach(part bin/quorb lib/quorb/libquorb_media.so lib/quorb/libquorb_webengine.so lib/quorb/libquorb_gl.so
             lib/quorb/libquorb_sensors.so
             share/quorb/assets/velmora/res/strings.json share/quorb/assets/velmora/res/fonts/fonts
             share/quorb/assets/velmora/res/fonts/Lato-Light.ttf
             share/quorb/assets/wizard-fonts/montserrat-latin-700-normal.woff share/quorb/assets/videos.properties)
  if(NOT EXISTS "${tree}/${part}")
    fail("The installed tree lacks ${part}")
  endif()
endforeach()

if(NOT STRACE)
  find_program(STRACE strace)
endif()
if(NOT STRACE)
  fail("strace is missing: run scripts/setup")
endif()
foreach(folder data config cache runtime)
  file(MAKE_DIRECTORY "${work}/home/${folder}")
endforeach()
file(CHMOD "${work}/home/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# LeakSanitizer cannot run under a tracer; a sanitizer build still checks
# memory errors here.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QUORB_ASSET_DIR QT_QPA_PLATFORM=offscreen
          XDG_DATA_HOME=${work}/home/data XDG_CONFIG_HOME=${work}/home/config XDG_CACHE_HOME=${work}/home/cache
          XDG_RUNTIME_DIR=${work}/home/runtime ASAN_OPTIONS=detect_leaks=0
          "${STRACE}" -f -qq -e trace=%file -o "${work}/files.txt" "${tree}/bin/quorb" --report-first-screen
  WORKING_DIRECTORY "${work}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 180)
if(NOT code EQUAL 0 OR NOT out MATCHES "first-screen [0-9]+")
  fail("The installed app did not reach its first form (exit ${code}):\n${out}\n${err}")
endif()

file(STRINGS "${work}/files.txt" calls)
list(LENGTH calls count)
if(count LESS 100)
  fail("The trace holds only ${count} file calls: strace did not follow the app")
endif()
set(found)
foreach(call IN LISTS calls)
  foreach(tree_root "${SOURCE}" "${BUILD}")
    string(FIND "${call}" "\"${tree_root}/" at)
    if(NOT at EQUAL -1)
      list(APPEND found "${call}")
      break()
    endif()
  endforeach()
endforeach()
if(found)
  list(LENGTH found touched)
  list(SUBLIST found 0 20 shown)
  list(JOIN shown "\n" shown)
  fail("The installed app touched ${touched} files of the source or build tree, among them:\n${shown}")
endif()
file(REMOVE_RECURSE "${work}")
