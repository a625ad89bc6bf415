# Checks every symbol a library uses against the library graph: each symbol
# a library's objects leave undefined (as nm lists it) must be defined in the
# library itself, in a library it links, directly or through others, or in
# no library of the project at all (the C++ runtime, libc, SDL, GL, ...).
# A lower library calling a function of a higher one is refused with both
# libraries and the function named.
#
#   cmake -DTABLE=<layering table> -DOBJECTS=<object list> -DNM=<nm>
#         [-DCXXFILT=<c++filt>] -P check_symbols.cmake
#
# TABLE is the layering table of check_layering.cmake (only its library and
# links facts are read). OBJECTS has one fact a line, written by the build:
#   object L FILE       FILE (an archive or an object file) is part of L
cmake_minimum_required(VERSION 3.16)

file(STRINGS "${TABLE}" facts REGEX "^(library|links) ")
set(libraries "")
foreach(fact IN LISTS facts)
  string(REPLACE " " ";" words "${fact}")
  list(GET words 0 kind)
  list(GET words 1 name)
  if(kind STREQUAL "library")
    list(APPEND libraries ${name})
    list(GET words 2 folder_of_${name})
  else()
    list(SUBLIST words 2 -1 linked)
    list(APPEND links_of_${name} ${linked})
  endif()
endforeach()

file(STRINGS "${OBJECTS}" facts REGEX "^object ")
set(built "")
foreach(fact IN LISTS facts)
  string(REGEX REPLACE "^object ([^ ]+) (.*)$" "\\1;\\2" words "${fact}")
  list(GET words 0 name)
  list(GET words 1 file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} of ${name} is missing: build the project first")
  endif()
  list(APPEND files_of_${name} "${file}")
  list(APPEND built ${name})
endforeach()
list(REMOVE_DUPLICATES built)

include(${CMAKE_CURRENT_LIST_DIR}/library_graph.cmake)

# Reads a library's external symbols: its undefined ones into
# undefined_of_<library>, and for each defined one <name> appends the
# library to definers_<name> (weak definitions count: the library holds it).
macro(read_symbols library)
  execute_process(COMMAND "${NM}" -g -P ${files_of_${library}}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "${NM} cannot list the symbols of ${library}: ${errors}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(undefined_of_${library} "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z0-9_.$]+) ([A-Za-z])( |$)")
      continue()
    endif()
    if(CMAKE_MATCH_2 STREQUAL "U")
      list(APPEND undefined_of_${library} ${CMAKE_MATCH_1})
    else()
      list(APPEND definers_${CMAKE_MATCH_1} ${library})
    endif()
  endforeach()
endmacro()

foreach(library IN LISTS built)
  read_symbols(${library})
endforeach()

function(readable symbol out)
  set(${out} "${symbol}" PARENT_SCOPE)
  if(CXXFILT)
    execute_process(COMMAND "${CXXFILT}" "${symbol}" OUTPUT_VARIABLE name
                    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(NOT failed AND name)
      set(${out} "${name}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(broken 0)
foreach(library IN LISTS built)
  reach_of(${library} reach)
  list(REMOVE_DUPLICATES undefined_of_${library})
  foreach(symbol IN LISTS undefined_of_${library})
    set(definers ${definers_${symbol}})
    list(REMOVE_DUPLICATES definers)
    if(NOT definers OR library IN_LIST definers)
      continue()
    endif()
    set(reached FALSE)
    foreach(definer IN LISTS definers)
      if(definer IN_LIST reach)
        set(reached TRUE)
        break()
      endif()
    endforeach()
    if(NOT reached)
      readable(${symbol} name)
      list(JOIN definers ", " where)
      list(GET definers 0 definer)
      message("${library} (${folder_of_${library}}/) uses ${name} of ${where} "
              "(${folder_of_${definer}}/), which it does not link")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} symbol(s) break the layering")
endif()
message("every symbol follows the library graph")
