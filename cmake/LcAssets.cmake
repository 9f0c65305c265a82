# Copies the hand-written assets into the build's resource root. Generated
# atlases, sounds and the font are added to lc_assets by tools/.
add_custom_target(lc_copy_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${LC_ASSET_DIR}
  COMMENT "Copying assets")
add_custom_target(lc_assets ALL)
add_dependencies(lc_assets lc_copy_assets)
# The system's Noto CJK collections: artgen draws with them, tools/font cuts the game's font from them.
set(LC_FONT_DIR /usr/share/fonts/opentype/noto CACHE PATH "Folder holding NotoSansCJK-Regular.ttc and -Bold.ttc")
