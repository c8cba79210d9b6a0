# The calculation rules are data files beside the library; the build embeds
# them as the built-in texts of Constants (see EmbedRules.cmake).
set(quorb_rules_dir "${CMAKE_CURRENT_LIST_DIR}")
set(quorb_rules_source "${CMAKE_CURRENT_BINARY_DIR}/generated/quorbmath/api/ConstantsDefaults.cpp")
set(quorb_rules_inputs)
foreach(file constants_global constants_company expenses statistics)
  list(APPEND quorb_rules_inputs "${quorb_rules_dir}/${file}.json")
endforeach()
add_custom_command(
  OUTPUT "${quorb_rules_source}"
  COMMAND ${CMAKE_COMMAND} -DRULES_DIR=${quorb_rules_dir} -DOUT=${quorb_rules_source}
          -P "${quorb_rules_dir}/EmbedRules.cmake"
  DEPENDS ${quorb_rules_inputs} "${quorb_rules_dir}/EmbedRules.cmake"
  COMMENT "Embedding the calculation rules"
  VERBATIM)
target_sources(quorbmath PRIVATE "${quorb_rules_source}")
