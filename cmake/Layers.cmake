# The build keeps the layers apart in two ways. At configure time, each layer's own libraries reach no
# library of the project beyond those its place allows, and none but the engine, the platform and the
# driver links Qt. At build time, `layers` fails when a file includes a header that its layer may not see
# (CheckIncludes.cmake): an include path holds all of src/, so a header that needs no linking would
# otherwise slip through.

# Sets `out` to the project's own libraries that `target` reaches through its links, itself included, and
# `qt_out` to the Qt libraries that any of them links directly.
function(spades_reached target out qt_out)
    set(reached ${target})
    set(qt)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(links ${current} LINK_LIBRARIES)
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links interface)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(link MATCHES "^Qt6::")
                list(APPEND qt ${current}:${link})
            elseif(TARGET ${link} AND NOT link IN_LIST reached)
                get_target_property(imported ${link} IMPORTED)
                if(NOT imported)
                    list(APPEND reached ${link})
                    list(APPEND pending ${link})
                endif()
            endif()
        endforeach()
    endwhile()
    list(REMOVE_DUPLICATES qt)
    list(JOIN qt ", " qt)
    set(${out} ${reached} PARENT_SCOPE)
    set(${qt_out} ${qt} PARENT_SCOPE)
endfunction()

# spades_layer(target REACHES libraries... [QT])
# `target` may reach only the listed libraries of the project, and Qt only when QT is given.
function(spades_layer target)
    cmake_parse_arguments(arg "QT" "" "REACHES" ${ARGN})
    spades_reached(${target} reached qt)
    list(REMOVE_ITEM reached ${target} ${arg_REACHES})
    if(reached)
        list(JOIN reached ", " shown)
        message(FATAL_ERROR "${target} reaches ${shown}, which its layer may not use")
    endif()
    if(qt AND NOT arg_QT)
        message(FATAL_ERROR "${target} links Qt (${qt}), which only the engine, the platform and the driver use")
    endif()
endfunction()

spades_layer(engine QT)
spades_layer(platform REACHES engine protocol QT)
spades_layer(relay_client REACHES engine protocol QT)
spades_layer(protocol)
spades_layer(spades-server REACHES server relay protocol)
spades_layer(rules)
spades_layer(ai REACHES rules)
spades_layer(spades-sim REACHES simulation rules ai)

# The game's own code links Qt only through the engine and the platform, which keep it to themselves.
get_property(game_targets DIRECTORY ${PROJECT_SOURCE_DIR}/src PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${game_targets})
    if(NOT target MATCHES "^(engine|platform|relay_client)$")
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link MATCHES "Qt6::")
                message(FATAL_ERROR "${target} links ${link}: only the engine, the platform and the driver use Qt")
            endif()
        endforeach()
    endif()
endforeach()

file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/sim/*.h ${PROJECT_SOURCE_DIR}/tools/sim/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/driver/*.h ${PROJECT_SOURCE_DIR}/tools/driver/*.cpp)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/layers.stamp
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DSTAMP=${PROJECT_BINARY_DIR}/layers.stamp
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${layered_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that each layer includes only what it may see")
add_custom_target(layers ALL DEPENDS ${PROJECT_BINARY_DIR}/layers.stamp)
