add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(GRIDHOLD_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Every source below the given folders, but for a program's main.cpp.
function(gridhold_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gridhold_library(<name> SOURCES <folder>... PUBLIC <library>... PRIVATE <library>...) makes gridhold_<name>.
function(gridhold_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    gridhold_sources(sources ${ARG_SOURCES})
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(gridhold_${name} STATIC ${sources})
    set_target_properties(gridhold_${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(gridhold_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(gridhold_${name} PRIVATE ${GRIDHOLD_COMMON_HEADERS})
endfunction()

# gridhold_program(<name> <source>... LINK <library>...)
function(gridhold_program name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    if(GRIDHOLD_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_settings.cpp)
    endif()
endfunction()
