// The notice shown each time clipboard capture is switched on.
#include "DesignChecks.h"
#include "FormDesign.h"

namespace quorvane {

namespace {

using K = FormControlKind;

// clang-format off
constexpr FormControl kControls[] = {
    // name, index, kind, container, left, top, width, height, tab order, caption, font, colour,
    // word wrap, picture, accessible name and description
    {"Image1", -1, K::Image, nullptr, 0, 0, 1050, 1050, -1, nullptr, {}, 0, false, "notice",
     "Clipboard", "Picture of word capture"},
    {"Label1", -1, K::Label, nullptr, 1200, 240, 5175, 1335, -1,
     "Now you can copy any word from any desktop application for instant translation.",
     {14.25}, 0xFF0000C0, true},
    {"Cmd_Close", -1, K::Button, nullptr, 4800, 1440, 1575, 375, 0, "Close", {}, 0, false, nullptr,
     nullptr, "Close this notice"},
};
// clang-format on

constexpr FormDesign kDesign{
    .objectName = "frmWord",
    .caption = "",
    .accessibleName = "Word capture is on",
    .frame = FormFrame::ToolWindow,
    .place = FormPlace::ScreenCentre,
    .left = 0,
    .top = 0,
    .clientWidth = 6540,
    .clientHeight = 1965,
    .background = 0xFFFFFFFF,
    .font = {},
    .picture = nullptr,
    .controls = kControls,
    .rules = {},
    .focus = "Cmd_Close",
};
QUORVANE_CHECK_FORM_DESIGN(kDesign);

} // namespace

const FormDesign& captureNoticeDesign() { return kDesign; }

} // namespace quorvane
