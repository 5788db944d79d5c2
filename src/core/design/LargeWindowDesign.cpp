// The large window: lists, menus and a toolbar of eight buttons.
#include "DesignChecks.h"
#include "WindowColours.h"

namespace quorvane {

namespace {

using namespace windowcolours;

using K = ControlKind;
using A = Appearance;

// clang-format off
constexpr ControlDesign kControls[] = {
    // name, index, kind, left, top, width, height, visible, tab order, appearance, background,
    // pictures (normal, hover, down), accessible name and description, tooltip
    {"Txt_Words", -1, K::SearchBox, 2950, 1020, 4665, 360, true, 0, A::SearchBox, fixedColour(0xFFFFFFFF),
     nullptr, nullptr, nullptr, "English word", "Type an English word to look it up"},
    {"Txt_Words_Arm", -1, K::SearchBox, 2955, 1020, 4065, 360, false, 1, A::SearchBox, kWindow,
     nullptr, nullptr, nullptr, "Armenian word", "Type an Armenian word to look it up"},
    {"Txt_Means", -1, K::MeaningBox, 2925, 4985, 4755, 1080, true, 10, A::Meaning, kMeaning,
     nullptr, nullptr, nullptr, "Armenian meaning", "The meanings of the word found, one a line"},
    {"Txt_Means_Arm", -1, K::MeaningBox, 2925, 4980, 4755, 1080, false, 14, A::Meaning, kMeaning,
     nullptr, nullptr, nullptr, "English meaning", "The meanings of the word found, one a line"},
    {"Txt_WordData", -1, K::WordDataBox, 120, 10920, 3375, 360, false, 18, A::None, kButtonFace},
    {"Txt_WordData_Arm", -1, K::WordDataBox, 3600, 10920, 3135, 360, false, 19, A::None, kButtonFace},
    {"ListViewEnglish", -1, K::HeadwordList, 2895, 1635, 4785, 3075, true, 8, A::WordList, kWindow,
     nullptr, nullptr, nullptr, "English headwords", "Every English word of the dictionary"},
    {"ListView_Arm", -1, K::HeadwordList, 2895, 1635, 4785, 3075, false, 13, A::WordList, kWindow,
     nullptr, nullptr, nullptr, "Armenian headwords", "Every Armenian word of the dictionary"},
    {"Cmd_Tab", 0, K::PictureButton, 2625, 90, 1830, 570, false, 11, A::None, {},
     "tab_en_normal", "tab_en_hover", "tab_en_hover", "English to Armenian", "Look up English words"},
    {"Cmd_Tab", 1, K::PictureButton, 4425, 90, 1830, 570, true, 12, A::None, {},
     "tab_hy_normal", "tab_hy_hover", "tab_hy_hover", "Armenian to English", "Look up Armenian words"},
    {"Cmd_Toolbar", 0, K::PictureButton, 330, 330, 1935, 705, true, 3, A::None, {},
     "tb_small_normal", "tb_small_hover", "tb_small_pressed", "Small Dictionary",
     "Change to the compact dictionary window"},
    {"Cmd_Toolbar", 1, K::PictureButton, 330, 1050, 1935, 705, true, 2, A::None, {},
     "tb_export_normal", "tb_export_hover", "tb_export_pressed", "Export Word",
     "Export the word and its meaning"},
    {"Cmd_Toolbar", 2, K::PictureButton, 330, 1785, 1935, 705, true, 4, A::None, {},
     "tb_import_normal", "tb_import_hover", "tb_import_pressed", "Import Word",
     "Look up every word copied in another program"},
    {"Cmd_Toolbar", 3, K::PictureButton, 330, 2500, 1935, 705, true, 5, A::None, {},
     "tb_setting_normal", "tb_setting_hover", "tb_setting_pressed", "Setting",
     "Sounds, colours and text size"},
    {"Cmd_Toolbar", 4, K::PictureButton, 330, 3240, 1935, 705, true, 6, A::None, {},
     "tb_help_normal", "tb_help_hover", "tb_help_pressed", "Help",
     "Open the help page in the web browser"},
    {"Cmd_Toolbar", 5, K::PictureButton, 330, 3960, 1935, 705, true, 7, A::None, {},
     "tb_about_normal", "tb_about_hover", "tb_about_pressed", "About", "About Quorvane"},
    {"Cmd_Toolbar", 6, K::PictureButton, 7150, 920, 585, 495, false, 17, A::None, {},
     "kbd_normal", "kbd_hover", "kbd_hover", "Armenian Keyboard",
     "Open or fold the on-screen Armenian keyboard", "Armenian Keyboard"},
    {"Cmd_Toolbar", 7, K::PictureButton, 810, 5160, 1050, 1050, true, 16, A::None, {},
     "logo_normal", "logo_hover", "logo_down", "Quorvane home page",
     "Open the home page in the web browser", "@home"},
    {"Cmd_TabSelected", 1, K::Image, 4420, 90, 1830, 570, false, -1, A::None, {},
     "tab_hy_selected", nullptr, nullptr, "Armenian to English, selected", "The current direction"},
    {"Cmd_TabSelected", 0, K::Image, 2625, 90, 1830, 570, true, -1, A::None, {},
     "tab_en_selected", nullptr, nullptr, "English to Armenian, selected", "The current direction"},
    {"IMG_ReadWord_Over", -1, K::Image, 330, 1785, 1935, 705, true, -1, A::None, {},
     "import_active_large", nullptr, nullptr, "Import Word is on",
     "Click to stop looking up copied words"},
};

// Top first.
constexpr DrawnElement kDrawn[] = {
    // name, kind, left, top, width, height, picture, bordered, border, fill, appearance
    {"Line1", DrawnKind::Line, 0, 6480, 8040, 6480, nullptr, true, kLine},
    {"Img_ArmKey", DrawnKind::Picture, 0, 6600, 8010, 3075, "keyboard_large"},
    {"Shape4_Mean", DrawnKind::Rectangle, 2895, 5040, 3615, 1035, nullptr, false, 0, kMeaning, A::Meaning},
    {"Shape2_Mean", DrawnKind::Rectangle, 2880, 5235, 4815, 675, nullptr, true, kFrame, kTooltip, A::Meaning},
    {"Shape1_Mean", DrawnKind::Rounded, 2880, 4920, 4815, 555, nullptr, true, kFrame, kMeaning, A::Meaning},
    {"Shape3_Mean", DrawnKind::Rounded, 2880, 5565, 4815, 555, nullptr, true, kFrame, kMeaning, A::Meaning},
    {"Shape1_ListView", DrawnKind::Rounded, 2880, 1560, 4815, 555, nullptr, true, kFrame, kWindow, A::WordList},
    {"Shape3_ListView", DrawnKind::Rounded, 2880, 4230, 4815, 570, nullptr, true, kFrame, kWindow, A::WordList},
    {"Shape2_ListView", DrawnKind::Rectangle, 2880, 1935, 4815, 2475, nullptr, true, kFrame, kWindow, A::WordList},
    {"Shape_Txt_Words", DrawnKind::Rounded, 2880, 960, 4815, 435, nullptr, true, kFrame, kWindow, A::SearchBox},
    {"Image2", DrawnKind::Picture, 0, 0, 10500, 6465, "bg_large"},
    {"Image1", DrawnKind::Picture, 8040, 0, 2175, 6300, "image1_large"},
};

// The size of the ordinary keys. Unlike the compact window's kS, they are not square. Keys 39 and
// 40 are wider, at 3315 and 1095, and 495 high, which is 30 more than kH. So the bottom row's wide
// keys stand taller than the keys beside them.
constexpr int kW = 495, kH = 465; // keys 0 to 38
// Each row gives a key number, then left, top, width and height. The layout follows the compact
// table, so each number sits in the same row and order in both windows. The top row, at 6660, runs
// 0 to 5 and then 29 to 35; key 29 starts at 3750 after key 5 ends at 3140 + 495 = 3635. The pitch
// is about 610, as with key 1 at 670 after key 0 at 60. Every rectangle lies on keyboard_large,
// drawn from top 6600 at 8010 by 3075, below Line1 at 6480: key 35 ends at 7935, and key 39 ends
// at 8990.
constexpr KeyRect kKeys[] = {
    {0, 60, 6660, kW, kH},    {1, 670, 6660, kW, kH},   {2, 1290, 6660, kW, kH},
    {3, 1900, 6660, kW, kH},  {4, 2520, 6660, kW, kH},  {5, 3140, 6660, kW, kH},
    {6, 360, 7275, kW, kH},   {7, 970, 7275, kW, kH},   {8, 1590, 7275, kW, kH},
    {9, 2200, 7275, kW, kH},  {10, 2825, 7275, kW, kH}, {11, 3430, 7275, kW, kH},
    {12, 4045, 7275, kW, kH}, {13, 4660, 7275, kW, kH}, {14, 5275, 7275, kW, kH},
    {15, 5890, 7275, kW, kH}, {16, 6510, 7275, kW, kH}, {17, 7130, 7275, kW, kH},
    {18, 570, 7885, kW, kH},  {19, 1185, 7890, kW, kH}, {20, 1800, 7890, kW, kH},
    {21, 2415, 7885, kW, kH}, {22, 3025, 7890, kW, kH}, {23, 3645, 7890, kW, kH},
    {24, 4255, 7890, kW, kH}, {25, 4875, 7890, kW, kH}, {26, 5495, 7890, kW, kH},
    {27, 6100, 7890, kW, kH}, {28, 6725, 7890, kW, kH}, {29, 3750, 6660, kW, kH},
    {30, 4360, 6660, kW, kH}, {31, 4980, 6660, kW, kH}, {32, 5600, 6660, kW, kH},
    {33, 6210, 6660, kW, kH}, {34, 6820, 6660, kW, kH}, {35, 7440, 6660, kW, kH},
    {36, 800, 8510, kW, kH},  {37, 1410, 8505, kW, kH}, {38, 2020, 8505, kW, kH},
    {39, 2670, 8495, 3315, 495}, {40, 6120, 8495, 1095, 495},
};

// Eight rows, one more than the compact window has. Index 7 is the logo button at 810, 5160, which
// opens the home page and is the only row here with Sound::None. Each index must match a
// Cmd_Toolbar control or the check below stops the build. Visibility is not looked at, so the
// hidden keyboard button, Cmd_Toolbar 6, still satisfies the check. Button 0 switches to the
// compact window with ToCompactWindow, the mirror of the compact table's row 0. Button 2 turns
// capture on with WordImported, while the menu's Import Word item toggles capture instead.
constexpr CommandRow kToolbar[] = {
    {0, Command::ChangeWindow, Sound::ToCompactWindow},
    {1, Command::Export, Sound::Button},
    {2, Command::CaptureOn, Sound::WordImported},
    {3, Command::Settings, Sound::Button},
    {4, Command::HelpPage, Sound::Button},
    {5, Command::About, Sound::Button},
    {6, Command::Keyboard, Sound::Button},
    {7, Command::HomePage, Sound::None},
};

// Menu items that open a dialog play no sound, unlike the toolbar buttons.
constexpr MenuRow kMenu[] = {
    {MenuKind::TopMenu, "mnuDics", -1, "&Dictionary"},
    {MenuKind::Item, "mnuDic", 1, "Small Dictionary", {1, Command::SmallDictionary, Sound::ToCompactWindow}},
    {MenuKind::Separator, "mnuDic", 2, "-"},
    {MenuKind::Item, "mnuDic", 3, "Export Word...", {3, Command::Export, Sound::None}},
    {MenuKind::Item, "mnuDic", 4, "Import Word...", {4, Command::CaptureToggle, Sound::None}, true, true},
    {MenuKind::Item, "mnuDic", 5, "S&etting", {5, Command::Settings, Sound::None}},
    {MenuKind::Separator, "mnuDic", 6, "-"},
    {MenuKind::Item, "mnuDic", 7, "&Exit", {7, Command::Exit, Sound::None}, true, false, "Ctrl+E"},
    {MenuKind::Item, "mnuDic", 8, "Pronounce Word", {8, Command::Pronounce, Sound::None}, true, false, "F5"},
    {MenuKind::TopMenu, "mnuHelps", -1, "&Help"},
    {MenuKind::Item, "mnuHelp", 3, "Alphabets...", {}, false},
    {MenuKind::Separator, "mnuHelp", 4, "-", {}, false},
    {MenuKind::Item, "mnuHelp", 5, "&Check for Updates", {5, Command::HelpPage, Sound::None}},
    {MenuKind::Item, "mnuHelp", 6, "&Visit Homepage", {6, Command::HomePage, Sound::None}},
    {MenuKind::Item, "mnuHelp", 7, "&Other Products...", {7, Command::HomePage, Sound::None}},
    {MenuKind::Separator, "mnuHelp", 8, "-"},
    {MenuKind::Item, "mnuHelp", 9, "About...", {9, Command::About, Sound::None}},
    {MenuKind::TopCommand, "mnuDonate", -1, "&Donate", {-1, Command::DonatePage, Sound::None}},
};
// clang-format on

constexpr WindowDesign kDesign{
    .objectName = "frmBigSize",
    .caption = "Quorvane",
    .frame = WindowFrame::FixedSingle,
    .clientWidth = 8010,
    .clientHeight = 6480,
    .background = kBackground,
    .foldedHeight = 7260,
    .openHeight = 9855,
    .searchFrameWidth = 4815,
    .searchFrameWidthArm = 4215,
    .searchFrame = "Shape_Txt_Words",
    .captureImage = "IMG_ReadWord_Over",
    .controls = kControls,
    .drawn = kDrawn,
    .keys = kKeys,
    .keyboardPicture = "keyboard_large",
    .keyboardTop = 6600,
    .toolbar = kToolbar,
    .menu = kMenu,
    .leavingShowsImportButton = true,
    .importRestoresWindow = true,
};
// Besides the checks it shares with the compact window, this table also has a menu to check. Menu
// rows must be unique by name and index, so within mnuDic the items and separators need distinct
// indexes, 1 to 8, and within mnuHelp 3 to 9. The three top rows all use -1 under three different
// names. menusFirst walks the rows in order: a TopMenu opens a menu and the TopCommand mnuDonate
// closes it. An Item or Separator placed after the Donate row, or before the first TopMenu,
// therefore fails the build. The capture picture checked here is IMG_ReadWord_Over, index -1.
QUORVANE_CHECK_WINDOW_DESIGN(kDesign);

} // namespace

// Hands out the one static table. The reference and every span it holds, including kMenu, which
// the compact window leaves empty, stay valid for the whole run, so callers keep the reference
// rather than a copy.
const WindowDesign& largeWindowDesign() { return kDesign; }

} // namespace quorvane
