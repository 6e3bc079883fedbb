# zhiyu_layer(<name> [<layer below>...]) makes the library zhiyu_<name> from everything under src/<name>.
#
# src/ itself is on no include path. Each layer exports a folder that holds a link to that layer alone, so an include
# that points up or sideways is not found and fails the build.
function(zhiyu_layer name)
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    set(exported ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${folder} ${exported}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main[^/]*\\.cpp$")
    add_library(zhiyu_${name} STATIC ${sources})
    target_include_directories(zhiyu_${name} PUBLIC ${exported})
    list(TRANSFORM ARGN PREPEND zhiyu_)
    target_link_libraries(zhiyu_${name} PUBLIC ${ARGN})
endfunction()
