# The Windows build: every library static, the C and C++ runtimes linked in,
# so the programs need only the DLLs every Windows has. SDL2 comes from the
# static build of tools/build-windows-deps.sh, under the name the Linux build
# gets from pkg-config, so every folder links the same target on both.
add_link_options(-static -static-libgcc -static-libstdc++)

find_package(SDL2 REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)
