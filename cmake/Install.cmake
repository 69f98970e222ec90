# The SDK as a host developer installs it:
#   bin/       our DLLs, the MinGW runtime they need, the call guard beside
#              them, and the remoting program in "Media Interface" and
#              "External": lay it beside the host
#   include/   the manager, the media policy, the log manager and the SDK's
#              shared declarations
#   lib/       import libraries and the CMake package VexloMediaPlayerManager
#   toolchain/ the cross toolchain file hosts build with
#   standins/  the stand-in media player, Windows Media Player control,
#              media sessions provider and audio endpoints, for trying a
#              host; never deployed
#   tools/     the Wine helpers and try-host, which alone registers the
#              stand-ins, in a prefix it makes for its run
#   notices/   the licence notices of the MinGW runtime DLLs in bin/
#   README.md  the host's guide (docs/HOST-GUIDE.md), its marked sections
#   LICENSE    the SDK's licence
# Every installed binary is stripped of what running it does not need, its
# whole symbol table (import symbols too: the loader reads the import and
# export tables alone): the runtime's debug sections alone are nine tenths of
# libstdc++'s size. strip
# stamps a PE file with the time of its run unless SOURCE_DATE_EPOCH names
# one: 0, as our linker leaves it, so that two installs of one commit match.
include(CMakePackageConfigHelpers)

set_target_properties(sdk_interfaces PROPERTIES EXPORT_NAME SdkInterfaces)
install(TARGETS VexloMediaPlayerManager VexloMediaPolicy VexloLogManager CommonUtilities
                sdk_interfaces
        EXPORT VexloMediaPlayerManagerTargets
        RUNTIME DESTINATION bin
        ARCHIVE DESTINATION lib)
install(FILES ${VEXLO_MINGW_RUNTIME_DLLS} DESTINATION bin)
install(PROGRAMS $<TARGET_FILE:call_guard> DESTINATION bin)
foreach(subfolder "Media Interface" "External")
  install(PROGRAMS $<TARGET_FILE:remoting> DESTINATION "bin/${subfolder}")
endforeach()
install(TARGETS standin_player standin_control standin_sessions standin_endpoints
        RUNTIME DESTINATION standins LIBRARY DESTINATION standins)
install(FILES cmake/i686-w64-mingw32.cmake DESTINATION toolchain)

# try-host carries the stand-ins' registrations within it: the SDK has no
# other way to make them.
file(READ ${PROJECT_SOURCE_DIR}/tools/standin-registry.sh VEXLO_STANDIN_REGISTRY)
configure_file(${PROJECT_SOURCE_DIR}/tools/try-host.in ${CMAKE_BINARY_DIR}/sdk-tools/try-host @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/sdk-tools/try-host tools/wine-env.sh tools/wine-prefix.sh
                 tools/wine-run.sh
        DESTINATION tools)
include(cmake/SdkReadme.cmake)
vexlo_sdk_readme(${PROJECT_SOURCE_DIR}/docs/HOST-GUIDE.md ${CMAKE_BINARY_DIR}/sdk-readme/README.md)
install(FILES CHANGELOG.md LICENSE ${CMAKE_BINARY_DIR}/sdk-readme/README.md DESTINATION .)
install(DIRECTORY ${VEXLO_NOTICES_DIR}/ DESTINATION notices)

set(installed_binaries bin/VexloMediaPlayerManager.dll bin/VexloMediaPolicy.dll bin/VexloLogManager.dll
    bin/CommonUtilities.dll bin/VexloCallGuard.exe "bin/Media Interface/ZovozazeRozoZUR.exe"
    bin/External/ZovozazeRozoZUR.exe standins/standin_player.exe
    standins/VexloStandinControl.dll standins/VexloStandinSessions.dll
    standins/VexloStandinEndpoints.dll)
foreach(dll ${VEXLO_MINGW_RUNTIME_DLLS})
  get_filename_component(name "${dll}" NAME)
  list(APPEND installed_binaries "bin/${name}")
endforeach()
foreach(binary IN LISTS installed_binaries)
  install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=0
                  \"${CMAKE_STRIP}\" --strip-all
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

# Exactly the headers a host includes; the rest of each folder stays private.
install(FILES src/manager/include/CMediaPlayerManager.h
              src/policy/include/CMediaPolicy.h
              src/sdk/logmanager/include/CLogManager.h
              src/interfaces/include/CommonUtilities.h
              src/interfaces/include/IHSInterface.h
              src/interfaces/include/SdkConstants.h
        DESTINATION include)

set(package_dir lib/cmake/VexloMediaPlayerManager)
install(EXPORT VexloMediaPlayerManagerTargets NAMESPACE VexloMediaPlayerManager::
        DESTINATION ${package_dir})
configure_package_config_file(cmake/VexloMediaPlayerManagerConfig.cmake.in
  ${CMAKE_BINARY_DIR}/VexloMediaPlayerManagerConfig.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VexloMediaPlayerManagerConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VexloMediaPlayerManagerConfig.cmake
              ${CMAKE_BINARY_DIR}/VexloMediaPlayerManagerConfigVersion.cmake
        DESTINATION ${package_dir})
