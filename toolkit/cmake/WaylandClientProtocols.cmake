# wayland_client_protocols(TARGET FOLDER DESCRIPTION...)
# Makes the client code of each Wayland protocol description (its header and
# its marshalling tables, with wayland-scanner from libwayland-dev) into
# FOLDER when TARGET is built, and adds both to TARGET's sources with FOLDER
# on its include path.
function(wayland_client_protocols target folder)
  pkg_get_variable(wayland_scanner wayland-scanner wayland_scanner)
  if(NOT wayland_scanner)
    message(FATAL_ERROR "wayland-scanner was not found: it comes with libwayland-dev (scripts/install-deps.sh run)")
  endif()
  foreach(description IN LISTS ARGN)
    get_filename_component(protocol ${description} NAME_WE)
    add_custom_command(
      OUTPUT ${folder}/${protocol}-client-protocol.h ${folder}/${protocol}-protocol.c
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${wayland_scanner} client-header ${description} ${folder}/${protocol}-client-protocol.h
      COMMAND ${wayland_scanner} private-code ${description} ${folder}/${protocol}-protocol.c
      DEPENDS ${description}
      VERBATIM)
    target_sources(${target} PRIVATE ${folder}/${protocol}-client-protocol.h ${folder}/${protocol}-protocol.c)
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
