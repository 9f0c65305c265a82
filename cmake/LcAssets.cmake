# Copies the hand-written assets into the build's resource root. Generated
# atlases, sounds and the font are added to lc_assets by tools/.
add_custom_target(lc_copy_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${LC_ASSET_DIR}
  COMMENT "Copying assets")
add_custom_target(lc_assets ALL)
add_dependencies(lc_assets lc_copy_assets)
