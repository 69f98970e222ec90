# vexlo_guard_folder(<target> <folder> [GUARD])
# Lays out a folder of its own after <target> is built: the SDK's DLLs and
# runtime, the shipped remoting program in "Media Interface" and "External",
# the stand-in player, the stand-in host and, with GUARD, the call guard
# beside the library. Under one wineserver a guard beside every test's
# library would act on the next test's players: only the guard's tests and
# the demonstration lay it beside the library, each in such a folder.
function(vexlo_guard_folder target folder)
  cmake_parse_arguments(F "GUARD" "" "" ${ARGN})
  vexlo_place_mingw_runtime(${folder})
  add_dependencies(${target} standin_host remoting standin_player VexloMediaPlayerManager)
  set(copies)
  foreach(file VexloLogManager VexloMediaPlayerManager CommonUtilities standin_host standin_player)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${file}>
         ${folder})
  endforeach()
  foreach(subfolder "Media Interface" "External")
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:remoting>
         "${folder}/${subfolder}/ZovozazeRozoZUR.exe")
  endforeach()
  if(F_GUARD)
    add_dependencies(${target} call_guard)
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:call_guard>
         ${folder})
  endif()
  add_custom_command(TARGET ${target} POST_BUILD ${copies} VERBATIM)
endfunction()
