# orvena_layer(<target> FOLDERS <folder under src/>... USES <target>...)
#
# Makes one layer of the application from every source file in its folders. A layer's include path holds
# links to its own folders only, so an include that points the wrong way does not compile.
function(orvena_layer target)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    add_library(${target} STATIC)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${LAYER_USES})
endfunction()
