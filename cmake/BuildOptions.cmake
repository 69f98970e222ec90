# Our warnings and our Windows API settings, linked by each of our own
# targets, and by nothing else: GoogleTest builds with its own.
add_library(vexlo_build_options INTERFACE)
target_compile_options(vexlo_build_options INTERFACE -Wall -Wextra)
target_compile_definitions(vexlo_build_options
  INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# No link time in the PE headers: two builds of one commit make the same
# binaries, and so the same SDK archive.
target_link_options(vexlo_build_options INTERFACE -Wl,--no-insert-timestamp)
