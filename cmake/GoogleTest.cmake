# GoogleTest and GoogleMock for the tests, as GTest::gtest, GTest::gmock and
# GTest::gtest_main: a cross-built GoogleTest package when one is found under
# the toolchain's root (or through GTest_DIR), else built here from its
# sources with the cross compiler.
set(VEXLO_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest's sources, built with the cross compiler when no cross-built package is found")

# Only under the toolchain's root: the build machine's own GoogleTest is not
# for Windows.
find_package(GTest CONFIG QUIET ONLY_CMAKE_FIND_ROOT_PATH)
if(NOT GTest_FOUND)
  if(NOT EXISTS ${VEXLO_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest was not found: install Debian's googletest (tools/setup.sh) "
                        "or set VEXLO_GOOGLETEST_SOURCE_DIR or GTest_DIR")
  endif()
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VEXLO_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Recent sources name their targets GTest:: themselves.
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endif()
