// The settings dialog: the event sounds on one tab, the windows' colours and text on the other.
#include "DesignChecks.h"
#include "FormDesign.h"

namespace quorvane {

namespace {

// The dialog's own font and that of most captioned controls. It sets an explicit 8.25 points, so
// those controls do not fall back to their container's font as points 0 would. Rows that pass {},
// such as the pictures and sliders, take their container's font, which leads back to this one.
constexpr FormFont kTahoma{8.25, false, false, FormFace::Tahoma};
// The same size in bold, used only by the two frame titles, Frame1 and Frame2.
constexpr FormFont kTahomaBold{8.25, true, false, FormFace::Tahoma};

// The shared accessible description of the five Chk_Sounds boxes, indexes 0 to 4. They pass no
// accessible name, so only their captions differ.
constexpr const char* kSoundDescription = "Play a sound for this event";
// Shared by the four ColourSlider rows, Slider_Color 0 to 3. Each pairs with the PicColor of the
// same index in the same frame, as slider 0 with strip 0 in Frame1. Slider_Color 4 is a plain
// Slider for text size and has its own description.
constexpr const char* kColourDescription =
    "Position on the colour strip below; the dictionary windows show the colour at once";
// Shared by the four PicColor strips, 0 to 3, which all show the same colour_strip picture.
constexpr const char* kStripDescription =
    "Colours from red round to red, then white and near-black; a click moves the slider above "
    "to that colour";

using K = FormControlKind;

// clang-format off
constexpr FormControl kControls[] = {
    // name, index, kind, container, left, top, width, height, tab order, caption, font, colour,
    // word wrap, picture, accessible name and description
    {"TabStrip", -1, K::TabStrip, nullptr, 120, 120, 5895, 6135, 3, "Sounds|Appearance", kTahoma,
     0, false, nullptr, "Settings pages"},
    // the Sounds page lies on top
    {"PicTab", 1, K::Page, nullptr, 150, 450, 5800, 5750, -1, nullptr, {}, 0, false, nullptr,
     "Appearance"},
    {"PicTab", 0, K::Page, nullptr, 150, 450, 5800, 5750, -1, nullptr, {}, 0, false, nullptr,
     "Sounds"},

    {"Label7", -1, K::Label, "PicTab(0)", 240, 240, 5535, 255, -1,
     "To change sounds, click a program event in the following list.", kTahoma},
    {"Image1", -1, K::Image, "PicTab(0)", 1680, 960, 2130, 1935, -1, nullptr, {}, 0, false,
     "settings_sounds", "Sounds", "Picture of a loudspeaker"},
    {"Chk_Sounds", 0, K::CheckBox, "PicTab(0)", 600, 3600, 4455, 255, 8, "When word imported",
     kTahoma, 0, false, nullptr, nullptr, kSoundDescription},
    {"Chk_Sounds", 1, K::CheckBox, "PicTab(0)", 600, 3960, 4455, 255, 7, "Buttons sound",
     kTahoma, 0, false, nullptr, nullptr, kSoundDescription},
    {"Chk_Sounds", 2, K::CheckBox, "PicTab(0)", 600, 4320, 4455, 255, 6, "Tabs change",
     kTahoma, 0, false, nullptr, nullptr, kSoundDescription},
    {"Chk_Sounds", 3, K::CheckBox, "PicTab(0)", 600, 4680, 4455, 255, 5,
     "Change to small dictionary", kTahoma, 0, false, nullptr, nullptr, kSoundDescription},
    {"Chk_Sounds", 4, K::CheckBox, "PicTab(0)", 600, 5040, 4455, 255, 4,
     "Change to large dictionary", kTahoma, 0, false, nullptr, nullptr, kSoundDescription},

    {"Frame1", -1, K::Frame, "PicTab(1)", 100, 100, 5585, 3255, -1, "Colors", kTahomaBold},
    {"Frame2", -1, K::Frame, "PicTab(1)", 100, 3450, 5585, 2175, -1, "Fonts", kTahomaBold},
    {"LBL_WordList", -1, K::Label, "Frame1", 300, 360, 1095, 255, -1, "Search Box", kTahoma},
    {"LBL_LookUpWord", -1, K::Label, "Frame1", 300, 1320, 3495, 255, -1,
     "Word List  (only for large dictionary)", kTahoma},
    {"LBL_Mean", -1, K::Label, "Frame1", 300, 2280, 1095, 255, -1, "Meaning", kTahoma},
    {"lbl_FontSize", -1, K::Label, "Frame2", 300, 360, 1095, 255, -1, "Size", kTahoma},
    {"lbl_FontStyle", -1, K::Label, "Frame2", 3600, 360, 1095, 255, -1, "Font Style", kTahoma},
    {"lbl_FontColor", -1, K::Label, "Frame2", 300, 1200, 1095, 255, -1, "Color", kTahoma},
    {"Slider_Color", 0, K::ColourSlider, "Frame1", 165, 600, 5235, 555, 9, nullptr, {}, 0, false,
     nullptr, "Search box colour", kColourDescription},
    {"PicColor", 0, K::ColourStrip, "Frame1", 365, 960, 4830, 150, -1, nullptr, {}, 0, false,
     "colour_strip", "Search box colour strip", kStripDescription},
    {"Slider_Color", 1, K::ColourSlider, "Frame1", 160, 1560, 5235, 555, 10, nullptr, {}, 0, false,
     nullptr, "Word list colour", kColourDescription},
    {"PicColor", 1, K::ColourStrip, "Frame1", 365, 1920, 4830, 150, -1, nullptr, {}, 0, false,
     "colour_strip", "Word list colour strip", kStripDescription},
    {"Slider_Color", 2, K::ColourSlider, "Frame1", 160, 2520, 5235, 555, 11, nullptr, {}, 0, false,
     nullptr, "Meaning colour", kColourDescription},
    {"PicColor", 2, K::ColourStrip, "Frame1", 365, 2880, 4830, 150, -1, nullptr, {}, 0, false,
     "colour_strip", "Meaning colour strip", kStripDescription},
    {"Slider_Color", 3, K::ColourSlider, "Frame2", 165, 1440, 5235, 555, 12, nullptr, {}, 0, false,
     nullptr, "Text colour", kColourDescription},
    {"PicColor", 3, K::ColourStrip, "Frame2", 360, 1800, 4830, 150, -1, nullptr, {}, 0, false,
     "colour_strip", "Text colour strip", kStripDescription},
    {"Slider_Color", 4, K::Slider, "Frame2", 165, 600, 3075, 555, 13, nullptr, {}, 0, false,
     nullptr, "Text size", "Size of the dictionary windows' text in points"},
    {"Cmb_FontStyle", -1, K::StyleBox, "Frame2", 3600, 600, 1695, 315, 14,
     "Regular|Italic|Bold|Bold Italic", kTahoma, 0, false, nullptr, "Font style",
     "Style of the dictionary windows' text"},

    {"Cmd_Form", 0, K::Button, nullptr, 120, 6360, 1335, 375, 2, "Reset", kTahoma, 0, false,
     nullptr, nullptr, "Put back the default sounds and appearance"},
    {"Cmd_Form", 1, K::Button, nullptr, 3240, 6360, 1335, 375, 0, "OK", kTahoma, 0, false,
     nullptr, nullptr, "Keep these settings and close"},
    {"Cmd_Form", 2, K::Button, nullptr, 4680, 6360, 1335, 375, 1, "Cancel", kTahoma, 0, false,
     nullptr, nullptr, "Put back the appearance of the opening and close"},
};
// clang-format on

constexpr FormDesign kDesign{
    .objectName = "frmSetting",
    .caption = "Setting",
    .accessibleName = nullptr,
    .frame = FormFrame::FixedDialog,
    .place = FormPlace::ScreenCorner,
    .left = 2280,
    .top = 1965,
    .clientWidth = 6135,
    .clientHeight = 6855,
    .background = 0,
    .font = kTahoma,
    .picture = nullptr,
    .controls = kControls,
    .rules = {},
    .focus = "Cmd_Form(1)",
};
// Stops the build unless each container comes before its controls and is a frame or a page.
// PicTab(1) precedes Frame1 and Frame2, which precede the labels, sliders and strips they hold, so
// moving Frame1 below LBL_WordList would fail. A parent such as "PicTab(0)" is matched by its name
// plus a bracketed decimal index. The first focus, Cmd_Form(1), is the OK button with tab order 0,
// so it passes. The empty rules list passes uniqueness.
QUORVANE_CHECK_FORM_DESIGN(kDesign);

} // namespace

// Returns the one static table, so the reference and its controls span stay valid for the whole
// run.
const FormDesign& settingsDialogDesign() { return kDesign; }

} // namespace quorvane
