#include "ArmenianKeyboard.h"

namespace quorvane {

namespace {

// Lower-case letters by key index 0-38; the caps show the capitals.
constexpr unsigned char kKeys[39] = {
    0xFD, 0xD3, 0xA2, 0xFB, 0xBF, 0xD5,                                     // 0-5, row 1
    0xD7, 0xF7, 0xB5, 0xEB, 0xD9, 0xE1, 0xF5, 0xCF, 0xC1, 0xC3, 0xCD, 0xF3, // 6-17, row 2
    0xE7, 0xED, 0xB7, 0xBB, 0xB3, 0xDD, 0xC7, 0xEF, 0xD1, 0xE5, 0xF1,       // 18-28, row 3
    0xC5, 0xB9, 0xE3, 0xDB, 0xBD, 0xC9, 0xF9,                               // 29-35, end of row 1
    0xCB, 0xDF, 0xE9,                                                       // 36-38, row 4
};

} // namespace

std::string keyText(int index) {
    if (index >= 0 && index <= 38)
        return std::string(1, static_cast<char>(kKeys[index]));
    if (index == kSpaceKey)
        return " ";
    return {};
}

} // namespace quorvane
