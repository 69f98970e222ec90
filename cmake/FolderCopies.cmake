# vexlo_folder_copies(<target> <folder> SOURCES <targets>... COPIES <commands>...)
# Runs the copy commands (copy_if_different of the SOURCES' files into
# <folder>) at every build, so that the folder never keeps a stale copy when
# a source is built again but <target> itself is not; <target> is built after
# them. A folder has one copier, however many targets are built into it: two
# would write the same file at once, and a parallel build fails on the copy
# that loses. Every target of a folder asks for the same copies.
function(vexlo_folder_copies target folder)
  cmake_parse_arguments(F "" "" "SOURCES;COPIES" ${ARGN})
  string(MD5 id "${folder}")
  set(copier folder_copies_${id})
  if(TARGET ${copier})
    get_property(copies GLOBAL PROPERTY ${copier}_COPIES)
    if(NOT copies STREQUAL F_COPIES)
      message(FATAL_ERROR "${target} asks for other copies into ${folder} than its folder's"
                          " earlier targets do")
    endif()
  else()
    add_custom_target(${copier} ALL ${F_COPIES} VERBATIM)
    add_dependencies(${copier} ${F_SOURCES})
    set_property(GLOBAL PROPERTY ${copier}_COPIES "${F_COPIES}")
  endif()
  add_dependencies(${target} ${copier})
endfunction()
