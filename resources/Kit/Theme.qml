pragma Singleton
import QtQuick

// Every colour, measure and type size of the game's look, in canvas pixels. Components and templates
// take their values from here and never write a colour or a size of their own.
QtObject {
    // The canvas, and what its edges are kept for.
    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    readonly property int margin: 40
    readonly property int bannerHeight: 105
    readonly property int tickerHeight: 64

    // Spacing inside and between panels.
    readonly property int spacing: 24
    readonly property int spacingSmall: 12
    readonly property int panelPadding: 32
    readonly property int rowPadding: 28

    // Anything a finger taps is at least this big in both directions.
    readonly property int touchTarget: 84
    readonly property int buttonHeight: 112
    readonly property int mainButtonHeight: 150
    readonly property int compactButtonHeight: 96
    readonly property int iconButtonWidth: 200
    readonly property int iconButtonHeight: 150
    readonly property int fieldHeight: 112
    readonly property int squareButton: 104
    readonly property int iconSize: 56
    readonly property int inlineIconSize: 40

    // Switches, sliders, fields and lists.
    readonly property int switchWidth: 136
    readonly property int switchHeight: 72
    readonly property int switchInset: 7
    readonly property int sliderWidth: 480
    readonly property int trackHeight: 14
    readonly property int knobSize: 60
    readonly property real pressedKnobScale: 1.15
    readonly property int fieldWidth: 480
    readonly property int optionHeight: 96
    readonly property int popupPadding: 8
    readonly property int popupInset: 100
    readonly property int arrowWidth: 32
    readonly property int arrowHeight: 18
    readonly property int arrowStroke: 5
    readonly property int scrollIndicatorWidth: 8
    readonly property int rowPicture: 210
    readonly property int pillHeight: 84
    readonly property int pillInset: 12
    readonly property int coinSize: 58

    // Motion: how long a small change takes, in milliseconds, and how fast the ticker runs, in pixels a second.
    readonly property int quickMotion: 120
    readonly property int tickerSpeed: 150

    // Corners.
    readonly property int radius: 32
    readonly property int buttonRadius: 22
    readonly property int fieldRadius: 20

    // A button stands on a lip that it sinks onto when pressed, over a soft shadow.
    readonly property int lipHeight: 10
    readonly property int shadowOffset: 6
    readonly property real disabledOpacity: 0.5
    readonly property int borderWidth: 2
    readonly property int popupBorderWidth: 4

    // The room behind every screen.
    readonly property color roomTop: "#0D1024"
    readonly property color roomBottom: "#33285A"

    // Panels, and popups, which are panels with a gold border over a dimmed screen.
    readonly property color panel: "#181C3A"
    readonly property color panelBorder: "#343B70"
    readonly property color popupBorder: "#E3B352"
    readonly property color dim: "#B8060814"
    readonly property color shadow: "#59000000"
    readonly property color divider: "#2A3061"

    // Gold: the one main action of a screen, and headings.
    readonly property color goldTop: "#FBDD8A"
    readonly property color goldBottom: "#DBA23A"
    readonly property color goldLip: "#9C6B1E"
    readonly property color goldEdge: "#FFF1C4"
    readonly property color heading: "#F4CE73"
    readonly property color textOnGold: "#2B1C05"

    // Every other button.
    readonly property color buttonTop: "#333A70"
    readonly property color buttonBottom: "#232850"
    readonly property color buttonLip: "#141735"
    readonly property color buttonEdge: "#4A5294"
    readonly property color buttonDisabled: "#232748"

    // Fields, tracks and switches.
    readonly property color field: "#0E1130"
    readonly property color fieldBorder: "#343B70"
    readonly property color fieldFocus: "#DBA23A"
    readonly property color track: "#0A0C20"
    readonly property color switchOn: "#2FA86B"
    readonly property color knob: "#F6F1E4"
    readonly property color selection: "#DBA23A"

    // The strips at the top and bottom of a screen.
    readonly property color ticker: "#10132B"
    readonly property color pill: "#14183A"
    readonly property color banner: "#05060E"

    // Text.
    readonly property color text: "#F6F1E4"
    readonly property color textSecondary: "#A9AED6"
    readonly property color us: "#56D99A"
    readonly property color them: "#FF8A80"

    // Type: Roboto Slab Bold for headings, scores and card ranks; Cabin for the rest.
    readonly property string headingFont: "Roboto Slab"
    readonly property string bodyFont: "Cabin"

    // Sizes in pixels. Nothing is set in type smaller than fontMinimum.
    readonly property int fontMinimum: 30
    readonly property int fontSmall: 32
    readonly property int fontBody: 38
    readonly property int fontLarge: 46
    readonly property int fontTitle: 50
    readonly property int fontHeading: 64
    // The partnerships' scores over the card table.
    readonly property int fontScore: 72
    readonly property int fontAmount: 40
    readonly property real buttonFontRatio: 0.38
}
