#include "StartRows.h"

#include "core/armenian/ArmScii.h"
#include "core/armenian/Arm_Case.h"

namespace quorvane {

int englishStartRow(const StartRowTable& t, std::string_view text) {
    if (text.empty())
        return 1;
    const auto c = static_cast<unsigned char>(text[0]);
    if (isAsciiLetter(c))
        return t.english[(c & ~0x20u) - 'A'];
    return 1;
}

int armenianStartRow(const StartRowTable& t, std::string_view text) {
    int start = 1;
    if (!text.empty()) {
        const int row = t.armenian[armLowerByte(static_cast<unsigned char>(text[0]))];
        if (row > 0)
            start = row;
    }
    if (text.size() >= 2 && armLowerByte(static_cast<unsigned char>(text[0])) == 0xE1 &&
        armLowerByte(static_cast<unsigned char>(text[1])) == 0xF5)
        start = t.armenianOu;
    return start;
}

} // namespace quorvane
