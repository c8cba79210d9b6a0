# The fonts of the brand's font library ship with the app: each file the
# library names is copied from the system's font packages (scripts/setup
# installs them, see scripts/packages.txt) into the brand's font folder,
# where the font loader finds it before any system copy.
set(quorb_font_dir "${QUORB_ASSET_DIR}/velmora/res/fonts")
file(READ "${quorb_font_dir}/fonts" quorb_font_library)
string(JSON quorb_font_count LENGTH "${quorb_font_library}")
math(EXPR quorb_font_last "${quorb_font_count} - 1")
set(quorb_shipped_fonts)
foreach(i RANGE ${quorb_font_last})
  string(JSON font_class MEMBER "${quorb_font_library}" ${i})
  string(JSON font_file GET "${quorb_font_library}" "${font_class}")
  file(GLOB_RECURSE font_found LIST_DIRECTORIES false "/usr/share/fonts/*/${font_file}")
  list(FILTER font_found INCLUDE REGEX "/${font_file}$")
  if(NOT font_found)
    message(FATAL_ERROR "The brand's font ${font_class} needs ${font_file}: run scripts/setup to install its package")
  endif()
  list(GET font_found 0 font_source)
  add_custom_command(
    OUTPUT "${quorb_font_dir}/${font_file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${font_source}" "${quorb_font_dir}/${font_file}"
    DEPENDS "${font_source}"
    COMMENT "Shipping the font ${font_file}"
    VERBATIM)
  list(APPEND quorb_shipped_fonts "${quorb_font_dir}/${font_file}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quorb_font_dir}/fonts")
add_custom_target(quorb_brand_fonts DEPENDS ${quorb_shipped_fonts})
add_dependencies(shell quorb_brand_fonts)
