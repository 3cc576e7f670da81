# The browser edition (emscripten only): the font subsets cut at build time, and the game
# module with its data package, written into build-web/game/web/ for tools/web.sh to put
# together in build-web/dist/.

# kidsums_glyphs runs under node at build time: it reads the full fonts and the game's data
# straight from the disk. Debian's node has a fetch() that emscripten's loader mistakes for a
# browser's; it is switched off. The browser has no other fonts: the subsets must be made.
target_link_options(kidsums_glyphs PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
kidsums_font_subsets_possible(can_cut why_not)
if(NOT can_cut)
  message(FATAL_ERROR "The browser edition draws with the game's own font subsets: ${why_not}")
endif()
set(fonts_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
kidsums_font_subsets(kidsums_font_subsets ${fonts_dir}/subsets RUN node --no-experimental-fetch)
# Debian's Python, which emscripten's file packager runs with.
set(debian_python /usr/bin/python3)

# The game's data in the module's file system under /kidsums, which platform/web/pre.js names
# as the data folder, in two packages: what the menu shows (its pictures and the banner, the
# fonts, the banks) loads with the module; the rest (the voices, the lesson's cards, the
# other scenes' pictures, the advertising card) follows once the first frame is shown, and the
# game takes its first input once it is in.
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(later_dirs kards le count pp lang sound zso)
set(later_patterns "*.ogg" "ads/house_*" "ads/close.png")
set(first_excludes)
set(later_args)
foreach(dir ${later_dirs})
  list(APPEND first_excludes "SHELL:--exclude-file '*/assets/${dir}'")
  list(APPEND later_args --preload ${assets}/${dir}@/kidsums/assets/${dir})
endforeach()
foreach(pattern ${later_patterns})
  list(APPEND first_excludes "SHELL:--exclude-file '*/assets/${pattern}'")
  file(GLOB matched CONFIGURE_DEPENDS ${assets}/${pattern})
  foreach(f ${matched})
    file(RELATIVE_PATH rel ${assets} ${f})
    list(APPEND later_args --preload ${f}@/kidsums/assets/${rel})
  endforeach()
endforeach()
# The question voices: one package per language (assets/q/<code>/), fetched after the first
# frame for the display language only.
list(APPEND first_excludes "SHELL:--exclude-file '*/assets/q'")
set(question_packages)
file(GLOB question_dirs LIST_DIRECTORIES true ${assets}/q/*)
foreach(dir ${question_dirs})
  get_filename_component(code ${dir} NAME)
  file(GLOB question_clips CONFIGURE_DEPENDS ${dir}/*)
  set(package ${CMAKE_BINARY_DIR}/web/kidsums_q_${code})
  add_custom_command(
    OUTPUT ${package}.data ${package}.js
    COMMAND ${debian_python} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py kidsums_q_${code}.data
            --preload ${dir}@/kidsums/assets/q/${code} --js-output=kidsums_q_${code}.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/web
    DEPENDS ${question_clips}
    COMMENT "Packing the question voices of ${code}"
    VERBATIM)
  list(APPEND question_packages ${package}.data)
endforeach()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${assets}/*)
set(web_out ${CMAKE_BINARY_DIR}/web)
file(MAKE_DIRECTORY ${web_out})
add_custom_command(
  OUTPUT ${web_out}/kidsums_later.data ${web_out}/kidsums_later.js
  # Run in the output folder: the loader fetches the package by the name given here.
  COMMAND ${debian_python} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py kidsums_later.data
          ${later_args} --js-output=kidsums_later.js
  WORKING_DIRECTORY ${web_out}
  DEPENDS ${asset_files}
  COMMENT "Packing the data that follows the first frame"
  VERBATIM)
add_custom_target(kidsums_later_data DEPENDS ${web_out}/kidsums_later.data ${question_packages})

add_executable(kidsums_web ${PROJECT_SOURCE_DIR}/app/web_main.cpp
                           ${PROJECT_SOURCE_DIR}/app/web_probe.cpp)
target_link_libraries(kidsums_web PRIVATE kidsums_app kidsums_web_shell)
add_dependencies(kidsums_web kidsums_font_subsets kidsums_later_data)
set_target_properties(kidsums_web PROPERTIES OUTPUT_NAME kidsums
  RUNTIME_OUTPUT_DIRECTORY ${web_out}
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/platform/web/pre.js;${CMAKE_CURRENT_BINARY_DIR}/kidsums_font_subsets.txt;${asset_files}")
target_link_options(kidsums_web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_kidsums_probe,_kidsums_wake
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString
  # The runtime's functions SDL's audio calls (it resumes the browser's audio context at the
  # first gesture with one); named in a file, as their names begin with a dollar sign.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/platform/web/library_funcs.json
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/platform/web/pre.js"
  ${first_excludes}
  "SHELL:--preload-file ${assets}@/kidsums/assets"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/lesson/banks@/kidsums/lesson/banks"
  "SHELL:--preload-file ${fonts_dir}/subsets@/kidsums/assets/fonts")
