# The web front end: the game for a phone's browser, built with Debian's emscripten into a static
# folder: index.html, its service worker and manifest, and the page's scripts, the game
# (relic-road.js, .wasm, .data with the fonts) and the home-screen icons under content-hashed names,
# each with brotli and gzip copies (pack.mjs).
set(RELIC_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web build's static folder goes")
set(_stage "${CMAKE_BINARY_DIR}/web-stage")
find_file(RELIC_DEJAVU_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(RELIC_DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RELIC_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The page carries only the letters and signs the game can write (Latin, punctuation, currency,
# arrows, maths, shapes, symbols), with their outlines, spacing and kerning unchanged: a third of
# the fonts' bytes, and the largest part of a first visit's download.
set(RELIC_WEB_GLYPHS "U+0020-007E,U+00A0-017F,U+2000-206F,U+20A0-20CF,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+2600-26FF,U+2700-27BF,U+FFFD")
set(_fonts "")
foreach(_font ${RELIC_DEJAVU_REGULAR} ${RELIC_DEJAVU_BOLD})
  get_filename_component(_name ${_font} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web-fonts/${_name} DEPENDS ${_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/web-fonts
    COMMAND ${RELIC_PYFTSUBSET} ${_font} --unicodes=${RELIC_WEB_GLYPHS} --layout-features=* --name-IDs=*
            --output-file=${CMAKE_BINARY_DIR}/web-fonts/${_name} 2>/dev/null)
  list(APPEND _fonts ${CMAKE_BINARY_DIR}/web-fonts/${_name})
endforeach()
add_custom_target(relic-road-web-fonts DEPENDS ${_fonts})

set(_web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)
# web_main.cpp is the web's main(), beside the desktop's main.cpp: it sits above the app layer.
add_executable(relic-road-web ${_web}/web_app.cpp ${_web}/web_audio.cpp ${_web}/web_files.cpp
                              ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp)
set_target_properties(relic-road-web PROPERTIES OUTPUT_NAME relic-road SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${_stage}")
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
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/web-fonts/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/web-fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
add_dependencies(relic-road-web relic-road-web-fonts)
set_property(TARGET relic-road-web APPEND PROPERTY LINK_DEPENDS ${_fonts})
# The home-screen icons, drawn from the game's crest by a small program run under node at build
# (without node's fetch, which this emscripten's loader would take for a browser's).
find_path(RELIC_STB_WRITE_INCLUDE stb_image_write.h PATHS /usr/include/stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RELIC_NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RELIC_BROTLI brotli NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_program(RELIC_GZIP gzip NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_executable(relic-road-icons ${_web}/icon_maker.cpp)
target_include_directories(relic-road-icons SYSTEM PRIVATE ${RELIC_STB_WRITE_INCLUDE})
target_link_libraries(relic-road-icons PRIVATE relic_canvas relic_warnings)
target_link_options(relic-road-icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set_target_properties(relic-road-icons PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(_icons ${_stage}/icon-192.png ${_stage}/icon-512.png ${_stage}/icon-180.png)
add_custom_command(OUTPUT ${_icons} DEPENDS relic-road-icons
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_stage}
  COMMAND ${RELIC_NODE} --no-experimental-fetch $<TARGET_FILE:relic-road-icons> ${_stage})

# The static folder, laid out again whenever the game, an icon or a page file changes.
file(GLOB _shell CONFIGURE_DEPENDS ${_web}/shell/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web-packed.stamp
  DEPENDS relic-road-web ${_icons} ${_shell} ${_web}/pack.mjs
  COMMAND ${RELIC_NODE} ${_web}/pack.mjs ${_stage} ${_web}/shell ${RELIC_WEB_OUT} ${RELIC_BROTLI} ${RELIC_GZIP}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web-packed.stamp)
add_custom_target(relic-road-web-site ALL DEPENDS ${CMAKE_BINARY_DIR}/web-packed.stamp)
set_target_properties(relic-road PROPERTIES EXCLUDE_FROM_ALL ON)

# The web build's number conversions, printed for the tests to hold against the native program.
add_executable(charconv_check_web ${PROJECT_SOURCE_DIR}/tests/web/charconv_check.cpp ${_web}/compat/charconv_floats.cpp)
set_target_properties(charconv_check_web PROPERTIES OUTPUT_NAME charconv_check SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
target_link_options(charconv_check_web PRIVATE -sENVIRONMENT=node)
