// The export dialog: to the clipboard or to a text file, each beside its picture.
#include "DesignChecks.h"
#include "FormDesign.h"

namespace quorvane {

namespace {

using K = FormControlKind;

// clang-format off
constexpr FormControl kControls[] = {
    // name, index, kind, container, left, top, width, height, tab order, caption, font, colour,
    // word wrap, picture, accessible name and description
    {"Image2", -1, K::Image, nullptr, 240, 240, 480, 480, -1, nullptr, {}, 0, false,
     "export_clipboard", "Clipboard", "Picture of the To Clipboard choice"},
    {"Image1", -1, K::Image, nullptr, 240, 840, 480, 480, -1, nullptr, {}, 0, false,
     "export_file", "Text file", "Picture of the To Notepade choice"},
    {"Option1", 0, K::Option, nullptr, 960, 405, 1575, 195, 0, "To Clipboard", {}, 0, false,
     nullptr, "To Clipboard", "Put the word and its meaning on the clipboard"},
    {"Option1", 1, K::Option, nullptr, 960, 1005, 1575, 195, 1, "To Notepade", {}, 0, false,
     nullptr, "To Notepade", "Write the word and its meaning to a text file and open it"},
    {"Cmd_Export", -1, K::Button, nullptr, 1440, 1680, 1215, 375, 2, "Export", {}, 0, false,
     nullptr, "Export", "Export the word shown in the dictionary the chosen way"},
};
// clang-format on

constexpr FormDesign kDesign{
    .objectName = "frmExport",
    .caption = " Export Word",
    .accessibleName = nullptr,
    .frame = FormFrame::ToolWindow,
    .place = FormPlace::ScreenCentre,
    .left = 0,
    .top = 0,
    .clientWidth = 2805,
    .clientHeight = 2205,
    .background = 0xFFFFFFFF,
    .font = {},
    .picture = nullptr,
    .controls = kControls,
    .rules = {},
    .focus = "Option1(0)",
};
QUORVANE_CHECK_FORM_DESIGN(kDesign);

} // namespace

const FormDesign& exportDialogDesign() { return kDesign; }

} // namespace quorvane
