# What `cmake --install` puts under its prefix: the four programs in bin/, their files in
# share/valkrin-spades/ where each program looks for them beside its own folder, and the game's menu entry
# with its icon drawn at the usual sizes.

set(SPADES_ICON ${PROJECT_SOURCE_DIR}/resources/Images/AppIcon.svg)
set(SPADES_ICON_SIZES 16 24 32 48 64 128 256 512)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(icon_pictures)
foreach(size ${SPADES_ICON_SIZES})
    set(folder ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    set(picture ${folder}/valkrin-spades.png)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${SPADES_ICON} -o ${picture}
        DEPENDS ${SPADES_ICON}
        COMMENT "Drawing the game's icon at ${size} pixels")
    list(APPEND icon_pictures ${picture})
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pictures})

install(TARGETS spades spades-server spades-driver spades-sim RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/content
        DESTINATION share/valkrin-spades)
install(FILES cmake/valkrin-spades.desktop DESTINATION share/applications)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${SPADES_ICON} DESTINATION share/icons/hicolor/scalable/apps RENAME valkrin-spades.svg)
