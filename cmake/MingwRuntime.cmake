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
