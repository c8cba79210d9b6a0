# The wizard's four faces ship with the app: each is copied from npm's font
# packages (scripts/setup fetches them into .wizard-fonts/) into the asset
# folder's "wizard-fonts", where the wizard's font files are looked up
# (wizard/WizardFontFiles) and which the install copies with the rest.
set(quorb_wizard_font_packages "${CMAKE_SOURCE_DIR}/.wizard-fonts/node_modules/@fontsource")
set(quorb_wizard_font_dir "${QUORB_ASSET_DIR}/wizard-fonts")
set(quorb_wizard_shipped_fonts)
foreach(face IN ITEMS montserrat/files/montserrat-latin-400-normal.woff montserrat/files/montserrat-latin-700-normal.woff
                      allan/files/allan-latin-400-normal.woff allan/files/allan-latin-700-normal.woff)
  set(face_source "${quorb_wizard_font_packages}/${face}")
  if(NOT EXISTS "${face_source}")
    message(FATAL_ERROR "The wizard's font ${face} is missing: run scripts/setup to fetch its package")
  endif()
  get_filename_component(face_file "${face}" NAME)
  add_custom_command(
    OUTPUT "${quorb_wizard_font_dir}/${face_file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${face_source}" "${quorb_wizard_font_dir}/${face_file}"
    DEPENDS "${face_source}"
    COMMENT "Shipping the wizard's font ${face_file}"
    VERBATIM)
  list(APPEND quorb_wizard_shipped_fonts "${quorb_wizard_font_dir}/${face_file}")
endforeach()
add_custom_target(quorb_wizard_fonts DEPENDS ${quorb_wizard_shipped_fonts})
add_dependencies(wizard quorb_wizard_fonts)
