# skysplit_module(NAME DIRS dir... [DEPS target...])
# A module is every .cpp under the listed folders, built as one static library. Folders are
# globbed so adding a file needs no CMake edit; a module without sources yet is an interface.
function(skysplit_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake")

# skysplit_game_module(FOLDER [DEPS target...])
# The game folder game/FOLDER as its own library, skysplit_game_FOLDER. The configure stops when
# a file of the folder includes a folder above it in SKYSPLIT_GAME_LAYERS, so a loop never builds.
function(skysplit_game_module folder)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  skysplit_game_layer_errors("${CMAKE_SOURCE_DIR}" "${folder}" errors)
  skysplit_game_layer_refuse("${errors}")
  skysplit_module(skysplit_game_${folder} DIRS game/${folder} DEPS ${G_DEPS})
endfunction()

# skysplit_tests(NAME DIR dir DEPS target...)
# One GoogleTest executable per test folder; tests are listed by CTest when it runs them.
function(skysplit_tests name)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SKYSPLIT_TEST_ASSETS="${SKYSPLIT_ASSETS_DIR}"
    SKYSPLIT_TEST_COOKED="${SKYSPLIT_COOKED_DIR}"
    SKYSPLIT_TEST_SOURCE="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
