#pragma once
// A dictionary window's design as data: its frame and sizes, every control
// with its place, look and tab order, the drawn elements beneath them, the
// keys of its on-screen keyboard and its commands. The program, the artwork
// tool and the tests all read these tables.
#include "core/sound/EventSound.h"

#include <cstdint>
#include <span>

namespace quorvane {

using Argb = std::uint32_t; // 0xAARRGGBB

// A design colour: a fixed one, or one the desktop's palette decides.
enum class SystemColour : std::uint8_t { None, WindowBackground, ButtonFace, TooltipBackground };
struct DesignColour {
    SystemColour system = SystemColour::None;
    Argb rgb = 0;
};
constexpr DesignColour fixedColour(Argb rgb) { return {SystemColour::None, rgb}; }
constexpr DesignColour systemColour(SystemColour c) { return {c, 0}; }

enum class ControlKind : std::uint8_t {
    SearchBox,     // single-line, editable
    MeaningBox,    // multi-line, read-only, vertical scroll bar
    WordDataBox,   // single-line, read-only, centred, never shown
    HeadwordList,  // rows with an icon, in load order
    PictureButton, // three pictures; takes its picture's size
    Image,         // one picture at its natural size
};

// Which appearance setting a control or a frame takes.
enum class Appearance : std::uint8_t { None, SearchBox, WordList, Meaning };

struct ControlDesign {
    const char* name;
    int index; // -1 for a control that is not part of an array
    ControlKind kind;
    int left, top, width, height; // twips
    bool visible;
    int tabOrder; // -1: takes no part in the tab order
    Appearance appearance = Appearance::None;
    DesignColour background = {};
    const char* picture = nullptr; // base names under :/images/
    const char* hover = nullptr;
    const char* down = nullptr;
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    const char* toolTip = nullptr; // "@home" stands for the home page's address
};

enum class DrawnKind : std::uint8_t { Picture, Rectangle, Rounded, Line };

struct DrawnElement {
    const char* name;
    DrawnKind kind;
    int left, top, width, height;  // twips; a line runs from (left, top) to (width, height)
    const char* picture = nullptr; // Picture only
    bool bordered = false;
    Argb border = 0;
    DesignColour fill = {}; // Rectangle and Rounded
    Appearance appearance = Appearance::None;
};

// A key label of the on-screen keyboard, over one key of the keyboard picture.
struct KeyRect {
    int index;
    int left, top, width, height; // twips
};

// What a toolbar button or a menu item does.
enum class Command : std::uint8_t {
    None,
    ChangeWindow,    // to the other dictionary window, folding and stopping capture
    SmallDictionary, // to the compact window, short form: nothing else changes
    Export,
    CaptureOn,     // toolbar: switch clipboard capture on
    CaptureToggle, // menu: on or off by the check mark
    Settings,
    About,
    Keyboard, // open or fold the keyboard panel
    HelpPage, // the product page
    HomePage,
    DonatePage,
    Exit,
};

// A command with the event sound it plays first.
struct CommandRow {
    int index = -1;
    Command command = Command::None;
    Sound sound = Sound::None;
};

enum class MenuKind : std::uint8_t { TopMenu, Item, Separator, TopCommand };

struct MenuRow {
    MenuKind kind;
    const char* name; // mnuDics, mnuDic, mnuHelps, mnuHelp, mnuDonate
    int index;        // -1 for top-level entries
    const char* caption;
    CommandRow action = {};
    bool visible = true;
    bool checkable = false;
    const char* shortcut = nullptr; // as QKeySequence reads it
};

enum class WindowFrame : std::uint8_t { FixedSingle, FixedToolWindow };

struct WindowDesign {
    const char* objectName;
    const char* caption;
    WindowFrame frame;
    int clientWidth, clientHeight; // twips, keyboard panel folded
    Argb background;
    // Outer heights of the keyboard slide, in twips.
    int foldedHeight, openHeight;
    // Width of the search-box frame in each direction; the Armenian one leaves
    // room for the keyboard button.
    int searchFrameWidth, searchFrameWidthArm;
    const char* searchFrame;  // the drawn element narrowed in the Armenian direction
    const char* captureImage; // the image uncovered while capture is on
    std::span<const ControlDesign> controls;
    std::span<const DrawnElement> drawn; // top first
    std::span<const KeyRect> keys;
    const char* keyboardPicture;
    int keyboardTop; // twips
    std::span<const CommandRow> toolbar;
    std::span<const MenuRow> menu; // empty: no menu bar
    // Clipboard capture: whether leaving the window by its toolbar button shows
    // the Import Word button again, and whether an import restores the window
    // from its minimized state.
    bool leavingShowsImportButton;
    bool importRestoresWindow;
};

const WindowDesign& largeWindowDesign();
const WindowDesign& compactWindowDesign();

} // namespace quorvane
