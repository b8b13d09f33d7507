import QtQuick
import Kit

// The audio settings in the menus: the panel of sound, volumes and music, on a screen of its own.
SettingsScreen {
    id: screen
    title: "Audio"

    // The audio panel is made here.
    Item {
        objectName: "AudioPanel"
        width: screen.bodyWidth
        height: screen.bodyHeight
    }
}
