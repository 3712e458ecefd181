# cmake -DROOT=<source tree> -P cmake/CheckGameLayers.cmake
# Checks every game folder of ROOT against the layer order; fails listing each upward include.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake")
set(all_errors "")
foreach(folder IN LISTS SKYSPLIT_GAME_LAYERS)
  skysplit_game_layer_errors("${ROOT}" "${folder}" errors)
  list(APPEND all_errors ${errors})
endforeach()
skysplit_game_layer_refuse("${all_errors}")
