# The browser build (emcmake cmake, run by scripts/web). The libraries are the ones scripts/web
# built with emcc under LC_WEB_DEPS and are named by path: under emcmake pkg-config and the
# find modules would silently find the host's x86-64 libraries.
set(LC_WEB_DEPS "" CACHE PATH "Prefix holding the libraries scripts/web built with emcc")
set(LC_WEB_ASSETS "" CACHE PATH "Resource root made by a host build (art, sound, font)")
set(LC_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the page is written to")
foreach(need ${LC_WEB_DEPS}/lib/libSDL2.a ${LC_WEB_ASSETS}/config)
  if(NOT EXISTS ${need})
    message(FATAL_ERROR "${need} is missing: build the browser version with scripts/web")
  endif()
endforeach()

function(lc_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(l ${L_LIBS})
    list(APPEND libs ${LC_WEB_DEPS}/lib/lib${l}.a)
  endforeach()
  set(includes)
  foreach(i ${L_INCLUDES})
    list(APPEND includes ${LC_WEB_DEPS}/include/${i})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# The order is the link order: each library before the ones it uses.
lc_web_library(PkgConfig::SDL2 INCLUDES SDL2 LIBS SDL2_ttf freetype z SDL2_image SDL2_mixer SDL2)
lc_web_library(PkgConfig::IMGUI INCLUDES imgui LIBS imgui)
lc_web_library(OpenSSL::Crypto INCLUDES . LIBS crypto)
lc_web_library(SQLite::SQLite3 INCLUDES . LIBS sqlite3)
lc_web_library(nlohmann_json::nlohmann_json INCLUDES json)
lc_web_library(ZLIB::ZLIB INCLUDES . LIBS z)
lc_web_library(lc_unibreak INCLUDES . LIBS unibreak)
# No threads in the page: the worker pool runs its tasks from the frame loop.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# Our code throws and catches (bad configuration or save texts stop their operation).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexceptions>)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# The page script's side of the platform code (the tab lock, the data folder's write-back).
add_link_options("SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform-web/lc_web_library.js")
