# The browser build's program: the game as skyvault.js + skyvault.wasm, and skyvault.data holding
# the browser's content pack and cut fonts (scripts/web-pack.py makes them from the native pack).
# The site target then gathers what a browser fetches into site/ (scripts/web-site.py): the page,
# the program, its data, the web app manifest, icons, the offline worker, and compressed copies.
# scripts/web-build.sh configures it with emcmake. (SHELL: keeps repeated options from being
# merged into one.)
set(SKYVAULT_WEB_PACK "" CACHE PATH "The browser's pack: content/ and fonts/, from scripts/web-pack.py")
if(NOT IS_DIRECTORY "${SKYVAULT_WEB_PACK}/content" OR NOT IS_DIRECTORY "${SKYVAULT_WEB_PACK}/fonts")
  message(FATAL_ERROR "SKYVAULT_WEB_PACK must name the folder scripts/web-pack.py wrote")
endif()

set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)
set_target_properties(skyvault PROPERTIES SUFFIX ".js")
target_link_options(skyvault PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json"
  "-sEXPORTED_FUNCTIONS=@${web_dir}/exported-funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=@${web_dir}/runtime-methods.json"
  -lidbfs.js
  -sFETCH=1
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--preload-file ${SKYVAULT_WEB_PACK}/content@/content"
  "SHELL:--preload-file ${SKYVAULT_WEB_PACK}/fonts@/fonts")
# The pack's stamp changes whenever one of its files does, so the data file is packed again.
set_property(TARGET skyvault APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${SKYVAULT_WEB_PACK}/.packed)

find_program(WEB_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
add_custom_target(web_site ALL
  COMMAND ${WEB_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-site.py ${CMAKE_BINARY_DIR} ${SKYVAULT_WEB_PACK}
          ${CMAKE_BINARY_DIR}/site
  DEPENDS skyvault
  COMMENT "Gathering the site into site/"
  VERBATIM)
