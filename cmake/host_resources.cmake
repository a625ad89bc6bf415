# A cross build cannot run the resource generators it would build: they draw
# with cairo and FreeType on the build machine. A native build of the
# generators, in UMBERGRID_HOST_BUILD or else a sub-build of this tree in
# host-tools/, makes the Resources and the icons, and the `resources` and
# `icons` targets copy them into this build.
set(UMBERGRID_HOST_BUILD "" CACHE PATH
    "A native build of Umbergrid whose generators make the Resources and icons (empty: a sub-build)")

if(UMBERGRID_HOST_BUILD)
  set(host_build ${UMBERGRID_HOST_BUILD})
  add_custom_target(host_tools
    COMMAND ${CMAKE_COMMAND} --build ${host_build} --target resources icons
    COMMENT "Making the Resources and icons with the native generators"
    VERBATIM)
else()
  include(ExternalProject)
  set(host_build ${CMAKE_BINARY_DIR}/host-tools)
  # The sub-build is configured with the build machine's own compilers: the
  # environment's cross settings are cleared.
  ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${host_build}
    CMAKE_COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX ${CMAKE_COMMAND}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DUMBERGRID_TESTS=OFF -DUMBERGRID_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_build} --target resources icons
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
endif()

add_custom_target(resources ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${host_build}/Resources ${UMBERGRID_RESOURCES_DIR}
  DEPENDS host_tools
  VERBATIM)
add_custom_target(icons ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${host_build}/icons ${UMBERGRID_ICONS_DIR}
  DEPENDS host_tools
  VERBATIM)
