# Fails when a file includes what its layer may not see. Run by the build as
#   cmake -DSOURCE_DIR=... -DSTAMP=... -P CheckIncludes.cmake
# Each line: a folder, the folders whose headers its files may include ("*": any but the server's, which
# shares only protocol/ with the game), and whether it may include Qt. The first folder that holds a file
# is its layer.
cmake_minimum_required(VERSION 3.25)

set(layers
    "src/engine|engine common|qt"
    "src/platform|platform engine protocol common|qt"
    "src/protocol|protocol common|"
    "src/server|server protocol common|"
    "src/common|common|"
    "src/game/rules|game/rules common|"
    "src/game/ai|game/ai game/rules common|"
    "tools/sim|sim options game/rules game/ai common|"
    "tools/driver|*|qt"
    "src|*|"
)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
     ${SOURCE_DIR}/tools/sim/*.h ${SOURCE_DIR}/tools/sim/*.cpp ${SOURCE_DIR}/tools/driver/*.h
     ${SOURCE_DIR}/tools/driver/*.cpp)
set(faults)
foreach(file ${files})
    foreach(layer ${layers})
        string(REPLACE "|" ";" fields "${layer}|")
        list(GET fields 0 folder)
        if(file MATCHES "^${folder}/")
            list(GET fields 1 allowed)
            list(GET fields 2 qt)
            break()
        endif()
    endforeach()
    separate_arguments(allowed)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include ${includes})
        if(include MATCHES "include[ \t]*\"([^\"]+)\"")
            set(header ${CMAKE_MATCH_1})
            if(NOT header MATCHES "/")
                continue()  # beside the file itself
            endif()
            set(seen FALSE)
            foreach(prefix ${allowed})
                if(prefix STREQUAL "*")
                    if(NOT header MATCHES "^server/")
                        set(seen TRUE)
                    endif()
                elseif(header MATCHES "^${prefix}/")
                    set(seen TRUE)
                endif()
            endforeach()
            if(NOT seen)
                list(JOIN allowed ", " sight)
                string(REPLACE "*" "all but server" sight "${sight}")
                list(APPEND faults "${file}: \"${header}\" is out of its layer's sight (${sight})")
            endif()
        elseif(include MATCHES "include[ \t]*<(Q[A-Za-z0-9_/]*)" AND NOT qt)
            list(APPEND faults "${file}: <${CMAKE_MATCH_1}> is Qt, which only the engine, the platform and the driver include")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " shown)
    message(FATAL_ERROR "The layers are crossed:\n  ${shown}")
endif()
file(TOUCH ${STAMP})
