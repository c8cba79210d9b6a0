# Writes the calculation rules of RULES_DIR into OUT, a C++ source that
# defines the four built-in texts of Constants. Every top-level entry of a
# rule file is {"year": the year it holds for, "source": its legal or
# company source, "value": what the loader reads}; an entry without a year or
# a source fails the build, so no rule enters the app without its origin.
# Each text holds the entries' values alone, taken out here rather than at
# every start of the app. Numbers are written with 17 significant digits,
# which read back as the very same doubles.
set(sections constants_global DEFAULT_GLOBAL constants_company DEFAULT_COMPANY
             expenses DEFAULT_EXPENSES statistics DEFAULT_STATISTICS)
set(body "// Generated from ${RULES_DIR} by EmbedRules.cmake; edit the rule files instead.\n")
string(APPEND body "#include \"quorbmath/api/Constants.h\"\n")

# The JSON text of the member at the given path of `json`: a string member is
# read as its characters, so it is quoted and escaped again.
function(json_text_of out json)
  string(JSON type TYPE "${json}" ${ARGN})
  string(JSON text GET "${json}" ${ARGN})
  if(type STREQUAL "STRING")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(text "\"${text}\"")
  elseif(type STREQUAL "BOOLEAN")
    if(text)
      set(text true)
    else()
      set(text false)
    endif()
  elseif(type STREQUAL "NULL")
    set(text null)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

while(sections)
  list(POP_FRONT sections file constant)
  set(values "{}")
  set(path "${RULES_DIR}/${file}.json")
  file(READ "${path}" json)
  string(JSON count ERROR_VARIABLE error LENGTH "${json}")
  if(error)
    message(FATAL_ERROR "${path} is no JSON object: ${error}")
  endif()
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON key MEMBER "${json}" ${index})
    foreach(field year source value)
      string(JSON type ERROR_VARIABLE error TYPE "${json}" "${key}" ${field})
      if(error)
        message(FATAL_ERROR "${path}: the entry ${key} has no ${field}")
      endif()
    endforeach()
    string(JSON type TYPE "${json}" "${key}" year)
    string(JSON source GET "${json}" "${key}" source)
    if(NOT type STREQUAL "NUMBER" OR source STREQUAL "")
      message(FATAL_ERROR "${path}: the entry ${key} needs a year number and a source text")
    endif()
    json_text_of(value "${json}" "${key}" value)
    string(JSON values SET "${values}" "${key}" "${value}")
  endforeach()
  string(APPEND body "\nconst QString Constants::${constant} = QStringLiteral(R\"rules(${values})rules\");\n")
endwhile()
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
