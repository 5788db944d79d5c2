// The compact window: no lists, no menu bar, a toolbar of seven buttons.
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
    {"Txt_Words", -1, K::SearchBox, 1785, 660, 2760, 360, true, 0, A::SearchBox, kWindow,
     nullptr, nullptr, nullptr, "English word", "Type an English word to look it up"},
    {"Txt_Words_Arm", -1, K::SearchBox, 1785, 660, 1950, 360, false, 13, A::SearchBox, kWindow,
     nullptr, nullptr, nullptr, "Armenian word", "Type an Armenian word to look it up"},
    {"Txt_Means", -1, K::MeaningBox, 1755, 1245, 2830, 1540, true, 9, A::Meaning, kMeaning,
     nullptr, nullptr, nullptr, "Armenian meaning", "The meanings of the word found, one a line"},
    {"Txt_Means_Arm", -1, K::MeaningBox, 1755, 1245, 2830, 1540, false, 12, A::Meaning, kMeaning,
     nullptr, nullptr, nullptr, "English meaning", "The meanings of the word found, one a line"},
    {"Txt_WordData", -1, K::WordDataBox, 120, 5160, 2160, 360, false, 7, A::None, kButtonFace},
    {"Txt_WordData_Arm", -1, K::WordDataBox, 2400, 5160, 2160, 360, false, 8, A::None, kButtonFace},
    {"Cmd_Tab", 0, K::PictureButton, 1575, 45, 1095, 345, false, 10, A::None, {},
     "tab_en_small_normal", "tab_en_small_hover", "tab_en_small_hover", "English to Armenian",
     "Look up English words"},
    {"Cmd_Tab", 1, K::PictureButton, 2655, 45, 1095, 345, true, 11, A::None, {},
     "tab_hy_small_normal", "tab_hy_small_hover", "tab_hy_small_hover", "Armenian to English",
     "Look up Armenian words"},
    {"Cmd_Toolbar", 0, K::PictureButton, 200, 200, 1155, 420, true, 1, A::None, {},
     "tbs_large_normal", "tbs_large_hover", "tbs_large_pressed", "Large Dictionary",
     "Change to the large dictionary window"},
    {"Cmd_Toolbar", 1, K::PictureButton, 200, 630, 1155, 420, true, 2, A::None, {},
     "tbs_export_normal", "tbs_export_hover", "tbs_export_pressed", "Export Word",
     "Export the word and its meaning"},
    {"Cmd_Toolbar", 2, K::PictureButton, 195, 1065, 1155, 420, true, 3, A::None, {},
     "tbs_import_normal", "tbs_import_hover", "tbs_import_pressed", "Import Word",
     "Look up every word copied in another program"},
    {"Cmd_Toolbar", 3, K::PictureButton, 200, 1510, 1155, 420, true, 4, A::None, {},
     "tbs_setting_normal", "tbs_setting_hover", "tbs_setting_pressed", "Setting",
     "Sounds, colours and text size"},
    {"Cmd_Toolbar", 4, K::PictureButton, 195, 1950, 1155, 420, true, 5, A::None, {},
     "tbs_help_normal", "tbs_help_hover", "tbs_help_pressed", "Help",
     "Open the help page in the web browser"},
    {"Cmd_Toolbar", 5, K::PictureButton, 200, 2400, 1155, 420, true, 6, A::None, {},
     "tbs_about_normal", "tbs_about_hover", "tbs_about_pressed", "About", "About Quorvane"},
    {"Cmd_Toolbar", 6, K::PictureButton, 4260, 640, 360, 300, false, 14, A::None, {},
     "kbd_small_normal", "kbd_small_hover", "kbd_small_hover", "Armenian Keyboard",
     "Open or fold the on-screen Armenian keyboard"},
    {"Cmd_TabSelected", 0, K::Image, 1575, 50, 1095, 345, true, -1, A::None, {},
     "tab_en_small_selected", nullptr, nullptr, "English to Armenian, selected",
     "The current direction"},
    {"Cmd_TabSelected", 1, K::Image, 2660, 45, 1095, 345, false, -1, A::None, {},
     "tab_hy_small_selected", nullptr, nullptr, "Armenian to English, selected",
     "The current direction"},
    {"IMG_S_ReadWord_Click", -1, K::Image, 200, 1065, 1155, 420, true, -1, A::None, {},
     "import_active_compact", nullptr, nullptr, "Import Word is on",
     "Click to stop looking up copied words"},
};

// Top first.
constexpr DrawnElement kDrawn[] = {
    // name, kind, left, top, width, height, picture, bordered, border, fill, appearance
    {"Line1", DrawnKind::Line, 0, 3050, 8040, 3050, nullptr, true, kLine},
    {"Img_ArmKey", DrawnKind::Picture, 0, 3060, 4800, 1845, "keyboard_compact"},
    {"Shape4_Mean", DrawnKind::Rectangle, 1725, 1440, 2415, 915, nullptr, false, 0, kMeaning, A::Meaning},
    {"Shape1_Mean", DrawnKind::Rounded, 1710, 1200, 2895, 555, nullptr, true, kFrame, kMeaning, A::Meaning},
    {"Shape3_Mean", DrawnKind::Rounded, 1710, 2235, 2895, 595, nullptr, true, kFrame, kMeaning, A::Meaning},
    {"Shape2_Mean", DrawnKind::Rectangle, 1710, 1620, 2895, 795, nullptr, true, kFrame, kTooltip, A::Meaning},
    {"Shape_Txt_Words", DrawnKind::Rounded, 1710, 600, 2895, 435, nullptr, true, kFrame, kWindow, A::SearchBox},
    {"Image_BG", DrawnKind::Picture, 0, 0, 6300, 3885, "bg_compact"},
};

