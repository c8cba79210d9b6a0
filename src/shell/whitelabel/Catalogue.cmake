# The resource catalogue R is generated from the brand's main resource files,
# so the ids in code and the entries in the files cannot drift apart.
set(quorb_res_dir "${QUORB_ASSET_DIR}/velmora/res")
set(quorb_catalogue "${CMAKE_CURRENT_BINARY_DIR}/generated/shell/whitelabel/R.h")
set(quorb_catalogue_inputs)
foreach(kind fonts colors dimens styles drawables options strings)
  list(APPEND quorb_catalogue_inputs "${quorb_res_dir}/${kind}.json")
endforeach()
add_custom_command(
  OUTPUT "${quorb_catalogue}"
  COMMAND ${CMAKE_COMMAND} -DRES_DIR=${quorb_res_dir} -DOUT=${quorb_catalogue}
          -P "${CMAKE_CURRENT_LIST_DIR}/GenerateCatalogue.cmake"
  DEPENDS ${quorb_catalogue_inputs} "${CMAKE_CURRENT_LIST_DIR}/GenerateCatalogue.cmake"
  COMMENT "Generating the resource catalogue R"
  VERBATIM)
add_custom_target(quorb_resource_catalogue DEPENDS "${quorb_catalogue}")
add_dependencies(shell quorb_resource_catalogue)
target_sources(shell PRIVATE "${quorb_catalogue}")
target_include_directories(shell PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/generated")
