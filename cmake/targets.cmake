add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED)
include_directories(${PROJECT_SOURCE_DIR}/src)

set(GRIDHOLD_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Every source below the given folders, but for a program's main.cpp. A unity build compiles each folder as one file,
# which is several times quicker from clean; so the files of one folder must not reuse a private name.
function(gridhold_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gridhold_library(<name> SOURCES <folder>... PUBLIC <library>... PRIVATE <library>...) makes gridhold_<name>.
function(gridhold_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    gridhold_sources(sources ${ARG_SOURCES})
    add_library(gridhold_${name} STATIC ${sources})
    set_target_properties(gridhold_${name} PROPERTIES UNITY_BUILD_MODE GROUP OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(gridhold_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(gridhold_${name} PRIVATE ${GRIDHOLD_COMMON_HEADERS})
endfunction()

# gridhold_program(<name> <source>... LINK <library>...)
function(gridhold_program name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    if(GRIDHOLD_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_settings.cpp)
    endif()
endfunction()
