#pragma once
// Case folding of ArmSCII-8 Armenian letters (Latin letters are left alone).
#include <string>
#include <string_view>

namespace quorvane {

// Upper-case letters have the even codes 0xB2..0xFC; each partner is one higher.
constexpr unsigned char armLowerByte(unsigned char b) {
    return (b >= 0xB2 && b <= 0xFC && (b & 1) == 0) ? static_cast<unsigned char>(b + 1) : b;
}

std::string armLowerCase(std::string_view text);

} // namespace quorvane