// The common side of the square letter keys. Key 0 is set apart at 280 by 280, and the two wide
// keys, 39 and 40, keep this height but are 1940 and 615 wide; the large window uses its own
// non-square kW and kH.
constexpr int kS = 285; // keys 1 to 38
// Each row gives a key number, then the left, top, width and height of its rectangle, in the
// controls' coordinates. The numbers do not run in reading order. The top row, at 3090, holds 0 to
// 5 and then 29 to 35, so key 29 starts at 2250, just right of key 5, which ends at 1875 + 285 =
// 2160. The rows at 3465, 3830 and 4200 hold 6 to 17, 18 to 28 and 36 to 40. Every rectangle lies
// on keyboard_compact, drawn from top 3060 at 4800 by 1845: key 35 ends at 4755, and the bottom
// row ends at 4485.
constexpr KeyRect kKeys[] = {
    {0, 40, 3090, 280, 280},  {1, 410, 3090, kS, kS},   {2, 780, 3090, kS, kS},
    {3, 1145, 3090, kS, kS},  {4, 1520, 3090, kS, kS},  {5, 1875, 3090, kS, kS},
    {6, 220, 3465, kS, kS},   {7, 585, 3465, kS, kS},   {8, 960, 3465, kS, kS},
    {9, 1335, 3465, kS, kS},  {10, 1690, 3465, kS, kS}, {11, 2065, 3465, kS, kS},
    {12, 2430, 3465, kS, kS}, {13, 2805, 3465, kS, kS}, {14, 3170, 3465, kS, kS},
    {15, 3545, 3465, kS, kS}, {16, 3910, 3465, kS, kS}, {17, 4275, 3465, kS, kS},
    {18, 350, 3830, kS, kS},  {19, 715, 3830, kS, kS},  {20, 1080, 3830, kS, kS},
    {21, 1460, 3830, kS, kS}, {22, 1820, 3830, kS, kS}, {23, 2190, 3830, kS, kS},
    {24, 2560, 3825, kS, kS}, {25, 2930, 3830, kS, kS}, {26, 3300, 3825, kS, kS},
    {27, 3675, 3825, kS, kS}, {28, 4030, 3825, kS, kS}, {29, 2250, 3090, kS, kS},
    {30, 2625, 3090, kS, kS}, {31, 2990, 3090, kS, kS}, {32, 3355, 3090, kS, kS},
    {33, 3720, 3090, kS, kS}, {34, 4100, 3090, kS, kS}, {35, 4470, 3090, kS, kS},
    {36, 485, 4200, kS, kS},  {37, 860, 4200, kS, kS},  {38, 1215, 4200, kS, kS},
    {39, 1620, 4200, 1940, kS}, {40, 3690, 4200, 615, kS},
};

// Binds each toolbar button, by its Cmd_Toolbar index, to the command it runs and the sound it
// plays. The check below stops the build if a row's index has no Cmd_Toolbar control, so indexes 0
// to 6 must match the seven buttons in kControls. The other direction is not checked. Button 0
// switches to the large window with ToLargeWindow, while the large table's button 0 plays
// ToCompactWindow. Button 2 turns capture on with WordImported rather than the plain Button sound.
constexpr CommandRow kToolbar[] = {
    {0, Command::ChangeWindow, Sound::ToLargeWindow},
    {1, Command::Export, Sound::Button},
    {2, Command::CaptureOn, Sound::WordImported},
    {3, Command::Settings, Sound::Button},
    {4, Command::HelpPage, Sound::Button},
    {5, Command::About, Sound::Button},
    {6, Command::Keyboard, Sound::Button},
};
// clang-format on

constexpr WindowDesign kDesign{
    .objectName = "frmMiniSize",
    .caption = " Quorvane",
    .frame = WindowFrame::FixedToolWindow,
    .clientWidth = 4800,
    .clientHeight = 3030,
    .background = kBackground,
    .foldedHeight = 3390,
    .openHeight = 4920,
    .searchFrameWidth = 2895,
    .searchFrameWidthArm = 2535,
    .searchFrame = "Shape_Txt_Words",
    .captureImage = "IMG_S_ReadWord_Click",
    .controls = kControls,
    .drawn = kDrawn,
    .keys = kKeys,
    .keyboardPicture = "keyboard_compact",
    .keyboardTop = 3060,
    .toolbar = kToolbar,
    .menu = {},
    .leavingShowsImportButton = false,
    .importRestoresWindow = false,
};
// Fails compilation unless this table holds together. No two controls may share both a name and an
// index: Cmd_Tab, Cmd_Toolbar and Cmd_TabSelected repeat names but never indexes. Drawn names must
// be unique, Shape_Txt_Words must be a drawn element, IMG_S_ReadWord_Click must be a control with
// index -1, and each toolbar index needs a Cmd_Toolbar control. The menu is empty, so both menu
// checks pass with nothing to walk. keyboardPicture and keyboardTop are not checked; here they
// agree with Img_ArmKey, keyboard_compact at top 3060.
QUORVANE_CHECK_WINDOW_DESIGN(kDesign);

} // namespace

// Returns the one table, which has static storage, so the reference and the spans inside it stay
// valid for the whole run. Those spans cover the controls, drawn elements, keys and toolbar.
const WindowDesign& compactWindowDesign() { return kDesign; }

} // namespace quorvane
