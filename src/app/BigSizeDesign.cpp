/*
 * Holds the large window's design as constant tables and hands each out as a span: where every
 * control goes, which pictures and tooltip texts the picture buttons and images use, and the
 * lines, shapes and pictures drawn under the controls. A control is named by a name and an index,
 * -1 where the name stands alone, and the art table names its controls by the same pair as the
 * place table. The tables are constexpr arrays in this file, so the spans point at storage that
 * lasts as long as the program.
 */
#include "BigSizeDesign.h"

namespace quorvane {

namespace {

constexpr QRgb kWindowBackground = 0xFFFFFFFF; // the system's window background
// Colours are 0xAARRGGBB and each one here has alpha 0xFF, so they paint opaque.
constexpr QRgb kTooltipBackground = 0xFFFFFFE1;
// The outline of the meaning shapes, the list shapes and Shape_Txt_Words in the drawn table.
constexpr QRgb kFrame = 0xFF66B3DD;
// Fills Shape4_Mean and the rounded meaning shapes; Shape2_Mean between them takes the tooltip
// colour instead.
constexpr QRgb kMeaning = 0xFFFFFFC0;

// English controls have Armenian twins at nearly the same place (Txt_Words and Txt_Words_Arm,
// ListViewEnglish and ListView_Arm), and IMG_ReadWord_Over takes exactly the place of Cmd_Toolbar
// 2, the Import Word button. The 41 key labels, 0 to 40, sit in four rows by top (6660, 7275,
// about 7890, about 8500), with 29 to 35 finishing the first row to the right of 5, and 39 and 40
// wider than the rest, 3315 and 1095 against 495.
constexpr ControlPlace kControls[] = {
    // text boxes
    {"Txt_Words", -1, 2950, 1020, 4665, 360, true},
    {"Txt_Words_Arm", -1, 2955, 1020, 4065, 360, false},
    {"Txt_Means", -1, 2925, 4985, 4755, 1080, true},
    {"Txt_Means_Arm", -1, 2925, 4980, 4755, 1080, false},
    {"Txt_WordData", -1, 120, 10920, 3375, 360, false},
    {"Txt_WordData_Arm", -1, 3600, 10920, 3135, 360, false},
    // headword lists
    {"ListViewEnglish", -1, 2895, 1635, 4785, 3075, true},
    {"ListView_Arm", -1, 2895, 1635, 4785, 3075, false},
    // picture buttons (each takes its picture's size)
    {"Cmd_Tab", 0, 2625, 90, 1830, 570, false},
    {"Cmd_Tab", 1, 4425, 90, 1830, 570, true},
    {"Cmd_Toolbar", 0, 330, 330, 1935, 705, true},
    {"Cmd_Toolbar", 1, 330, 1050, 1935, 705, true},
    {"Cmd_Toolbar", 2, 330, 1785, 1935, 705, true},
    {"Cmd_Toolbar", 3, 330, 2500, 1935, 705, true},
    {"Cmd_Toolbar", 4, 330, 3240, 1935, 705, true},
    {"Cmd_Toolbar", 5, 330, 3960, 1935, 705, true},
    {"Cmd_Toolbar", 6, 7150, 920, 585, 495, false},
    {"Cmd_Toolbar", 7, 810, 5160, 1050, 1050, true},
    // images shown in place of the selected tab, and the capture indicator
    {"Cmd_TabSelected", 1, 4420, 90, 1830, 570, false},
    {"Cmd_TabSelected", 0, 2625, 90, 1830, 570, true},
    {"IMG_ReadWord_Over", -1, 330, 1785, 1935, 705, true},
    // key labels over the keyboard picture
    {"lbl_Key", 0, 60, 6660, 495, 465, true},
    {"lbl_Key", 1, 670, 6660, 495, 465, true},
    {"lbl_Key", 2, 1290, 6660, 495, 465, true},
    {"lbl_Key", 3, 1900, 6660, 495, 465, true},
    {"lbl_Key", 4, 2520, 6660, 495, 465, true},
    {"lbl_Key", 5, 3140, 6660, 495, 465, true},
    {"lbl_Key", 6, 360, 7275, 495, 465, true},
    {"lbl_Key", 7, 970, 7275, 495, 465, true},
    {"lbl_Key", 8, 1590, 7275, 495, 465, true},
    {"lbl_Key", 9, 2200, 7275, 495, 465, true},
    {"lbl_Key", 10, 2825, 7275, 495, 465, true},
    {"lbl_Key", 11, 3430, 7275, 495, 465, true},
    {"lbl_Key", 12, 4045, 7275, 495, 465, true},
    {"lbl_Key", 13, 4660, 7275, 495, 465, true},
    {"lbl_Key", 14, 5275, 7275, 495, 465, true},
    {"lbl_Key", 15, 5890, 7275, 495, 465, true},
    {"lbl_Key", 16, 6510, 7275, 495, 465, true},
    {"lbl_Key", 17, 7130, 7275, 495, 465, true},
    {"lbl_Key", 18, 570, 7885, 495, 465, true},
    {"lbl_Key", 19, 1185, 7890, 495, 465, true},
    {"lbl_Key", 20, 1800, 7890, 495, 465, true},
    {"lbl_Key", 21, 2415, 7885, 495, 465, true},
    {"lbl_Key", 22, 3025, 7890, 495, 465, true},
    {"lbl_Key", 23, 3645, 7890, 495, 465, true},
    {"lbl_Key", 24, 4255, 7890, 495, 465, true},
    {"lbl_Key", 25, 4875, 7890, 495, 465, true},
    {"lbl_Key", 26, 5495, 7890, 495, 465, true},
    {"lbl_Key", 27, 6100, 7890, 495, 465, true},
    {"lbl_Key", 28, 6725, 7890, 495, 465, true},
    {"lbl_Key", 29, 3750, 6660, 495, 465, true},
    {"lbl_Key", 30, 4360, 6660, 495, 465, true},
    {"lbl_Key", 31, 4980, 6660, 495, 465, true},
    {"lbl_Key", 32, 5600, 6660, 495, 465, true},
    {"lbl_Key", 33, 6210, 6660, 495, 465, true},
    {"lbl_Key", 34, 6820, 6660, 495, 465, true},
    {"lbl_Key", 35, 7440, 6660, 495, 465, true},
    {"lbl_Key", 36, 800, 8510, 495, 465, true},
    {"lbl_Key", 37, 1410, 8505, 495, 465, true},
    {"lbl_Key", 38, 2020, 8505, 495, 465, true},
    {"lbl_Key", 39, 2670, 8495, 3315, 495, true},
    {"lbl_Key", 40, 6120, 8495, 1095, 495, true},
};

// Each row gives three pictures and two texts for one control of the place table; the tabs and the
// keyboard button name their hover picture again in the third slot, while the selected-tab images
// and the import indicator give one picture and nullptr for the other two.
constexpr ControlArt kArt[] = {
    {"Cmd_Tab", 0, "tab_en_normal", "tab_en_hover", "tab_en_hover", "English to Armenian",
     "Look up English words"},
    {"Cmd_Tab", 1, "tab_hy_normal", "tab_hy_hover", "tab_hy_hover", "Armenian to English",
     "Look up Armenian words"},
    {"Cmd_Toolbar", 0, "tb_small_normal", "tb_small_hover", "tb_small_pressed", "Small Dictionary",
     "Change to the compact dictionary window"},
    {"Cmd_Toolbar", 1, "tb_export_normal", "tb_export_hover", "tb_export_pressed", "Export Word",
     "Export the word and its meaning"},
    {"Cmd_Toolbar", 2, "tb_import_normal", "tb_import_hover", "tb_import_pressed", "Import Word",
     "Look up every word copied in another program"},
    {"Cmd_Toolbar", 3, "tb_setting_normal", "tb_setting_hover", "tb_setting_pressed", "Setting",
     "Sounds, colours and text size"},
    {"Cmd_Toolbar", 4, "tb_help_normal", "tb_help_hover", "tb_help_pressed", "Help",
     "Open the help page in the web browser"},
    {"Cmd_Toolbar", 5, "tb_about_normal", "tb_about_hover", "tb_about_pressed", "About",
     "About Quorvane"},
    {"Cmd_Toolbar", 6, "kbd_normal", "kbd_hover", "kbd_hover", "Armenian Keyboard",
     "Open or fold the on-screen Armenian keyboard"},
    {"Cmd_Toolbar", 7, "logo_normal", "logo_hover", "logo_down", "Quorvane home page",
     "Open the home page in the web browser"},
    {"Cmd_TabSelected", 0, "tab_en_selected", nullptr, nullptr, "English to Armenian, selected",
     "The current direction"},
    {"Cmd_TabSelected", 1, "tab_hy_selected", nullptr, nullptr, "Armenian to English, selected",
     "The current direction"},
    {"IMG_ReadWord_Over", -1, "import_active_large", nullptr, nullptr, "Import Word is on",
     "Click to stop looking up copied words"},
};

// Top first.
constexpr DrawnElement kDrawn[] = {
    {"Line1", DrawnKind::Line, 0, 6480, 8040, 6480, nullptr, 0xFF4053FF, 0},
    {"Img_ArmKey", DrawnKind::Picture, 0, 6600, 8010, 3075, "keyboard_large", {}, 0},
    {"Shape4_Mean", DrawnKind::Rectangle, 2895, 5040, 3615, 1035, nullptr, {}, kMeaning},
    {"Shape2_Mean", DrawnKind::Rectangle, 2880, 5235, 4815, 675, nullptr, kFrame, kTooltipBackground},
    {"Shape1_Mean", DrawnKind::Rounded, 2880, 4920, 4815, 555, nullptr, kFrame, kMeaning},
    {"Shape3_Mean", DrawnKind::Rounded, 2880, 5565, 4815, 555, nullptr, kFrame, kMeaning},
    {"Shape1_ListView", DrawnKind::Rounded, 2880, 1560, 4815, 555, nullptr, kFrame, kWindowBackground},
    {"Shape3_ListView", DrawnKind::Rounded, 2880, 4230, 4815, 570, nullptr, kFrame, kWindowBackground},
    {"Shape2_ListView", DrawnKind::Rectangle, 2880, 1935, 4815, 2475, nullptr, kFrame, kWindowBackground},
    {"Shape_Txt_Words", DrawnKind::Rounded, 2880, 960, 4815, 435, nullptr, kFrame, kWindowBackground},
    {"Image2", DrawnKind::Picture, 0, 0, 10500, 6465, "bg_large", {}, 0},
    {"Image1", DrawnKind::Picture, 8040, 0, 2175, 6300, "image1_large", {}, 0},
};

} // namespace

// Each span covers its whole array, so adding a row to a table is all it takes for callers to see
// it.
std::span<const ControlPlace> bigSizeDesign() { return kControls; }
std::span<const ControlArt> bigSizeArt() { return kArt; }
// The drawn table lists top first, so Image2, the bg_large picture covering 10500 by 6465 from the
// corner, comes near the end and lies under the framed shapes; Line1 sits at 6480, just above
// Img_ArmKey, the keyboard picture starting at 6600.
std::span<const DrawnElement> bigSizeDrawn() { return kDrawn; }

} // namespace quorvane
