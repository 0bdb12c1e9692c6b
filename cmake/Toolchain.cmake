# Compiler, warnings, sanitizers and the compile cache: what every target is built with.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "ZEPHON needs Clang 19 or newer: g++ 12 silently miscompiles the coroutines that the game's "
                      "tasks are made of. Run scripts/play, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter -pthread)
# The stable sorts of libstdc++ 12 call a function that it has itself deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld -pthread -Wl,--as-needed)

set(ZEPHON_SANITIZERS "" CACHE STRING "Value of -fsanitize, or empty")
if(ZEPHON_SANITIZERS)
  add_compile_options(-fsanitize=${ZEPHON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZEPHON_SANITIZERS})
endif()

# The precompiled header holds library headers only, so that it never changes with our own code.
set(precompiled_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view> <thread> <typeindex> <unordered_map>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

find_program(CCACHE ccache)
if(CCACHE)
  # The compiled header names its own folder. Giving ccache a checksum to go by instead lets checkouts share a cache.
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
  set(precompiled_sum "${precompiled_headers} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${glm_VERSION}")
  file(CONFIGURE OUTPUT CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum CONTENT "${precompiled_sum}" @ONLY)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The sources in and below the given folders. A program's entry point (`*Main.cpp`) is never among them.
function(zephon_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zephon_library(NAME FOLDERS ... [EXCEPT regex] [PUBLIC libraries...] [PRIVATE libraries...])
function(zephon_library name)
  cmake_parse_arguments(arg "" EXCEPT "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  zephon_sources(sources ${arg_FOLDERS})
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# zephon_program(NAME SOURCES ... LIBRARIES ...)
function(zephon_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
