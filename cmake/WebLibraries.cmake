# The browser build's libraries: static archives tools/web-libs.sh built with emscripten, under
# the same target names the desktop build gets from pkg-config and find_package, so the modules
# link them without knowing which build they are in.
set(SKYSPLIT_WEB_LIBS "$ENV{SKYSPLIT_WEB_LIBS}" CACHE PATH "the prefix tools/web-libs.sh printed")
if(NOT EXISTS "${SKYSPLIT_WEB_LIBS}/done")
  message(FATAL_ERROR "SKYSPLIT_WEB_LIBS (\"${SKYSPLIT_WEB_LIBS}\") holds no finished library build: "
                      "run tools/web-libs.sh and pass the folder it prints")
endif()

function(skysplit_web_library target)
  set(archives "")
  foreach(name IN LISTS ARGN)
    list(APPEND archives "${SKYSPLIT_WEB_LIBS}/lib/lib${name}.a")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SKYSPLIT_WEB_LIBS}/include;${SKYSPLIT_WEB_LIBS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${archives}"
    # Searched before emscripten's own SDL 1 headers, which it puts on every include path.
    SYSTEM OFF)
endfunction()

skysplit_web_library(PkgConfig::PUGIXML pugixml)
skysplit_web_library(PkgConfig::GMP gmp)
skysplit_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image SDL2_mixer freetype z SDL2)
skysplit_web_library(OpenSSL::Crypto crypto)
skysplit_web_library(fmt::fmt fmt)
# No fontconfig in a browser: the fonts are packed at the paths the font library knows.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::FONTCONFIG PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_SOURCE_DIR}/web/compat" SYSTEM OFF)

# Every object throws and catches alike (the libraries were built with the same flag).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# A coroutine that resumes another hands over with a tail call; WebAssembly has those as an
# extension (every current browser). The standard library's coroutines are still the experimental ones.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)

# Art and sounds are cooked by a desktop build (its cooking tools run on this machine):
# tools/web-build.sh makes it in build/web-host.
set(SKYSPLIT_WEB_COOKED "${CMAKE_SOURCE_DIR}/build/web-host/web-pack" CACHE PATH "cooked assets of a desktop build")
set(SKYSPLIT_WEB_LATER "${CMAKE_SOURCE_DIR}/build/web-host/web-later" CACHE PATH "cooked assets the page fetches after the start")
