# The browser build's program: skysplit.js and skysplit.wasm, the pack of assets beside them
# (tables, templates, cooked art and sounds, fonts at the paths the font library knows) and the
# page that loads them.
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
foreach(font IN ITEMS DejaVuSans.ttf DejaVuSans-Bold.ttf)
  list(APPEND packed "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/${font}@/usr/share/fonts/truetype/dejavu/${font}")
endforeach()

target_link_options(skysplit PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=@${web_dir}/exported-runtime.json"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json"
  ${packed})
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
