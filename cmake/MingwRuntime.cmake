# The shared MinGW runtime that our DLLs and their hosts link: one libgcc and
# one libstdc++ in the process, so an exception thrown in a DLL reaches the
# host's catch.
set(VEXLO_MINGW_RUNTIME_DLLS)
foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found (${CMAKE_CXX_COMPILER})")
  endif()
  get_filename_component(path "${path}" REALPATH)
  list(APPEND VEXLO_MINGW_RUNTIME_DLLS "${path}")
endforeach()

# Copies the runtime DLLs into a folder that holds host programs.
function(vexlo_place_mingw_runtime folder)
  file(COPY ${VEXLO_MINGW_RUNTIME_DLLS} DESTINATION "${folder}")
endfunction()

# The licence notices of the runtime DLLs we redistribute: each Debian
# package's own copyright file, as the package installed it, and an index
# that names the package and notice of each DLL. The SDK carries them in
# notices/, beside bin/.
set(VEXLO_NOTICES_DIR ${CMAKE_BINARY_DIR}/notices)
file(REMOVE_RECURSE ${VEXLO_NOTICES_DIR})
set(index "The MinGW-w64 runtime DLLs in bin/, as Debian packages them, and their notices.\n")
string(APPEND index "Each notice is its package's copyright file (/usr/share/doc/PACKAGE/copyright).\n\n")
foreach(dll IN LISTS VEXLO_MINGW_RUNTIME_DLLS)
  get_filename_component(name "${dll}" NAME)
  execute_process(COMMAND dpkg-query -S "${dll}" OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX REPLACE ":.*" "" package "${owner}")
  if(failed OR NOT package OR NOT EXISTS /usr/share/doc/${package}/copyright)
    message(FATAL_ERROR "No Debian package with a copyright file owns ${dll}")
  endif()
  execute_process(COMMAND dpkg-query -W "-f=\${Version}" ${package} OUTPUT_VARIABLE version
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  configure_file(/usr/share/doc/${package}/copyright ${VEXLO_NOTICES_DIR}/${package}.copyright
                 COPYONLY)
  string(APPEND index "${name}: from ${package} ${version}, notice ${package}.copyright\n")
endforeach()
file(WRITE ${VEXLO_NOTICES_DIR}/README.txt "${index}")
