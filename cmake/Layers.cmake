# dv_layer(<name> FOLDERS <folders of src> [RECURSE] [PUBLIC <libraries>] [PRIVATE <libraries>])
# makes the static library dv_<name> of all the sources in the folders. It fails to build if one of them
# includes a header from a folder that is neither its own nor that of a layer among its PUBLIC libraries.
function(dv_layer name)
    cmake_parse_arguments(LAYER "RECURSE" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    set(root ${PROJECT_SOURCE_DIR}/src)
    set(glob GLOB)
    if(LAYER_RECURSE)
        set(glob GLOB_RECURSE)
    endif()
    list(TRANSFORM LAYER_FOLDERS REPLACE ".+" "${root}/\\0/*.[ch]pp" OUTPUT_VARIABLE patterns)
    file(${glob} files CONFIGURE_DEPENDS RELATIVE ${root} ${patterns})
    list(TRANSFORM files PREPEND ${root}/ OUTPUT_VARIABLE sources)

    list(TRANSFORM files REPLACE "/[^/]+$" "" OUTPUT_VARIABLE reachable)
    list(REMOVE_DUPLICATES reachable)
    foreach(library IN LISTS LAYER_PUBLIC)
        get_property(below TARGET ${library} PROPERTY DV_REACHABLE_FOLDERS)
        list(APPEND reachable ${below})
    endforeach()

    set(check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake)
    add_custom_command(
        OUTPUT ${name}.checked
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DREACHABLE=${reachable}" -DROOT=${root} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
        DEPENDS ${sources} ${check}
        COMMENT "Checking what the layer ${name} includes"
        VERBATIM)

    add_library(dv_${name} STATIC ${sources} ${name}.checked)
    set_property(TARGET dv_${name} PROPERTY DV_REACHABLE_FOLDERS ${reachable})
    target_include_directories(dv_${name} PUBLIC ${root} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(dv_${name} PUBLIC ${LAYER_PUBLIC} PRIVATE ${LAYER_PRIVATE})
endfunction()
