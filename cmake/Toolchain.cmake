# Compiler settings, and the functions that declare this project's targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# Fused multiply-adds round differently from one machine to the next, and a run must repeat exactly.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

if(THRONG_WERROR)
    add_compile_options(-Werror)
endif()

if(THRONG_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Instrumented code makes these warnings fire inside the standard library.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
if(THRONG_FUZZ)
    # Each branch of the project's own code tells the fuzzer that it ran, and each comparison what it compared.
    add_compile_options(-fsanitize-coverage=trace-pc,trace-cmp)
endif()
# g++ 12 reports impossible overlaps in std::string concatenation.
add_compile_options(-Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The library headers that nearly every file reads. They are named one by one, since the path of a header of our own
# would keep two checkouts from sharing the compiler cache.
set(THRONG_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# An object library of every source file under `folder`, built on `ARGN`.
function(throng_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${THRONG_PRECOMPILED})
endfunction()

# A program made of `sources`, the layers in THRONG_LAYERS, and `ARGN`.
function(throng_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${THRONG_LAYERS} ${ARGN})
    if(THRONG_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepDriversLoaded.cpp)
    endif()
endfunction()
