# Writes the resource catalogue R (one class per resource kind, one constant
# per resource name, in file order) from the brand's main resource files.
# Run as: cmake -DRES_DIR=<brand>/res -DOUT=<file> -P GenerateCatalogue.cmake
set(kinds fonts colors dimens styles drawables options strings)
set(classes Fonts Colors Dimens Styles Drawables Options Strings)

set(body "")
set(members "")
foreach(kind cls IN ZIP_LISTS kinds classes)
  file(READ "${RES_DIR}/${kind}.json" json)
  string(JSON count LENGTH "${json}" ${kind})
  math(EXPR last "${count} - 1")
  set(names "")
  set(fields "")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" ${kind} ${i} name)
    if(NOT name MATCHES "^[A-Za-z][A-Za-z0-9]*$")
      message(FATAL_ERROR "${kind}.json: resource name '${name}' is no identifier")
    endif()
    string(APPEND names "            QStringLiteral(\"${name}\"),\n")
    string(APPEND fields "        const QString ${name} = id(${i});\n")
  endforeach()
  string(APPEND body
    "    class ${cls} : public ResourceCatalogue\n"
    "    {\n"
    "    public:\n"
    "        ${cls}()\n"
    "            : ResourceCatalogue(QStringLiteral(\"@${kind}/\"), {\n${names}"
    "            })\n"
    "        {\n"
    "        }\n"
    "${fields}"
    "    };\n\n")
  string(APPEND members "    static inline const ${cls} ${kind};\n")
endforeach()

string(CONCAT text
  "#pragma once\n\n"
  "// Generated at build time from the brand's main resource files; do not edit.\n\n"
  "#include \"shell/whitelabel/ResourceCatalogue.h\"\n\n"
  "// Every resource id of the brand as a named constant per kind:\n"
  "// R::colors.calcSelectColor is \"@colors/calcSelectColor\".\n"
  "class R\n{\npublic:\n${body}${members}};\n")

# Rewrite only on change, so that an unchanged catalogue rebuilds nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
