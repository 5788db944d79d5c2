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

// A check box, option button or style box is one line of the old dialog font high in the
// design, lower than its Qt control: it is grown about its middle to the height it needs.
enum class FormControlKind : std::uint8_t {
    Label,        // text on one line, or wrapped from the top-left corner
    Link,         // a label that opens a web page: Click, Enter or Space
    Button,       // a push button
    Image,        // one picture at its natural size
    CheckBox,     // two states
    Option,       // an option button; those of one container form one group
    Frame,        // a titled frame holding other controls
    Page,         // a borderless holder of one tab's controls
    TabStrip,     // a row of tabs over a framed page area; the caption lists the tabs
    Slider,       // horizontal
    ColourSlider, // horizontal, lined up by the dialog over its colour strip: its top is the
                  // design's
    ColourStrip,  // a picture of colours in a 1-pixel border, with the hand pointer
    StyleBox,     // a drop-down list to choose from; the caption lists the items
};

// The separator of the entries a TabStrip's or StyleBox's caption lists.
inline constexpr char kFormListSeparator = '|';

enum class FormFace : std::uint8_t {
    Arial,  // the design's Arial, or the nearest sans-serif face with Armenian letters
    Tahoma, // the design's Tahoma, or the nearest narrow sans-serif face
};

struct FormFont {
    double points = 0; // 0: the font of the control's container
    bool bold = false;
    bool underline = false;
    FormFace face = FormFace::Arial;
};

// "@home" in a caption or description stands for the home page's address. The controls are
// made in table order: a container comes before what it holds, and a later control lies
// over an earlier one.
struct FormControl {
    const char* name;
    int index; // -1 for a control that is not part of an array
    FormControlKind kind;
    const char* parent;           // the container's object name; nullptr: the dialog
    int left, top, width, height; // twips, from the container's top-left corner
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
    FormFont font;                 // the dialog's own; points 0: the desktop's
    const char* picture;           // painted at the top-left corner, under the controls
    std::span<const FormControl> controls;
    std::span<const FormRule> rules; // painted over the picture
    const char* focus;               // the control that has the focus when the dialog opens
};

const FormDesign& aboutBoxDesign();
const FormDesign& captureNoticeDesign();
const FormDesign& settingsDialogDesign();
const FormDesign& exportDialogDesign();

} // namespace quorvane
