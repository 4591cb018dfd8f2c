option(ORVENA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ORVENA_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra $<$<BOOL:${ORVENA_WERROR}>:-Werror>)

if(ORVENA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# Both only shorten the edit-build-test loop; the build works without them.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Put before a build-time program: it needs no display, and what the font libraries leak is not ours.
set(ORVENA_RUN_TOOL ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)
