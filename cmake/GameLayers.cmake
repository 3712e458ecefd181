# The game's folders from the bottom up. A folder may include its own headers and those of the
# folders before it in this list, never one after it: the one declaration of the game's direction.
set(SKYSPLIT_GAME_LAYERS core config data flow fx services player pickups battle ui boot)

# skysplit_game_layer_errors(ROOT folder OUT_VAR)
# Every `#include "game/<other>/...` in a .h or .cpp under ROOT/game/<folder> whose <other> is not
# <folder> or a folder below it, one message per include: the file, the include and the folders
# it may use. Runs in configure and in script mode (cmake -P), so a test can drive it.
function(skysplit_game_layer_errors root folder out_var)
  list(FIND SKYSPLIT_GAME_LAYERS "${folder}" rank)
  if(rank LESS 0)
    message(FATAL_ERROR "game/${folder} is not in the layer order (${SKYSPLIT_GAME_LAYERS})")
  endif()
  list(SUBLIST SKYSPLIT_GAME_LAYERS 0 ${rank} allowed)
  list(APPEND allowed "${folder}")
  string(JOIN ", " allowed_text ${allowed})
  file(GLOB_RECURSE files "${root}/game/${folder}/*.h" "${root}/game/${folder}/*.cpp")
  set(errors "")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"game/([^/\"]+)/" _ "${line}")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed)
        file(RELATIVE_PATH shown "${root}" "${file}")
        string(STRIP "${line}" line)
        list(APPEND errors "${shown}: ${line} reaches up: game/${folder} may include only game/{${allowed_text}}")
      endif()
    endforeach()
  endforeach()
  set(${out_var} "${errors}" PARENT_SCOPE)
endfunction()

# skysplit_game_layer_refuse(errors)
# Stops with the messages of skysplit_game_layer_errors, each on one unwrapped line.
function(skysplit_game_layer_refuse errors)
  if(NOT errors)
    return()
  endif()
  foreach(error IN LISTS errors)
    message(NOTICE "${error}")
  endforeach()
  message(FATAL_ERROR "the game's folders include upward (listed above); the order is ${SKYSPLIT_GAME_LAYERS}")
endfunction()
