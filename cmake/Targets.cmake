# How the project's libraries, programs and tests are declared. A target is made of whole folders.

include(GoogleTest)

# Sets `out` to the sources that lie directly in the given folders.
function(spades_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles third-party headers for a target.
function(spades_precompile target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # GCC's output differs from run to run, so ccache is given the header list to go by instead.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum
         "${ARGN} ${nlohmann_json_VERSION} ${fmt_VERSION} ${Qt6_VERSION} ${GTest_VERSION}")
endfunction()

# Gives `target` the precompiled `headers` of the shared target `pch`, made on first use with the
# include paths and definitions of `libraries`. Every target compiles with the same options (see
# Toolchain.cmake), so one copy per build serves them all; -Winvalid-pch fails a build that can't use it.
function(spades_shared_precompile target pch headers)
    if(NOT TARGET ${pch})
        set(source ${PROJECT_BINARY_DIR}/CMakeFiles/${pch}.cpp)
        file(WRITE ${source} "")
        add_library(${pch} OBJECT ${source})
        target_link_libraries(${pch} PRIVATE ${ARGN})
        spades_precompile(${pch} ${headers})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

set(SPADES_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# spades_library(name FOLDERS ... [PUBLIC libraries...] [PRIVATE libraries...] [PRECOMPILE headers...])
function(spades_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    spades_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_PRECOMPILE STREQUAL SPADES_COMMON_HEADERS)
        spades_shared_precompile(${name} spades_common_pch "${SPADES_COMMON_HEADERS}"
                                 nlohmann_json::nlohmann_json fmt::fmt)
    elseif(arg_PRECOMPILE)
        spades_precompile(${name} ${arg_PRECOMPILE})
    endif()
endfunction()

# spades_tests(name FOLDERS ... LINK libraries... [NEEDS programs...] [LABEL label] [PRECOMPILE headers...])
# Each test runs in a process of its own, so statics start fresh. The label is "unit" unless given.
function(spades_tests name)
    cmake_parse_arguments(arg "" "LABEL;TIMEOUT" "FOLDERS;LINK;NEEDS;PRECOMPILE" ${ARGN})
    if(NOT arg_LABEL)
        set(arg_LABEL unit)
    endif()
    spades_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
    if(arg_PRECOMPILE)
        spades_precompile(${name} <gmock/gmock.h> <gtest/gtest.h> ${arg_PRECOMPILE})
    else()
        spades_shared_precompile(${name} spades_test_pch "<gmock/gmock.h>;<gtest/gtest.h>" GTest::gmock)
    endif()
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    # A test may take longer than the presets allow one, in seconds, when it says so.
    set(properties LABELS ${arg_LABEL})
    if(arg_TIMEOUT)
        list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
endfunction()
