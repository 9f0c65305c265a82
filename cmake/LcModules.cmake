# One static library per source folder, sources found by glob so new files need
# no CMake edit. A folder with no sources yet becomes an interface library.
function(lc_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${x}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    target_compile_definitions(${name} PUBLIC LC_ASSET_DIR="${LC_ASSET_DIR}" LC_VERSION="${PROJECT_VERSION}"
                                              LC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
    target_compile_definitions(${name} INTERFACE LC_ASSET_DIR="${LC_ASSET_DIR}" LC_VERSION="${PROJECT_VERSION}"
                                                 LC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# The targets `targets` link, directly or through others, themselves included.
function(lc_link_closure out)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every test is stopped after this many seconds, so a hang fails instead of stalling the run.
# The slowest tests (the balance bands, the golden tables) took 28 s alone on two busy cores
# and 74 s inside a whole -j 6 run on an overloaded machine: four times that still fits.
set(LC_TEST_TIMEOUT 300)

# The parts of the game-state guard (tests/support/state/) by the library whose state they
# keep; a test binary gets the part of every library it links.
set(LC_STATE_PARTS lc_platform:Platform lc_prefs:Prefs lc_engine:Engine lc_core:Core lc_config:Config
                   lc_profile:Profile lc_battle_model:Battle lc_screens:Screens lc_startup:Startup)

# One test binary per test folder; every test runs headless, inside the game-state guard of
# tests/support/TestMain.cpp.
function(lc_tests name)
  cmake_parse_arguments(T "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${T_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  set(support ${CMAKE_SOURCE_DIR}/tests/support)
  lc_link_closure(linked ${T_DEPS})
  foreach(part ${LC_STATE_PARTS})
    string(REPLACE ":" ";" part ${part})
    list(GET part 0 lib)
    list(GET part 1 file)
    if(lib IN_LIST linked)
      list(APPEND srcs ${support}/state/${file}State.cpp)
    endif()
  endforeach()
  add_executable(test_${name} ${srcs} ${support}/GameStateGuard.cpp ${support}/TestMain.cpp)
  target_include_directories(test_${name} PRIVATE ${support})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE LC_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
                                                  LC_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(test_${name} lc_assets)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    # One value per property: the discovery writes a list property's items as separate
    # arguments, which shifted every property after it (SDL_AUDIODRIVER and TIMEOUT were lost).
    PROPERTIES TIMEOUT ${LC_TEST_TIMEOUT} ENVIRONMENT "SDL_VIDEODRIVER=dummy"
               ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()
