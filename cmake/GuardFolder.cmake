# vexlo_guard_folder(<target> <folder> [GUARD])
# Lays out a folder of its own for <target>: the SDK's DLLs and
# runtime, the shipped remoting program in "Media Interface" and "External",
# the stand-in player, the stand-in host and, with GUARD, the call guard
# beside the library. Under one wineserver a guard beside every test's
# library would act on the next test's players: only the guard's tests and
# the demonstration lay it beside the library, each in such a folder.
function(vexlo_guard_folder target folder)
  cmake_parse_arguments(F "GUARD" "" "" ${ARGN})
  vexlo_place_mingw_runtime(${folder})
  set(sources VexloLogManager VexloMediaPlayerManager VexloMediaPolicy CommonUtilities standin_host
              standin_player)
  set(copies)
  foreach(file ${sources})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${file}>
         ${folder})
  endforeach()
  foreach(subfolder "Media Interface" "External")
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:remoting>
         "${folder}/${subfolder}/ZovozazeRozoZUR.exe")
  endforeach()
  list(APPEND sources remoting)
  if(F_GUARD)
    list(APPEND sources call_guard)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:call_guard>
         ${folder})
  endif()
  vexlo_folder_copies(${target} ${folder} SOURCES ${sources} COPIES ${copies})
endfunction()
