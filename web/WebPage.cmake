# The browser build's program: skysplit.js and skysplit.wasm, the pack of assets beside them
# (tables, templates, cooked art and sounds, fonts at the paths the font library knows), the
# page that loads them, and later/: the music, which the page fetches once the game runs.
set_target_properties(skysplit PROPERTIES SUFFIX ".js")
set(web_dir "${CMAKE_SOURCE_DIR}/web")
set(packed "")
# Source assets without the art and sound sources: the cooked ones stand for those.
file(GLOB asset_dirs LIST_DIRECTORIES true "${CMAKE_SOURCE_DIR}/assets/*")
foreach(dir IN LISTS asset_dirs)
  get_filename_component(name "${dir}" NAME)
  if(IS_DIRECTORY "${dir}" AND NOT name MATCHES "^(Art|Audio|debug|fuzz)$")
    list(APPEND packed "SHELL:--preload-file ${dir}@/assets/${name}")
  endif()
endforeach()
if(NOT EXISTS "${SKYSPLIT_WEB_COOKED}")
  message(FATAL_ERROR "SKYSPLIT_WEB_COOKED (\"${SKYSPLIT_WEB_COOKED}\") is missing: build the cook_assets target of a desktop build")
endif()
list(APPEND packed "SHELL:--preload-file ${SKYSPLIT_WEB_COOKED}@/cooked")
# The pack is made at the link: a changed, added or removed asset links again.
file(GLOB_RECURSE packed_files CONFIGURE_DEPENDS "${SKYSPLIT_WEB_COOKED}/*" "${CMAKE_SOURCE_DIR}/assets/*")
set_property(TARGET skysplit APPEND PROPERTY LINK_DEPENDS ${packed_files})
# The CJK faces the desktop draws every text with, cut down to the characters the game can show
# (its tables and templates, and the texts its code makes), at the path and index the font
# library knows them by: 20 MB a collection whole, a few hundred KB cut.
find_program(SKYSPLIT_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
file(GLOB_RECURSE font_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*.xml"
     "${CMAKE_SOURCE_DIR}/game/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.cpp")
set(cut_fonts "")
foreach(face IN ITEMS Regular Bold)
  set(collection "/usr/share/fonts/opentype/noto/NotoSansCJK-${face}.ttc")
  set(cut "${CMAKE_BINARY_DIR}/web-fonts/NotoSansCJK-${face}.ttc")
  add_custom_command(OUTPUT "${cut}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/web-fonts"
    COMMAND ${SKYSPLIT_FONT_PYTHON} "${CMAKE_SOURCE_DIR}/tools/web-cjk-font.py" "${collection}" 2 "${cut}" ${font_texts}
    DEPENDS "${CMAKE_SOURCE_DIR}/tools/web-cjk-font.py" "${collection}" ${font_texts}
    COMMENT "Cutting NotoSansCJK-${face} down to the game's characters"
    VERBATIM)
  list(APPEND cut_fonts "${cut}")
  list(APPEND packed "SHELL:--preload-file ${cut}@${collection}")
endforeach()
add_custom_target(skysplit_fonts DEPENDS ${cut_fonts})
add_dependencies(skysplit skysplit_fonts)
set_property(TARGET skysplit APPEND PROPERTY LINK_DEPENDS ${cut_fonts})

target_link_options(skysplit PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=@${web_dir}/exported-runtime.json"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json"
  ${packed})
# What comes after the start, at its path under the cooked root; copied whole, so a file gone
# from it goes from the page's folder too.
if(NOT IS_DIRECTORY "${SKYSPLIT_WEB_LATER}")
  message(FATAL_ERROR "SKYSPLIT_WEB_LATER (\"${SKYSPLIT_WEB_LATER}\") is missing: tools/web-pack.py makes it")
endif()
file(GLOB_RECURSE later_files CONFIGURE_DEPENDS "${SKYSPLIT_WEB_LATER}/*")
set(later_stamp "${CMAKE_CURRENT_BINARY_DIR}/later.stamp")
add_custom_command(OUTPUT "${later_stamp}"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${CMAKE_CURRENT_BINARY_DIR}/later"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${SKYSPLIT_WEB_LATER}" "${CMAKE_CURRENT_BINARY_DIR}/later"
  COMMAND ${CMAKE_COMMAND} -E touch "${later_stamp}"
  DEPENDS ${later_files} VERBATIM)
add_custom_target(skysplit_later ALL DEPENDS "${later_stamp}")
add_dependencies(skysplit skysplit_later)
# The page and its script sit beside the program.
set(page_files "")
foreach(file IN ITEMS index.html shell.js)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${file}")
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy "${web_dir}/${file}" "${out}"
    DEPENDS "${web_dir}/${file}" VERBATIM)
  list(APPEND page_files "${out}")
endforeach()
add_custom_target(skysplit_page ALL DEPENDS ${page_files})
add_dependencies(skysplit skysplit_page)
# A changed pack or link setting links again.
set_property(TARGET skysplit APPEND PROPERTY LINK_DEPENDS "${web_dir}/exported-runtime.json" "${web_dir}/library-funcs.json")
