#include "ArmOrder.h"

#include "Arm_Case.h"

namespace quorvane {
namespace {

constexpr unsigned char kVo = 0xE1, kYiwn = 0xF5;

// Rank of a lower-case letter byte; ու is handled by the caller.
int letterRank(unsigned char b) {
    if (b == 0xA2) // և after ք (0xF9)
        return 0xF9 - 0xB0 + 2;
    if (b >= 0xB3 && b <= 0xFD && (b & 1)) {
        int r = b - 0xB0;
        if (b == kYiwn) // a lone ւ: next to ու
            return 0xF3 - 0xB0 + 2;
        if (b >= 0xF7) // փ and later make room for ու
            r += 1;
        if (b >= 0xFB) // օ, ֆ make room for և
            r += 1;
        return r;
    }
    return -1;
}

} // namespace

std::string armSortKey(std::string_view text) {
    const std::string low = armLowerCase(text);
    std::string key;
    key.reserve(low.size() + 1);
    for (std::size_t i = 0; i < low.size(); ++i) {
        const auto b = static_cast<unsigned char>(low[i]);
        if (b == kVo && i + 1 < low.size() && static_cast<unsigned char>(low[i + 1]) == kYiwn) {
            key.push_back(static_cast<char>(0x80 + (0xF3 - 0xB0) + 1)); // ու right after ց
            ++i;
            continue;
        }
        const int r = letterRank(b);
        if (r >= 0)
            key.push_back(static_cast<char>(0x80 + r));
        else // non-letters keep their byte value below every letter
            key.push_back(static_cast<char>(b < 0x80 ? b : 0x7F));
    }
    return key;
}

bool armLess(std::string_view a, std::string_view b) {
    const std::string ka = armSortKey(a), kb = armSortKey(b);
    if (ka != kb)
        return ka < kb;
    return a < b;
}

int armInitial(std::string_view text) {
    if (text.empty())
        return 0;
    const unsigned char first = armLowerByte(static_cast<unsigned char>(text[0]));
    if (first == kVo && text.size() > 1 &&
        armLowerByte(static_cast<unsigned char>(text[1])) == kYiwn)
        return kInitialOu;
    return letterRank(first) >= 0 ? first : 0;
}

} // namespace quorvane
