# vexlo_folder_copies(<target> <folder> SOURCES <targets>... COPIES <commands>...)
# Runs the copy commands (copy_if_different of the SOURCES' files into
# <folder>) at every build, so that the folder never keeps a stale copy when
# a source is built again but <target> itself is not; <target> is built after
# them.
function(vexlo_folder_copies target folder)
  cmake_parse_arguments(F "" "" "SOURCES;COPIES" ${ARGN})
  string(MD5 id "${folder}")
  set(copier ${target}_copies_${id})
  add_custom_target(${copier} ALL ${F_COPIES} VERBATIM)
  add_dependencies(${copier} ${F_SOURCES})
  add_dependencies(${target} ${copier})
endfunction()
