#include "BigSizeDesign.h"

namespace quorvane {

namespace {

constexpr ControlPlace kDesign[] = {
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
};

} // namespace

std::span<const ControlPlace> bigSizeDesign() { return kDesign; }

} // namespace quorvane
