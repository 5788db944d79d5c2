#pragma once
// A small fixed dialog's design as data: its frame, place and size, its background, and
// every control with its place, caption, font, colour, tab order and accessible names.
// The dialog is built from it, and the tests hold the built dialog against it.
#include "WindowDesign.h"

#include <span>

namespace quorvane {

enum class FormFrame : std::uint8_t {
    FixedDialog, // title bar, system menu and close box; not resizable
    ToolWindow,  // small title bar, close box only, no taskbar button
};

enum class FormPlace : std::uint8_t {
    ScreenCorner, // left and top measured from the screen's top-left corner
    ScreenCentre, // centred on the screen's free area
};

enum class FormControlKind : std::uint8_t {
    Label,  // text on one line, or wrapped from the top-left corner
    Link,   // a label that opens a web page: Click, Enter or Space
    Button, // a push button
    Image,  // one picture at its natural size
};

struct FormFont {
    double points = 0; // 0: the dialog's own font
    bool bold = false;
    bool underline = false;
};

// "@home" in a caption or description stands for the home page's address.
struct FormControl {
    const char* name;
    int index; // -1 for a control that is not part of an array
    FormControlKind kind;
    int left, top, width, height; // twips
    int tabOrder;                 // -1: takes no part in the tab order
    const char* caption;          // nullptr: set by the dialog when it loads
    FormFont font = {};
    Argb colour = 0; // the text's colour; 0: the palette's
    bool wordWrap = false;
    const char* picture = nullptr; // Image: base name under :/images/
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
};

// A horizontal rule from `left` to `right` (both twips, inclusive), `pixels` high.
struct FormRule {
    const char* name;
    int index;
    int left, top, right;
    int pixels;
    Argb colour;
};

struct FormDesign {
    const char* objectName;
    const char* caption;
    const char* accessibleName; // for a dialog whose title bar is empty
    FormFrame frame;
    FormPlace place;
    int left, top;                 // twips; ScreenCorner only
    int clientWidth, clientHeight; // twips
    Argb background;               // 0: the picture covers the client area
    const char* picture;           // painted at the top-left corner, under the controls
    std::span<const FormControl> controls;
    std::span<const FormRule> rules; // painted over the picture
    const char* focus;               // the control that has the focus when the dialog opens
};

const FormDesign& aboutDesign();
const FormDesign& wordDesign();

} // namespace quorvane
