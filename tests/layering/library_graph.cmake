# The library graph the layering checks share: reach_of(L OUT) sets OUT to
# every library L reaches through its links, read from links_of_<library>.

function(reach_of library out)
  set(seen "")
  set(queue ${library})
  while(queue)
    list(POP_FRONT queue next)
    foreach(linked IN LISTS links_of_${next})
      if(NOT linked IN_LIST seen)
        list(APPEND seen ${linked})
        list(APPEND queue ${linked})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()
