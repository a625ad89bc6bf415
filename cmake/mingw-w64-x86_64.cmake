# Cross toolchain for 64-bit Windows with Debian's MinGW-w64 compilers. The
# posix thread model gives the C++ library std::thread and std::mutex; the
# programs run on the build machine through Wine (tests, test discovery).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)
set(CMAKE_AR ${mingw_prefix}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${mingw_prefix}-ranlib CACHE FILEPATH "Archive indexer")

# Libraries, headers and CMake packages come from the cross prefix and from
# UMBERGRID_WINDOWS_DEPS, the folder the libraries built for Windows are
# installed in (tools/build-windows-deps.sh); programs such as the host's
# tools are still found on the build machine.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES UMBERGRID_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH ${UMBERGRID_WINDOWS_DEPS} /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
