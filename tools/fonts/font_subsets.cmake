# The font subsets the game ships (assets/fonts/ of its data): for each face and weight the
# characters that the game's texts in every display language use (kidsums_glyphs lists them),
# cut from Debian's Noto fonts (fonts-noto-core, fonts-noto-cjk) by make_font_subsets.py
# (python3-fonttools). The desktop build makes them for the installed tree, where fontconfig
# lacks a face, and for Android's package; the browser draws with nothing else.

set(KIDSUMS_NOTO_DIR /usr/share/fonts CACHE PATH "Where Debian's Noto fonts are")
# Debian's Python, which python3-fonttools is installed for (a python3 earlier on the PATH may
# be another).
set(KIDSUMS_FONT_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python with fontTools")
set(noto ${KIDSUMS_NOTO_DIR})
set(cjk_regular ${noto}/opentype/noto/NotoSansCJK-Regular.ttc)
set(cjk_bold ${noto}/opentype/noto/NotoSansCJK-Bold.ttc)
# FACE_WEIGHT=FILE[:INDEX], named as the subsets are (platform/sdl/fonts.cpp).
set(kidsums_full_fonts
  latin=${noto}/truetype/noto/NotoSans-Regular.ttf
  latin_bold=${noto}/truetype/noto/NotoSans-Bold.ttf
  arabic=${noto}/truetype/noto/NotoSansArabic-Regular.ttf
  arabic_bold=${noto}/truetype/noto/NotoSansArabic-Bold.ttf
  cjk_jp=${cjk_regular}:0
  cjk_jp_bold=${cjk_bold}:0
  cjk_kr=${cjk_regular}:1
  cjk_kr_bold=${cjk_bold}:1
  cjk_sc=${cjk_regular}:2
  cjk_sc_bold=${cjk_bold}:2)

# Whether this machine has what the subsets are cut with; why not, in WHY_VAR.
function(kidsums_font_subsets_possible out_var why_var)
  set(files)
  foreach(entry ${kidsums_full_fonts})
    string(REGEX REPLACE "^[a-z_]+=" "" file ${entry})
    string(REGEX REPLACE ":[0-9]+$" "" file ${file})
    if(NOT EXISTS ${file})
      set(${out_var} FALSE PARENT_SCOPE)
      set(${why_var} "no ${file} (fonts-noto-core, fonts-noto-cjk)" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  execute_process(COMMAND ${KIDSUMS_FONT_PYTHON} -c "import fontTools.subset"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(${out_var} FALSE PARENT_SCOPE)
    set(${why_var} "no fontTools for ${KIDSUMS_FONT_PYTHON} (python3-fonttools)" PARENT_SCOPE)
    return()
  endif()
  set(${out_var} TRUE PARENT_SCOPE)
endfunction()

# kidsums_font_subsets(TARGET OUTDIR [ALL] RUN prefix...): TARGET cuts the subsets into OUTDIR,
# running kidsums_glyphs with the RUN prefix (node for the browser's build) when the game's
# texts or banks change; TARGET.txt in the current build folder keeps the list it cut them by.
function(kidsums_font_subsets target outdir)
  cmake_parse_arguments(S "ALL" "" "RUN" ${ARGN})
  set(glyphs ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt)
  set(script ${PROJECT_SOURCE_DIR}/tools/fonts/make_font_subsets.py)
  file(GLOB_RECURSE banks CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lesson/banks/*.json)
  set(full_files)
  foreach(entry ${kidsums_full_fonts})
    string(REGEX REPLACE "^[a-z_]+=" "" file ${entry})
    string(REGEX REPLACE ":[0-9]+$" "" file ${file})
    list(APPEND full_files ${file})
  endforeach()
  list(REMOVE_DUPLICATES full_files)
  add_custom_command(
    OUTPUT ${glyphs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
    # The game's data from the sources: the banks and the scenes' texts. A sanitized build's
    # tool runs with the leak suppressions of its tests.
    COMMAND ${CMAKE_COMMAND} -E env KIDSUMS_ROOT=${PROJECT_SOURCE_DIR}
            LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp
            ${S_RUN} $<TARGET_FILE:kidsums_glyphs> ${kidsums_full_fonts} > ${glyphs}.new
    COMMAND ${KIDSUMS_FONT_PYTHON} ${script} ${glyphs}.new ${outdir}
    COMMAND ${CMAKE_COMMAND} -E rename ${glyphs}.new ${glyphs}
    DEPENDS kidsums_glyphs ${banks} ${script} ${full_files}
    COMMENT "Cutting the font subsets"
    VERBATIM)
  if(S_ALL)
    add_custom_target(${target} ALL DEPENDS ${glyphs})
  else()
    add_custom_target(${target} DEPENDS ${glyphs})
  endif()
endfunction()
