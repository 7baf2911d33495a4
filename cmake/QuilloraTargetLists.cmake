# Named lists of build targets, for the developer scripts: each list is written to
# <build>/targets/<list>.txt, one target a line, so that `tools/run` builds and runs exactly the
# targets of a stage without asking ctest or the build system. The tests of a label are the list
# of that name ("threads"); the fuzz targets are "fuzz".

# quillora_list_target(<list> <target>)
function(quillora_list_target list target)
    set_property(GLOBAL APPEND PROPERTY QUILLORA_TARGET_LISTS "${list}")
    set_property(GLOBAL APPEND PROPERTY "QUILLORA_TARGET_LIST_${list}" "${target}")
endfunction()

# Writes every list; called once, after every target is defined.
function(quillora_write_target_lists)
    get_property(lists GLOBAL PROPERTY QUILLORA_TARGET_LISTS)
    if(NOT lists)
        return()
    endif()
    list(REMOVE_DUPLICATES lists)
    foreach(list IN LISTS lists)
        get_property(targets GLOBAL PROPERTY "QUILLORA_TARGET_LIST_${list}")
        list(REMOVE_DUPLICATES targets)
        list(JOIN targets "\n" content)
        file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/targets/${list}.txt" CONTENT "${content}\n")
    endforeach()
endfunction()
