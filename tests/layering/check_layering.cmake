# Checks every #include "folder/file.h" of the product against the library
# graph: a file may include headers of its own library and of the libraries
# its library links, directly or through others. Libraries named pure must
# reach neither SDL nor GL, in their links or their includes.
#
#   cmake -DROOT=<source tree> -DTABLE=<layering table> -P check_layering.cmake
#
# The table has one fact a line (the build writes it; see the top
# CMakeLists.txt):
#   folder F            F is a library folder whose files are checked
#   library L F         library L is defined in folder F
#   source L FILE       FILE (relative to F) is one of L's sources
#   links L A B ...     L links A, B, ...
#   pure L              L must stay free of SDL and GL
# A file belongs to the library that lists it as a source; a header to the
# library of its folder that has the .cpp of the same name; anything else to
# its folder's library named ug_<folder>.
cmake_minimum_required(VERSION 3.16)

file(STRINGS "${TABLE}" facts)
set(folders "")
set(libraries "")
set(pure "")
foreach(fact IN LISTS facts)
  string(REPLACE " " ";" words "${fact}")
  list(GET words 0 kind)
  list(SUBLIST words 1 -1 rest)
  if(kind STREQUAL "folder")
    list(APPEND folders ${rest})
  elseif(kind STREQUAL "library")
    list(GET rest 0 name)
    list(GET rest 1 folder)
    list(APPEND libraries ${name})
    set(folder_of_${name} ${folder})
  elseif(kind STREQUAL "source")
    list(GET rest 0 name)
    list(GET rest 1 source)
    set(owner_of_${folder_of_${name}}/${source} ${name})
  elseif(kind STREQUAL "links")
    list(GET rest 0 name)
    list(SUBLIST rest 1 -1 linked)
    list(APPEND links_of_${name} ${linked})
  elseif(kind STREQUAL "pure")
    list(APPEND pure ${rest})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/library_graph.cmake)

function(owner_of path out)
  if(DEFINED owner_of_${path})
    set(${out} ${owner_of_${path}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  string(REGEX REPLACE "\\.h$" ".cpp" source "${path}")
  if(DEFINED owner_of_${source})
    set(${out} ${owner_of_${source}} PARENT_SCOPE)
  else()
    set(${out} ug_${folder} PARENT_SCOPE)
  endif()
endfunction()

set(broken 0)
foreach(folder IN LISTS folders)
  file(GLOB files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    owner_of(${file} library)
    reach_of(${library} reach)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      if(library IN_LIST pure AND header MATCHES "^(SDL|GL/|GL\\.h)")
        message("${file} includes <${header}>: ${library} is free of SDL and GL")
        math(EXPR broken "${broken} + 1")
      endif()
      if(NOT line MATCHES "\"" OR NOT EXISTS "${ROOT}/${header}")
        continue()
      endif()
      owner_of(${header} header_library)
      if(NOT header_library STREQUAL library AND NOT header_library IN_LIST reach)
        get_filename_component(header_folder "${header}" DIRECTORY)
        message("${file} includes \"${header}\": ${library} (${folder}/) does not link "
                "${header_library} (${header_folder}/)")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(library IN LISTS pure)
  reach_of(${library} reach)
  foreach(linked IN LISTS reach)
    if(linked MATCHES "SDL|OpenGL|^GL$|ug_platform|ug_display")
      message("${library} links ${linked}: ${library} is free of SDL and GL")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) or link(s) break the layering")
endif()
message("every include follows the library graph")
