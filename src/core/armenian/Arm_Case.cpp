#include "Arm_Case.h"

namespace quorvane {

std::string armLowerCase(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        ch = static_cast<char>(armLowerByte(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace quorvane
