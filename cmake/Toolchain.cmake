option(PITCHHAVEN_WERROR "Treat warnings in our own code as errors" ON)
set(PITCHHAVEN_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined or thread")

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(CMAKE_AUTOGEN_PARALLEL 2)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-fPIC)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(PITCHHAVEN_SANITIZE MATCHES undefined)
    # Undefined as well, but not in that group: a real number beyond an integer's range, a bad index into a container.
    add_compile_options(-fsanitize=float-cast-overflow -D_GLIBCXX_ASSERTIONS)
endif()
if(PITCHHAVEN_SANITIZE MATCHES thread)
    # Headers whose layout must match the system's libraries, which are built without the sanitizer.
    include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/uninstrumented)
endif()
if(PITCHHAVEN_SANITIZE)
    add_compile_options(-fsanitize=${PITCHHAVEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PITCHHAVEN_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts share results; the rest lets precompiled headers be cached.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
