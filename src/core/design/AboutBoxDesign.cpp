// The about box: the program's version, notice and home page over its picture.
#include "DesignChecks.h"
#include "FormDesign.h"

namespace quorvane {

namespace {

constexpr FormFont kLabelFont{9.75, true};

using K = FormControlKind;

// clang-format off
constexpr FormControl kControls[] = {
    // name, index, kind, container, left, top, width, height, tab order, caption, font, colour,
    // word wrap, picture, accessible name and description
    {"lblVersion", -1, K::Label, nullptr, 1050, 1560, 1725, 225, -1, nullptr, kLabelFont},
    {"lblNotice", -1, K::Label, nullptr, 1050, 1920, 2415, 255, -1, "© 2026 Quorvane", kLabelFont},
    {"Lbl_SiteAddress", -1, K::Link, nullptr, 1050, 2280, 3615, 255, 0, "@home", {9.75, true, true},
     0xFF0000FF, false, nullptr, "Quorvane home page", "Opens @home in the web browser"},
    {"Cmd_OK", -1, K::Button, nullptr, 5160, 3360, 1455, 375, 1, "OK", {}, 0, false, nullptr,
     nullptr, "Close the about box"},
};

// An etched separator above the OK button.
constexpr FormRule kRules[] = {
    {"Line1", 1, 120, 3120, 6632, 1, 0xFF808080},
    {"Line1", 0, 120, 3130, 6617, 2, 0xFFFFFFFF},
};
// clang-format on

constexpr FormDesign kDesign{
    .objectName = "frmAbout",
    .caption = "About Quorvane",
    .accessibleName = nullptr,
    .frame = FormFrame::FixedDialog,
    .place = FormPlace::ScreenCorner,
    .left = 2340,
    .top = 1935,
    .clientWidth = 6735,
    .clientHeight = 3855,
    .background = 0,
    .font = {},
    .picture = "about",
    .controls = kControls,
    .rules = kRules,
    .focus = "Cmd_OK", // Enter and Escape close the box, Tab reaches the link
};
QUORVANE_CHECK_FORM_DESIGN(kDesign);

} // namespace

const FormDesign& aboutBoxDesign() { return kDesign; }

} // namespace quorvane
