# The web front end: the game for a phone's browser, built with Debian's emscripten into a static
# folder (index.html, page.js, relic-road.js, relic-road.wasm, relic-road.data with the fonts).
set(RELIC_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web build's static folder goes")
find_file(RELIC_DEJAVU_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(RELIC_DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(_web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
# web_main.cpp is the web's main(), beside the desktop's main.cpp: it sits above the app layer.
add_executable(relic-road-web ${_web}/web_app.cpp ${_web}/web_audio.cpp ${_web}/web_files.cpp
                              ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp)
set_target_properties(relic-road-web PROPERTIES OUTPUT_NAME relic-road SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${RELIC_WEB_OUT}")
target_link_libraries(relic-road-web PRIVATE relic_app relic_canvas relic_save_archive relic_warnings)
target_link_options(relic-road-web PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sTOTAL_STACK=1048576
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "SHELL:--preload-file ${RELIC_DEJAVU_REGULAR}@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${RELIC_DEJAVU_BOLD}@/fonts/DejaVuSans-Bold.ttf")
# The page around the game is copied whenever it changes.
set(_pages "")
foreach(_page index.html store.js page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${RELIC_WEB_OUT}/${_page} DEPENDS ${_web}/shell/${_page}
    COMMAND ${CMAKE_COMMAND} -E copy ${_web}/shell/${_page} ${RELIC_WEB_OUT}/${_page})
  list(APPEND _pages ${RELIC_WEB_OUT}/${_page})
endforeach()
add_custom_target(relic-road-web-page DEPENDS ${_pages})
add_dependencies(relic-road-web relic-road-web-page)
set_target_properties(relic-road PROPERTIES EXCLUDE_FROM_ALL ON)

# The web build's number conversions, printed for the tests to hold against the native program.
add_executable(charconv_check_web ${PROJECT_SOURCE_DIR}/tests/web/charconv_check.cpp ${_web}/compat/charconv_floats.cpp)
set_target_properties(charconv_check_web PROPERTIES OUTPUT_NAME charconv_check SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
target_link_options(charconv_check_web PRIVATE -sENVIRONMENT=node)
